/*
 * Implements number handling, dictionaries and value accessors. Numbers are kept as decimal text.
 * isWellFormed checks JSON syntax, while normalize reduces a text to sign, significant digits and
 * exponent, so that equality and integer conversion ignore spelling. Dictionaries keep entries in
 * insertion order with unique keys, found by linear search. fromEntries restores uniqueness for a
 * bulk list through RepeatedKeyFolder, which chooses its method by list size.
 */
#include "foundation/Value.h"

#include "foundation/KeyHash.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace hallwise {

namespace {

// A decimal reduced to sign, significant digits and the power of ten of the last digit.
struct NormalDecimal {
    bool negative = false;
    std::string digits; // no leading or trailing zeros; empty for zero
    long exponent = 0;
    bool operator==(const NormalDecimal&) const = default;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Parses -?digits(.digits)?([eE][+-]?digits)? ; nothing when the text is not of that form.
std::optional<NormalDecimal> normalize(std::string_view text) {
    NormalDecimal n;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        n.negative = true;
        ++i;
    }
    std::string digits;
    long fractionDigits = 0;
    std::size_t start = i;
    while (i < text.size() && isDigit(text[i]))
        digits += text[i++];
    if (i == start)
        return std::nullopt;
    if (i < text.size() && text[i] == '.') {
        ++i;
        std::size_t fracStart = i;
        while (i < text.size() && isDigit(text[i])) {
            digits += text[i++];
            ++fractionDigits;
        }
        if (i == fracStart)
            return std::nullopt;
    }
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            expNegative = text[i++] == '-';
        std::size_t expStart = i;
        while (i < text.size() && isDigit(text[i])) {
            // Growth stops once the exponent reaches 100000000, so a huge exponent cannot overflow
            // long.
            if (exponent < 100000000)
                exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (i == expStart)
            return std::nullopt;
        if (expNegative)
            exponent = -exponent;
    }
    // Unlike isWellFormed, this accepts leading zeros such as 007; anything left after the
    // exponent is rejected.
    if (i != text.size())
        return std::nullopt;
    std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return NormalDecimal{}; // zero, whatever its sign
    std::size_t last = digits.find_last_not_of('0');
    n.digits = digits.substr(first, last - first + 1);
    // Take 120.50e1: the digits are 12050 with two fraction digits and one trailing zero dropped.
    // That leaves digits 1205 and exponent 1 - 2 + 1 = 0, which is 1205.
    n.exponent = exponent - fractionDigits + static_cast<long>(digits.size() - 1 - last);
    return n;
}

// Keys of up to this many entries are compared pairwise; larger sets go through a hash table.
constexpr std::size_t pairwiseKeyLimit = 8;

// Folds repeated keys of an entry list the way successive inserts would: the first occurrence keeps its
// place and takes the value of the last one; the repeats are dropped.
class RepeatedKeyFolder {
public:
    explicit RepeatedKeyFolder(std::vector<Dictionary::Entry>& entries)
        : m_entries(entries) {}

    void fold() {
        const std::size_t n = m_entries.size();
        // Larger lists use the hash table and fall back to sorting when its probe budget runs out.
        if (n <= pairwiseKeyLimit)
            foldPairwise();
        else if (!foldHashed())
            foldSorted();
        if (!m_repeated.empty())
            dropRepeats();
    }

private:
    void merge(std::size_t first, std::size_t later) {
        if (m_repeated.empty())
            m_repeated.assign(m_entries.size(), 0);
        // Repeats are merged in index order, so the first occurrence ends up with the last one's
        // value while keeping its own place.
        m_entries[first].second = std::move(m_entries[later].second);
        m_repeated[later] = 1;
    }

