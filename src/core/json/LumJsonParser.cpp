/*
 * Parses UTF-8 JSON text by recursive descent, with one cursor walking from m_begin to m_end.
 * fragmentWithString() resets the trace, depth and value count. readValue() then dispatches on the
 * first byte to the string, number, array, object or literal reader. Container readers call back
 * into readValue(), and each finished value goes to a place callback that constructs it where it
 * belongs. A failure moves the cursor to the byte where it was found and appends a record, and an
 * outer reader often adds its own record after the inner one.
 */
#include "json/LumJsonParser.h"

#include "foundation/KeyHash.h"
#include "json/JsonScan.h"

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <utility>

namespace hallwise {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns -1 for any byte that is not a hex digit, which readHexQuad() takes as failure.
int hexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string withByte(const char* format, unsigned char byte) {
    // The formats passed here are short, so 64 bytes hold the message with the byte printed in
    // hex, such as 0x1f.
    char text[64];
    std::snprintf(text, sizeof text, format, static_cast<unsigned>(byte));
    return text;
}

} // namespace

std::optional<Value> LumJsonParser::objectWithString(std::optional<std::string_view> text) {
    // The whole text is parsed first, so a scalar such as "42" parses without error and then gets
    // a single NotContainer record in the freshly cleared trace.
    std::optional<Value> value = fragmentWithString(text);
    if (value && !value->isArray() && !value->isDictionary()) {
        addError(JsonErrorCode::NotContainer, "Valid fragment, but not JSON");
        return std::nullopt;
    }
    return value;
}

std::optional<Value> LumJsonParser::fragmentWithString(std::optional<std::string_view> text) {
    beginConversion();
    // Reset on every call; otherwise the maxValues limit would count values from earlier texts.
    m_valueCount = 0;
    if (!text) {
        // Null pointers keep position() at 0 when there is no text.
        m_begin = m_cursor = m_end = nullptr;
        addError(JsonErrorCode::NoInput, "Input was 'nil'");
        return std::nullopt;
    }
    m_begin = m_cursor = text->data();
    m_end = m_begin + text->size();
    std::optional<Value> result;
    if (!readValue([&](auto&&... value) { result.emplace(std::forward<decltype(value)>(value)...); }, 0))
        return std::nullopt;
    // Trailing whitespace is allowed, but any other byte after the value, as in "{} x", is
    // Garbage.
    skipSpace();
    if (!atEnd()) {
        addError(JsonErrorCode::Garbage, "Garbage after JSON");
        return std::nullopt;
    }
    return result;
}

bool LumJsonParser::failAt(const char* at, JsonErrorCode code, std::string description) {
    // Setting the cursor first makes position() report the byte where the fault was found, not
    // where the reader started.
    m_cursor = at;
    addError(code, std::move(description));
    return false;
}

template <typename Place> bool LumJsonParser::readValue(Place&& place, std::uint64_t context) {
    skipSpace();
    if (atEnd())
        return failAt(m_cursor, JsonErrorCode::EndOfInput, "Unexpected end of string");
    // Every value counts, containers included, before its type is known: "[1,[2]]" counts four. A
    // limit of 0 skips the check.
    if (m_maxValues != 0 && ++m_valueCount > m_maxValues)
        return failAt(m_cursor, JsonErrorCode::TooManyValues, "Too many values");
    switch (*m_cursor) {
    case '"': {
        std::string_view text;
        if (!readString(text, m_decoded))
            return false;
        // text may view m_decoded, so the string is built here, before any later string reuses
        // that buffer.
        place(std::in_place_type<std::string>, text);
        return true;
    }
    case '+':
        return failAt(m_cursor, JsonErrorCode::BadNumber, "Leading + disallowed in number");
    case '-':
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9': {
        std::string_view text;
        if (!readNumber(text))
            return false;
        // The number's exact source text, not a converted value, goes into the Decimal.
        place(std::in_place_type<Decimal>, text.data(), text.size());
        return true;
    }
    case '[': {
        Array items;
        if (!readArray(items, context))
            return false;
        place(std::move(items));
        return true;
    }
    case '{': {
        std::vector<Dictionary::Entry> entries;
        if (!readObject(entries, context))
            return false;
        place(Dictionary::fromEntries(std::move(entries)));
        return true;
    }
    case 't':
        if (!readLiteral("true", "Expected 'true'"))
            return false;
        place(true);
        return true;
    case 'f':
        if (!readLiteral("false", "Expected 'false'"))
            return false;
        place(false);
        return true;
    case 'n':
        if (!readLiteral("null", "Expected 'null'"))
            return false;
        place(nullptr);
        return true;
    default:
        return failAt(m_cursor, JsonErrorCode::Syntax, "Unrecognised leading character");
    }
}

