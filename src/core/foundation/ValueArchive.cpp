/*
 * Turns a Value into a tagged byte string and back. encode() writes the magic text and version
 * byte, then put() walks the value recursively: each value is a tag byte, and numbers, text and
 * bytes add an LEB128 length and their payload, while arrays and dictionaries add a count followed
 * by their members. decode() checks the same header and gives the rest to a Reader, which consumes
 * its view from the front. The Reader refuses any length larger than the bytes still left and any
 * nesting beyond maxDepth, and succeeds only when one value uses up all of the input. fitsDepth()
 * answers the nesting question without encoding.
 */
#include "foundation/ValueArchive.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace hallwise {

namespace {

// These are the byte values written into archives, 0 to 7 in this order; reordering them would
// make archives already written decode differently.
enum Tag : unsigned char { Null, False, True, Number, Text, Raw, List, Map };

// A count is only a claim until its items have been read: room reserved up front stays small.
constexpr std::size_t maxReserve = 1024;

// Unsigned LEB128, seven bits per byte with the low bits first and the high bit set on every byte
// but the last; 300 (0x12C) becomes 0xAC then 0x02, and the do-while still writes one 0x00 byte
// for zero.
void putLength(std::string& out, std::uint64_t n) {
    do {
        unsigned char byte = n & 0x7f;
        n >>= 7;
        out += static_cast<char>(n ? (byte | 0x80) : byte);
    } while (n);
}

// Numbers, text and bytes all share this tag, length, payload shape; the payload is written
// without being examined.
void putBlock(std::string& out, Tag tag, std::string_view data) {
    out += static_cast<char>(tag);
    putLength(out, data.size());
    out += data;
}

void put(std::string& out, const Value& value) {
    switch (value.type()) {
    case ValueType::Null:
        out += static_cast<char>(Null);
        break;
    case ValueType::Boolean:
        out += static_cast<char>(value.toBool() ? True : False);
        break;
    case ValueType::Number:
        putBlock(out, Number, value.toNumber().text());
        break;
    case ValueType::String:
        putBlock(out, Text, value.toString());
        break;
    case ValueType::Bytes:
        putBlock(out, Raw, value.toBytes().data);
        break;
    case ValueType::Array:
        out += static_cast<char>(List);
        putLength(out, value.toArray().size());
        for (const Value& element : value.toArray())
            put(out, element);
        break;
    case ValueType::Dictionary:
        out += static_cast<char>(Map);
        putLength(out, value.toDictionary().size());
        // Entries go out in the dictionary's own order, so key order survives a round trip; a key
        // has a length but no tag because it is always text.
        for (const auto& [key, element] : value.toDictionary()) {
            putLength(out, key.size());
            out += key;
            put(out, element);
        }
        break;
    }
}

// Reads one archive; every length is checked against the bytes that remain before anything is allocated.
class Reader {
public:
    // Only a view is kept, so the input must outlive the Reader.
    explicit Reader(std::string_view input)
        : m_rest(input) {}

    bool atEnd() const { return m_rest.empty(); }

    bool skipPrefix(std::string_view prefix) {
        if (m_rest.substr(0, prefix.size()) != prefix)
            return false;
        m_rest.remove_prefix(prefix.size());
        return true;
    }

    // depth counts the containers already entered. From value(0), a container met at value(511)
    // still opens, but one inside it at value(512) gives nothing, so exactly maxDepth levels
    // decode. Unknown tag bytes also give nothing.
    std::optional<Value> value(int depth) {
        if (m_rest.empty())
            return std::nullopt;
        const auto tag = static_cast<unsigned char>(m_rest.front());
        m_rest.remove_prefix(1);
        switch (tag) {
        case Null:
            return Value();
        case False:
            return Value(false);
        case True:
            return Value(true);
        case Number:
            return wrap<Decimal>(block());
        case Text:
            return wrap<std::string>(block());
        case Raw:
            return wrap<Bytes>(block());
        case List:
            return depth < ValueArchive::maxDepth ? array(depth + 1) : std::nullopt;
        case Map:
            return depth < ValueArchive::maxDepth ? dictionary(depth + 1) : std::nullopt;
        default:
            return std::nullopt;
        }
    }

private:
    // The payload is copied into a fresh string to build the Decimal, std::string or Bytes; a
    // failed block passes through as nothing.
    template <typename Kind> static std::optional<Value> wrap(std::optional<std::string_view> data) {
        if (!data)
            return std::nullopt;
        return Value(Kind{std::string(*data)});
    }

