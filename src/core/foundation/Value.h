#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace hallwise {

class Value;

/// An exact decimal number, kept as the decimal text it was read from or made with.
class Decimal {
public:
    Decimal()
        : m_text("0") {}
    /// Takes the text as given; isWellFormed() tells whether it is a JSON-style number.
    explicit Decimal(std::string text)
        : m_text(std::move(text)) {}
    /// Takes `size` bytes of text as given, copying them once.
    explicit Decimal(const char* text, std::size_t size)
        : m_text(text, size) {}
    static Decimal fromInteger(std::int64_t value) { return Decimal(std::to_string(value)); }

    const std::string& text() const { return m_text; }
    bool isWellFormed() const;
    /// The integral value when the text is an integer that fits (exponent and fraction allowed when exact).
    std::optional<std::int64_t> toInteger() const;
    double toDouble() const;

    /// Equal numeric value ("1.10" == "1.1" == "11e-1").
    bool operator==(const Decimal& other) const;

private:
    std::string m_text;
};

/// Raw bytes, distinct from text.
struct Bytes {
    std::string data;
    bool operator==(const Bytes& other) const = default;
};

using Array = std::vector<Value>;

/// A dictionary with text keys that keeps the order in which keys were first inserted.
class Dictionary {
public:
    using Entry = std::pair<std::string, Value>;

    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> entries);
    /// Builds a dictionary as repeated insert() calls would (a repeated key keeps its first position and
    /// takes the later value), in linear time also for large or hostile inputs.
    static Dictionary fromEntries(std::vector<Entry> entries);

    /// Stores the value; an existing key keeps its position and gets the new value.
    void insert(std::string key, Value value);
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    bool remove(std::string_view key);
    void clear();
    void reserve(std::size_t n);

    std::size_t size() const;
    bool empty() const;
    std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return m_entries.end(); }
    std::vector<Entry>::iterator begin() { return m_entries.begin(); }
    std::vector<Entry>::iterator end() { return m_entries.end(); }
    std::vector<std::string> keys() const;

    /// The value under the key, or the null value when absent.
    const Value& operator[](std::string_view key) const;

    /// Same keys with equal values, in any order.
    bool operator==(const Dictionary& other) const;

private:
    std::vector<Entry> m_entries;
};

enum class ValueType : std::uint8_t { Null, Boolean, Number, String, Bytes, Array, Dictionary };

/// The one dynamic value of the system: null, boolean, exact decimal number, text (UTF-8), bytes, array,
/// dictionary. Records from servers, stored settings and JSON all use it.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b)
        : m_data(b) {}
    Value(Decimal d)
        : m_data(std::move(d)) {}
    Value(std::string s)
        : m_data(std::move(s)) {}
    Value(std::string_view s)
        : m_data(std::in_place_type<std::string>, s) {}
    Value(const char* s)
        : m_data(std::in_place_type<std::string>, s) {}
    Value(Bytes b)
        : m_data(std::move(b)) {}
    Value(Array a)
        : m_data(std::move(a)) {}
    Value(Dictionary d)
        : m_data(std::move(d)) {}
    // Integers become exact decimals; without these, an int would silently pick the bool constructor.
    Value(int i)
        : m_data(Decimal::fromInteger(i)) {}
    Value(std::int64_t i)
        : m_data(Decimal::fromInteger(i)) {}

    /// Constructs the held value of kind T in place from the arguments, as std::variant does; for readers
    /// that build many values and want no intermediate copies.
    template <typename T, typename... Args>
    explicit Value(std::in_place_type_t<T> kind, Args&&... args)
        : m_data(kind, std::forward<Args>(args)...) {}

    static Value number(std::string decimalText) { return Value(Decimal(std::move(decimalText))); }

    ValueType type() const { return static_cast<ValueType>(m_data.index()); }
    bool isNull() const { return type() == ValueType::Null; }
    bool isBool() const { return type() == ValueType::Boolean; }
    bool isNumber() const { return type() == ValueType::Number; }
    bool isString() const { return type() == ValueType::String; }
    bool isBytes() const { return type() == ValueType::Bytes; }
    bool isArray() const { return type() == ValueType::Array; }
    bool isDictionary() const { return type() == ValueType::Dictionary; }

    // Accessors for the held kind; calling one for another kind is a programming error (asserted),
    // the as...() forms below are the safe ones for values from outside.
    bool toBool() const { return std::get<bool>(m_data); }
    const Decimal& toNumber() const { return std::get<Decimal>(m_data); }
    const std::string& toString() const { return std::get<std::string>(m_data); }
    const Bytes& toBytes() const { return std::get<Bytes>(m_data); }
    const Array& toArray() const { return std::get<Array>(m_data); }
    Array& toArray() { return std::get<Array>(m_data); }
    const Dictionary& toDictionary() const { return std::get<Dictionary>(m_data); }
    Dictionary& toDictionary() { return std::get<Dictionary>(m_data); }

    const Array* asArray() const { return std::get_if<Array>(&m_data); }
    const Dictionary* asDictionary() const { return std::get_if<Dictionary>(&m_data); }
    const std::string* asString() const { return std::get_if<std::string>(&m_data); }

    /// The text form the platform's description gives: text as it is, numbers as their decimal text,
    /// booleans as "1"/"0"; nothing for null, bytes and containers.
    std::optional<std::string> description() const;
    /// Integer value of a number, a boolean, or a text holding an integer; nothing otherwise.
    std::optional<std::int64_t> integer() const;

    /// Member lookup on a dictionary; the null value for other kinds or absent keys.
    const Value& operator[](std::string_view key) const;

    bool operator==(const Value& other) const { return m_data == other.m_data; }

    static const Value& nullValue();

private:
    std::variant<std::monostate, bool, Decimal, std::string, Bytes, Array, Dictionary> m_data;
};

// Defined once Value is complete: these instantiate members of the entry vector, which clang refuses
// while Value is still incomplete.
inline void Dictionary::clear() {
    m_entries.clear();
}

inline void Dictionary::reserve(std::size_t n) {
    m_entries.reserve(n);
}

inline std::size_t Dictionary::size() const {
    return m_entries.size();
}

inline bool Dictionary::empty() const {
    return m_entries.empty();
}

} // namespace hallwise