bool LumJsonParser::readLiteral(std::string_view literal, const char* failure) {
    // substr clips to what remains, so "tru" at the end of the text compares unequal instead of
    // reading past m_end.
    if (std::string_view(m_cursor, static_cast<std::size_t>(m_end - m_cursor)).substr(0, literal.size()) !=
        literal)
        return failAt(m_cursor, JsonErrorCode::Syntax, failure);
    m_cursor += literal.size();
    return true;
}

std::uint32_t& LumJsonParser::sizeHint(std::uint64_t context, bool array) {
    // The slot depends on the context, the current depth and whether the container is an array;
    // the upper 32 bits of the mixed value pick one of the 1024 slots. Different places can share
    // a slot, which only makes a reservation larger or smaller than needed.
    const std::uint64_t where =
        (context ^ (std::uint64_t{depth()} << 1) ^ (array ? 1 : 0)) * 0x9E3779B97F4A7C15ull;
    return m_sizeHints[(where >> 32) % m_sizeHints.size()];
}

bool LumJsonParser::readArray(Array& items, std::uint64_t context) {
    ++m_cursor;
    if (!enterContainer())
        return false;
    const auto append = [&](auto&&... value) { items.emplace_back(std::forward<decltype(value)>(value)...); };
    for (;;) {
        skipSpace();
        if (atEnd())
            return failAt(m_cursor, JsonErrorCode::EndOfInput, "End of input while parsing array");
        if (*m_cursor == ']')
            break;
        // The hint is read only once a first element is seen, so "[]" reserves nothing.
        if (items.empty())
            items.reserve(sizeHint(context, true));
        // Elements share context + 1, so arrays inside an array share one slot per depth. A failed
        // element adds this record after its own; "[1,,2]" gives "Unrecognised leading character"
        // and then this one.
        if (!readValue(append, context + 1))
            return failAt(m_cursor, JsonErrorCode::Syntax, "Expected value while parsing array");
        skipSpace();
        // A comma is optional between values, but must not come right before the bracket.
        if (!atEnd() && *m_cursor == ',') {
            ++m_cursor;
            skipSpace();
            if (!atEnd() && *m_cursor == ']')
                return failAt(m_cursor, JsonErrorCode::TrailingComma, "Trailing comma disallowed in array");
        }
    }
    ++m_cursor;
    // Written at the same depth as the read above, before leaveContainer(), so it updates the slot
    // that was read; an array of 100 items stores 64.
    sizeHint(context, true) = static_cast<std::uint32_t>(std::min(items.size(), maxSizeHint));
    leaveContainer();
    return true;
}