    void dropRepeats() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            if (m_repeated[i] != 0)
                continue;
            // Stable compaction: kept entries move forward in their order, and the tail is erased.
            if (kept != i)
                m_entries[kept] = std::move(m_entries[i]);
            ++kept;
        }
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(kept), m_entries.end());
    }

    bool isRepeated(std::size_t index) const { return !m_repeated.empty() && m_repeated[index] != 0; }

    void foldPairwise() {
        for (std::size_t later = 1; later < m_entries.size(); ++later) {
            for (std::size_t first = 0; first < later; ++first) {
                // Scanning from index 0 finds the earliest occurrence, so equal keys at 0, 1 and 2
                // are both merged into entry 0.
                if (m_entries[first].first == m_entries[later].first) {
                    merge(first, later);
                    break;
                }
            }
        }
    }

    // Open addressing; a slot holds the upper half of the key's hash and its entry index + 1, so that most
    // collisions are told apart without comparing keys. Gives up (false) when probing grows beyond linear
    // effort, which only crafted colliding keys cause.
    bool foldHashed() {
        const std::size_t n = m_entries.size();
        // The low 32 bits hold index + 1, so the entry count must fit there; a zero slot means
        // empty.
        if (n >= 0xFFFFFFFFu)
            return false;
        // Twice the entries, rounded up to a power of two, keeps the table at most half full; 9
        // entries get 32 slots. Up to 128 entries use the 256 slots on the stack.
        const std::size_t capacity = std::bit_ceil(2 * n);
        const std::size_t mask = capacity - 1;
        std::array<std::uint64_t, 256> local;
        std::vector<std::uint64_t> heap;
        std::uint64_t* table = local.data();
        if (capacity > local.size()) {
            heap.resize(capacity);
            table = heap.data();
        }
        std::fill_n(table, capacity, 0u);
        // The budget counts collisions over all inserts together, eight per entry.
        std::size_t probeBudget = 8 * n;
        for (std::size_t later = 0; later < n; ++later) {
            const std::string& key = m_entries[later].first;
            const std::uint64_t hash = keyHash(key);
            const std::uint64_t tag = hash & 0xFFFFFFFF00000000ull;
            for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
                if (table[slot] == 0) {
                    // Only the first occurrence of a key enters the table; later repeats are
                    // merged and not inserted.
                    table[slot] = tag | (later + 1);
                    break;
                }
                const std::size_t first = (table[slot] & 0xFFFFFFFFu) - 1;
                if ((table[slot] & 0xFFFFFFFF00000000ull) == tag && m_entries[first].first == key) {
                    merge(first, later);
                    break;
                }
                // Merges done so far remain. foldSorted skips entries already marked, and their
                // first occurrence already holds their values, so the result is the same.
                if (probeBudget-- == 0)
                    return false;
            }
        }
        return true;
    }

    // O(n log n) in any case: equal keys become neighbours, ordered by position.
    void foldSorted() {
        std::vector<std::size_t> order;
        order.reserve(m_entries.size());
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            if (!isRepeated(i))
                order.push_back(i);
        }
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const int c = m_entries[a].first.compare(m_entries[b].first);
            // Ties go by position, so each run of equal keys starts with the earliest entry and
            // ends with the latest.
            return c < 0 || (c == 0 && a < b);
        });
        for (std::size_t start = 0; start < order.size();) {
            std::size_t end = start + 1;
            while (end < order.size() && m_entries[order[end]].first == m_entries[order[start]].first)
                ++end;
            if (end - start > 1) {
                // The latest entry gives its value to the earliest. The ones between are only
                // marked, since their values would be overwritten anyway.
                merge(order[start], order[end - 1]);
                for (std::size_t i = start + 1; i < end - 1; ++i)
                    m_repeated[order[i]] = 1;
            }
            start = end;
        }
    }

    std::vector<Dictionary::Entry>& m_entries;
    std::vector<char> m_repeated; // allocated at the first repeat
};

} // namespace

bool Decimal::isWellFormed() const {
    // JSON form -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)? in one pass without copies: writers check
    // every number they emit.
    const char* p = m_text.data();
    const char* end = p + m_text.size();
    const auto skipDigits = [&] {
        const char* start = p;
        while (p != end && isDigit(*p))
            ++p;
        return p != start;
    };
    if (p != end && *p == '-')
        ++p;
    // A leading zero is taken alone, so 0.5 passes but 01 fails at the final end check.
    if (p != end && *p == '0')
        ++p;
    else if (!skipDigits())
        return false;
    if (p != end && *p == '.') {
        ++p;
        if (!skipDigits())
            return false;
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p != end && (*p == '+' || *p == '-'))
            ++p;
        if (!skipDigits())
            return false;
    }
    return p == end;
}

std::optional<std::int64_t> Decimal::toInteger() const {
    auto n = normalize(m_text);
    if (!n)
        return std::nullopt;
    if (n->digits.empty())
        return 0;
    // Fractions are refused, since 1.5 has exponent -1. More than 19 digits cannot fit in 64 bits,
    // and from_chars range-checks 19-digit texts.
    if (n->exponent < 0 || n->digits.size() + static_cast<std::size_t>(n->exponent) > 19)
        return std::nullopt;
    // Builds the plain integer text, so -2e3 becomes -2000.
    std::string whole = (n->negative ? "-" : "") + n->digits + std::string(n->exponent, '0');
    std::int64_t value = 0;
    auto [ptr, ec] = std::from_chars(whole.data(), whole.data() + whole.size(), value);
    if (ec != std::errc() || ptr != whole.data() + whole.size())
        return std::nullopt;
    return value;
}