    // At most ten bytes are read (shifts 0 to 63); the tenth may only carry 0 or 1, since anything
    // more would not fit in 64 bits. Input that runs out, or a tenth byte that still has its high
    // bit set, gives nothing.
    std::optional<std::uint64_t> length() {
        std::uint64_t n = 0;
        for (int shift = 0; shift < 64 && !m_rest.empty(); shift += 7) {
            const auto byte = static_cast<unsigned char>(m_rest.front());
            m_rest.remove_prefix(1);
            const std::uint64_t bits = byte & 0x7f;
            if (shift == 63 && bits > 1)
                return std::nullopt; // does not fit in 64 bits
            n |= bits << shift;
            if (!(byte & 0x80))
                return n;
        }
        return std::nullopt;
    }

    // A count of items that each take at least minItemSize bytes, so it can never exceed what remains.
    std::optional<std::size_t> count(std::size_t minItemSize) {
        auto n = length();
        // Dividing rather than multiplying keeps the check free of overflow: with 10 bytes left
        // and minItemSize 2, at most 5 items are accepted.
        if (!n || *n > m_rest.size() / minItemSize)
            return std::nullopt;
        return static_cast<std::size_t>(*n);
    }

    // The returned view points into the input; nothing is copied until wrap() or the key
    // conversion.
    std::optional<std::string_view> block() {
        auto n = count(1);
        if (!n)
            return std::nullopt;
        std::string_view data = m_rest.substr(0, *n);
        m_rest.remove_prefix(*n);
        return data;
    }

    std::optional<Value> array(int depth) {
        auto n = count(1);
        if (!n)
            return std::nullopt;
        Array elements;
        // A claimed count of a million reserves only 1024 slots, and the vector grows only as
        // elements actually decode.
        elements.reserve(std::min(*n, maxReserve));
        for (std::size_t i = 0; i < *n; ++i) {
            auto element = value(depth);
            if (!element)
                return std::nullopt;
            elements.push_back(std::move(*element));
        }
        return Value(std::move(elements));
    }

    std::optional<Value> dictionary(int depth) {
        auto n = count(2); // key length and value tag at least
        if (!n)
            return std::nullopt;
        std::vector<Dictionary::Entry> entries;
        entries.reserve(std::min(*n, maxReserve));
        for (std::size_t i = 0; i < *n; ++i) {
            auto key = block();
            if (!key)
                return std::nullopt;
            auto element = value(depth);
            if (!element)
                return std::nullopt;
            entries.emplace_back(std::string(*key), std::move(*element));
        }
        // fromEntries() merges repeated keys, so a result smaller than the claimed count is how a
        // duplicate shows up.
        Dictionary result = Dictionary::fromEntries(std::move(entries));
        if (result.size() != *n)
            return std::nullopt; // a repeated key: never written by encode()
        return Value(std::move(result));
    }

    std::string_view m_rest;
};

// Whether the value nests at most `levels` containers deep; never descends further than that.
bool nestsWithin(const Value& value, int levels) {
    const Array* array = value.asArray();
    const Dictionary* dictionary = value.asDictionary();
    if (!array && !dictionary)
        return true;
    // Each container uses one level, so [[1]] fits in 2 levels but not in 1: the inner array is
    // reached with 0 levels left.
    if (levels == 0)
        return false;
    if (array)
        return std::all_of(array->begin(), array->end(),
                           [&](const Value& v) { return nestsWithin(v, levels - 1); });
    return std::all_of(dictionary->begin(), dictionary->end(),
                       [&](const Dictionary::Entry& e) { return nestsWithin(e.second, levels - 1); });
}

} // namespace

// Nesting is not checked here, so a value deeper than maxDepth still encodes but will not decode;
// fitsDepth() tells beforehand.
std::string ValueArchive::encode(const Value& value) {
    std::string out(magic);
    out += static_cast<char>(version);
    put(out, value);
    return out;
}

std::optional<Value> ValueArchive::decode(std::string_view archive) {
    Reader reader(archive);
    const char versionByte = static_cast<char>(version);
    // The version is compared as one byte, so an archive with any other version is refused.
    if (!reader.skipPrefix(magic) || !reader.skipPrefix(std::string_view(&versionByte, 1)))
        return std::nullopt;
    auto value = reader.value(0);
    // Trailing bytes after the one value make the whole archive fail.
    if (!value || !reader.atEnd())
        return std::nullopt;
    return value;
}

bool ValueArchive::fitsDepth(const Value& value, int levels) {
    return nestsWithin(value, levels);
}

} // namespace hallwise