bool LumJsonParser::readObject(std::vector<Dictionary::Entry>& entries, std::uint64_t context) {
    ++m_cursor;
    if (!enterContainer())
        return false;
    std::string_view key;
    std::string decodedKey;
    const auto addMember = [&](auto&&... value) {
        entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                             std::forward_as_tuple(std::forward<decltype(value)>(value)...));
    };
    for (;;) {
        skipSpace();
        if (atEnd())
            return failAt(m_cursor, JsonErrorCode::EndOfInput, "End of input while parsing object");
        if (*m_cursor == '}')
            break;
        // Keys must be strings, so an unquoted key such as {a:1} fails here.
        if (*m_cursor != '"')
            return failAt(m_cursor, JsonErrorCode::Syntax, "Object key string expected");
        if (entries.empty())
            entries.reserve(sizeHint(context, false));
        // key stays valid until the next key is read, which happens after addMember has copied it
        // into the entry.
        if (!readString(key, decodedKey))
            return false;
        skipSpace();
        if (atEnd() || *m_cursor != ':')
            return failAt(m_cursor, JsonErrorCode::Syntax, "Expected ':' separating key and value");
        ++m_cursor;
        skipSpace();
        // Only a container value gets the key's hash as context, so objects under the same key
        // share a hint slot; a scalar gets 0, as it never reads a hint.
        const bool container = !atEnd() && (*m_cursor == '{' || *m_cursor == '[');
        if (!readValue(addMember, container ? keyHash(key) : 0))
            return failAt(m_cursor, JsonErrorCode::Syntax,
                          "Object value expected for key: " + std::string(key));
        skipSpace();
        if (!atEnd() && *m_cursor == ',') {
            ++m_cursor;
            skipSpace();
            if (!atEnd() && *m_cursor == '}')
                return failAt(m_cursor, JsonErrorCode::TrailingComma, "Trailing comma disallowed in object");
        }
    }
    ++m_cursor;
    sizeHint(context, false) = static_cast<std::uint32_t>(std::min(entries.size(), maxSizeHint));
    leaveContainer();
    return true;
}

// Follows the JSON number grammar without converting: "-0.5e+3" is taken whole, "01" fails at the
// 1, and "-", "1." and "1e" fail for missing digits. On success the cursor moves past the number;
// on failure it stops at the offending byte.
bool LumJsonParser::readNumber(std::string_view& text) {
    const char* start = m_cursor;
    const char* p = m_cursor;
    // readValue() has already checked that the cursor is not at the end, so the first byte can be
    // read.
    if (*p == '-')
        ++p;
    if (p != m_end && *p == '0') {
        ++p;
        if (p != m_end && isDigit(*p))
            return failAt(p, JsonErrorCode::BadNumber, "Leading 0 disallowed in number");
    } else if (p != m_end && isDigit(*p)) {
        while (p != m_end && isDigit(*p))
            ++p;
    } else {
        return failAt(p, JsonErrorCode::BadNumber, "No digits after initial minus");
    }
    if (p != m_end && *p == '.') {
        ++p;
        if (p == m_end || !isDigit(*p))
            return failAt(p, JsonErrorCode::BadNumber, "No digits after decimal point");
        while (p != m_end && isDigit(*p))
            ++p;
    }
    if (p != m_end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p != m_end && (*p == '+' || *p == '-'))
            ++p;
        if (p == m_end || !isDigit(*p))
            return failAt(p, JsonErrorCode::BadNumber, "No digits after exponent");
        while (p != m_end && isDigit(*p))
            ++p;
    }
    m_cursor = p;
    text = std::string_view(start, static_cast<std::size_t>(p - start));
    return true;
}