double Decimal::toDouble() const {
    return std::strtod(m_text.c_str(), nullptr);
}

bool Decimal::operator==(const Decimal& other) const {
    // Otherwise 1.0 and 1, or 0 and -0, match through their normal forms. A text that does not
    // parse equals only an identical text.
    if (m_text == other.m_text)
        return true;
    auto a = normalize(m_text);
    auto b = normalize(other.m_text);
    return a && b && *a == *b;
}

Dictionary::Dictionary(std::initializer_list<Entry> entries) {
    m_entries.reserve(entries.size());
    for (const auto& e : entries)
        insert(e.first, e.second);
}

Dictionary Dictionary::fromEntries(std::vector<Entry> entries) {
    // Folding first gives the bulk list the same unique keys that insert keeps one at a time.
    RepeatedKeyFolder(entries).fold();
    Dictionary result;
    result.m_entries = std::move(entries);
    return result;
}

void Dictionary::insert(std::string key, Value value) {
    // An existing key keeps its position and only takes the new value.
    if (Value* existing = find(key)) {
        *existing = std::move(value);
        return;
    }
    m_entries.emplace_back(std::move(key), std::move(value));
}

// Keys of one length mostly differ in their first byte, which is looked at before the whole key.
const Value* Dictionary::find(std::string_view key) const {
    const auto named = [key](const Entry& e) {
        // The empty key is matched by length alone, as it has no first byte.
        return e.first.size() == key.size() && (key.empty() || (e.first[0] == key[0] && e.first == key));
    };
    auto it = std::find_if(m_entries.begin(), m_entries.end(), named);
    return it == m_entries.end() ? nullptr : &it->second;
}

Value* Dictionary::find(std::string_view key) {
    return const_cast<Value*>(static_cast<const Dictionary*>(this)->find(key));
}

bool Dictionary::remove(std::string_view key) {
    auto it =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.first == key; });
    if (it == m_entries.end())
        return false;
    // Erasing keeps the remaining entries in order.
    m_entries.erase(it);
    return true;
}

std::vector<std::string> Dictionary::keys() const {
    std::vector<std::string> result;
    result.reserve(m_entries.size());
    for (const auto& e : m_entries)
        result.push_back(e.first);
    return result;
}

const Value& Dictionary::operator[](std::string_view key) const {
    const Value* v = find(key);
    // A missing key gives the shared null value, and nothing is inserted.
    return v ? *v : Value::nullValue();
}

// Keys are mostly in the same order on both sides (records of one source), so the entry at the same
// position is tried before a search.
bool Dictionary::operator==(const Dictionary& other) const {
    if (size() != other.size())
        return false;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries[i];
        const Entry& opposite = other.m_entries[i];
        // Keys are unique and the sizes match, so finding every key with an equal value proves
        // equality whatever the order.
        const Value* value = opposite.first == entry.first ? &opposite.second : other.find(entry.first);
        if (!value || !(*value == entry.second))
            return false;
    }
    return true;
}

std::optional<std::string> Value::description() const {
    switch (type()) {
    case ValueType::String:
        return toString();
    case ValueType::Number:
        return toNumber().text();
    case ValueType::Boolean:
        return std::string(toBool() ? "1" : "0");
    default:
        return std::nullopt;
    }
}

std::optional<std::int64_t> Value::integer() const {
    switch (type()) {
    case ValueType::Number:
        return toNumber().toInteger();
    case ValueType::Boolean:
        return toBool() ? 1 : 0;
    case ValueType::String:
        // Strings must be a whole decimal, so "12" gives 12 but "12A" gives nothing, unlike
        // TextConversion's leading-integer reading.
        return Decimal(toString()).toInteger();
    default:
        return std::nullopt;
    }
}

const Value& Value::operator[](std::string_view key) const {
    const Dictionary* d = asDictionary();
    // A value that is not a dictionary answers every key with the null value.
    return d ? (*d)[key] : nullValue();
}

const Value& Value::nullValue() {
    // One function-local instance, so references handed out for missing keys stay valid.
    static const Value null;
    return null;
}

} // namespace hallwise