// A string without escapes is handed on as a view of the input; only one with escapes is assembled.
bool LumJsonParser::readString(std::string_view& text, std::string& decoded) {
    // run marks the start of bytes not yet copied. They are copied only once an escape is met, and
    // from then on up to each escape and up to the closing quote.
    const char* run = ++m_cursor;
    const char* p = run;
    bool assembling = false;
    for (;;) {
        p = jsonscan::findStringSpecial(p, m_end);
        if (p == m_end) // the text ends inside the string, which reads as a NUL byte
            return failAt(p, JsonErrorCode::ControlCharacter, "Unescaped control character '0x0'");
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"') {
            if (assembling) {
                decoded.append(run, p);
                text = decoded;
            } else {
                text = std::string_view(run, static_cast<std::size_t>(p - run));
            }
            m_cursor = p + 1;
            return true;
        }
        // A run of valid UTF-8 sequences is skipped whole; stopping on another byte of 0x80 or
        // above means the bytes there are not valid UTF-8.
        if (c >= 0x80) {
            p = jsonscan::skipUtf8Sequences(p, m_end);
            if (p != m_end && static_cast<unsigned char>(*p) >= 0x80)
                return failAt(
                    p, JsonErrorCode::InvalidUtf8,
                    withByte("Invalid UTF-8 byte '0x%x' in string", static_cast<unsigned char>(*p)));
            continue;
        }
        // Any other byte the scanner stops on, other than a backslash, is reported as a control
        // character.
        if (c != '\\')
            return failAt(p, JsonErrorCode::ControlCharacter,
                          withByte("Unescaped control character '0x%x'", c));
        // m_decoded is shared across strings, so it is cleared at the first escape of each string;
        // a string with no escape is never copied into it.
        if (!assembling)
            decoded.clear();
        assembling = true;
        decoded.append(run, p);
        m_cursor = p;
        if (!readEscape(decoded))
            return false;
        // Scanning resumes right after the escape sequence, with a new run.
        run = p = m_cursor;
    }
}

bool LumJsonParser::readEscape(std::string& out) {
    ++m_cursor;
    if (atEnd())
        return failAt(m_cursor, JsonErrorCode::EndOfInput, "Unexpected EOF while parsing string");
    // The byte after the backslash picks the escape, and the cursor already points past it.
    const char c = *m_cursor++;
    switch (c) {
    case '"':
    case '\\':
    case '/':
        out.push_back(c);
        return true;
    case 'b':
        out.push_back('\b');
        return true;
    case 'f':
        out.push_back('\f');
        return true;
    case 'n':
        out.push_back('\n');
        return true;
    case 'r':
        out.push_back('\r');
        return true;
    case 't':
        out.push_back('\t');
        return true;
    case 'u':
        if (readUnicodeEscape(out))
            return true;
        addError(JsonErrorCode::BadUnicode, "Broken unicode character");
        return false;
    default:
        // m_cursor - 1 points back at the illegal letter, such as the q in \q.
        return failAt(m_cursor - 1, JsonErrorCode::BadEscape,
                      withByte("Illegal escape sequence '0x%x'", static_cast<unsigned char>(c)));
    }
}

bool LumJsonParser::readUnicodeEscape(std::string& out) {
    char32_t unit = 0;
    if (!readHexQuad(unit)) {
        addError(JsonErrorCode::BadUnicode, "Missing hex quad");
        return false;
    }
    // A low surrogate cannot come first.
    if (unit >= 0xDC00 && unit <= 0xDFFF)
        return failAt(m_cursor, JsonErrorCode::BadUnicode, "Invalid high character in surrogate pair");
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        char32_t low = 0;
        const bool escapeFollows = m_end - m_cursor >= 2 && m_cursor[0] == '\\' && m_cursor[1] == 'u';
        if (escapeFollows)
            m_cursor += 2;
        if (!escapeFollows || !readHexQuad(low))
            return failAt(m_cursor, JsonErrorCode::BadUnicode, "Missing low character in surrogate pair");
        if (low < 0xDC00 || low > 0xDFFF)
            return failAt(m_cursor, JsonErrorCode::BadUnicode, "Invalid low surrogate char");
        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    jsonscan::appendUtf8(out, unit);
    return true;
}

bool LumJsonParser::readHexQuad(char32_t& unit) {
    unit = 0;
    // Accumulates four hex digits, most significant first, so "00e9" gives 0xE9; reaching the end
    // or a non-hex byte before four digits fails.
    for (int i = 0; i < 4; ++i) {
        const int digit = atEnd() ? -1 : hexDigitValue(*m_cursor);
        if (digit < 0)
            return failAt(m_cursor, JsonErrorCode::BadUnicode, "Missing hex digit in quad");
        unit = unit * 16 + static_cast<char32_t>(digit);
        ++m_cursor;
    }
    return true;
}

} // namespace hallwise
