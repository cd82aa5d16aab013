/*
 * Serialises a value tree into JSON text in one growing buffer. stringWithFragment() resets the
 * trace and depth and starts m_out with 128 bytes. appendValue() then recurses by type, and each
 * append writes at m_length through put() or into space from room(). At the end the buffer is cut
 * to m_length and moved out. Containers pass the shared depth limit. Human-readable output puts
 * each element on its own line, indented two spaces per level, and sorted output orders the keys
 * with std::string's <.
 */
#include "json/LumJsonWriter.h"

#include "json/JsonScan.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace hallwise {

namespace {

constexpr std::size_t initialRoom = 128;
// The longest form of one escaped byte: \u001f
constexpr std::size_t longestEscape = 6;

// Writes the escaped form of a quote, backslash or control character; returns the end of what it wrote.
char* writeEscape(char* out, unsigned char c) {
    static constexpr char hex[] = "0123456789abcdef";
    const auto shortForm = [&](char letter) {
        out[0] = '\\';
        out[1] = letter;
        return out + 2;
    };
    switch (c) {
    case '"':
        return shortForm('"');
    case '\\':
        return shortForm('\\');
    case '\b':
        return shortForm('b');
    case '\t':
        return shortForm('t');
    case '\n':
        return shortForm('n');
    case '\f':
        return shortForm('f');
    case '\r':
        return shortForm('r');
    default:
        std::memcpy(out, "\\u00", 4);
        out[4] = hex[c >> 4];
        out[5] = hex[c & 0xF];
        return out + 6;
    }
}

} // namespace

std::optional<std::string> LumJsonWriter::stringWithObject(const Value& value) {
    if (!value.isDictionary() && !value.isArray()) {
        // The trace is cleared here too, as stringWithFragment() is not reached, so this record
        // stands alone.
        beginConversion();
        addError(JsonErrorCode::NotContainer, "Not valid type for JSON");
        return std::nullopt;
    }
    return stringWithFragment(value);
}

std::optional<std::string> LumJsonWriter::stringWithFragment(const Value& value) {
    beginConversion();
    // m_length counts the bytes written; whatever lies in m_out beyond it is spare room.
    m_out.assign(initialRoom, '\0');
    m_length = 0;
    if (!appendValue(value))
        return std::nullopt;
    m_out.resize(m_length);
    // Moving m_out out leaves it for the next call's assign() to refill.
    return std::move(m_out);
}

void LumJsonWriter::grow(std::size_t bytes) {
    // Doubles the buffer, or grows it to exactly what is needed if that is more: 128 bytes with
    // 120 used and 20 wanted become 256.
    m_out.resize(std::max(2 * m_out.size(), m_length + bytes));
}

bool LumJsonWriter::appendValue(const Value& value) {
    switch (value.type()) {
    case ValueType::Null:
        put("null");
        return true;
    case ValueType::Boolean:
        put(value.toBool() ? "true" : "false");
        return true;
    case ValueType::Number:
        return appendNumber(value.toNumber());
    case ValueType::String:
        return appendString(value.toString());
    case ValueType::Array:
        return appendArray(value.toArray());
    case ValueType::Dictionary:
        return appendDictionary(value.toDictionary());
    case ValueType::Bytes:
        break;
    }
    // Bytes has no JSON form, so it ends here with an Unsupported record.
    return unsupported("Bytes");
}

bool LumJsonWriter::unsupported(std::string_view what) {
    addError(JsonErrorCode::Unsupported, "JSON serialisation not supported for " + std::string(what));
    return false;
}

void LumJsonWriter::appendIndent() {
    // Two spaces per level of depth(): elements of a top-level array sit at depth 1 and get a
    // newline and two spaces.
    const std::size_t spaces = 2 * static_cast<std::size_t>(depth());
    char* out = room(1 + spaces);
    out[0] = '\n';
    std::memset(out + 1, ' ', spaces);
    m_length += 1 + spaces;
}

bool LumJsonWriter::appendArray(const Array& array) {
    if (!enterContainer())
        return false;
    put('[');
    bool first = true;
    for (const Value& element : array) {
        if (!first)
            put(',');
        first = false;
        if (m_humanReadable)
            appendIndent();
        if (!appendValue(element))
            return false;
    }
    // Leaving before the closing indent aligns the bracket with the line that opened it, and an
    // empty array stays "[]".
    leaveContainer();
    if (m_humanReadable && !array.empty())
        appendIndent();
    put(']');
    return true;
}

bool LumJsonWriter::appendDictionary(const Dictionary& dictionary) {
    if (!enterContainer())
        return false;
    put('{');
    if (m_sortKeys) {
        // Pointers are sorted so that no entry is copied.
        std::vector<const Dictionary::Entry*> sorted;
        sorted.reserve(dictionary.size());
        for (const auto& entry : dictionary)
            sorted.push_back(&entry);
        std::sort(sorted.begin(), sorted.end(),
                  [](const auto* a, const auto* b) { return a->first < b->first; });
        for (const auto* entry : sorted) {
            // Only the first entry in sorted order is written without a leading comma.
            if (!appendMember(entry->first, entry->second, entry == sorted.front()))
                return false;
        }
    } else {
        bool first = true;
        for (const auto& [key, value] : dictionary) {
            if (!appendMember(key, value, first))
                return false;
            first = false;
        }
    }
    leaveContainer();
    if (m_humanReadable && !dictionary.empty())
        appendIndent();
    put('}');
    return true;
}

bool LumJsonWriter::appendMember(const std::string& key, const Value& value, bool first) {
    if (!first)
        put(',');
    if (m_humanReadable)
        appendIndent();
    if (!appendString(key))
        return false;
    put(m_humanReadable ? " : " : ":");
    if (!appendValue(value)) {
        // A failing value adds this record after its own, so the newest record is this Unsupported
        // one, even when the failure below was depth or UTF-8.
        addError(JsonErrorCode::Unsupported, "Unsupported value for key " + key + " in object");
        return false;
    }
    return true;
}

// Escapes only quote, backslash and control characters; refuses bytes that are not UTF-8, which no
// reader could take back. Runs of plain bytes are copied in one piece.
bool LumJsonWriter::appendString(std::string_view text) {
    put('"');
    const char* end = text.data() + text.size();
    const char* run = text.data();
    const char* p = run;
    for (;;) {
        p = jsonscan::findStringSpecial(p, end);
        if (p == end)
            break;
        const auto c = static_cast<unsigned char>(*p);
        if (c >= 0x80) {
            p = jsonscan::skipUtf8Sequences(p, end);
            if (p != end && static_cast<unsigned char>(*p) >= 0x80) {
                addError(JsonErrorCode::InvalidUtf8, "String is not valid UTF-8");
                return false;
            }
            continue;
        }
        put(std::string_view(run, static_cast<std::size_t>(p - run)));
        // room() provides at least six bytes at the end, and m_length then moves just past the two
        // or six bytes written; run restarts after the escaped byte.
        m_length = static_cast<std::size_t>(writeEscape(room(longestEscape), c) - m_out.data());
        run = ++p;
    }
    put(std::string_view(run, static_cast<std::size_t>(end - run)));
    put('"');
    return true;
}

bool LumJsonWriter::appendNumber(const Decimal& number) {
    // The Decimal's text is written verbatim, so a malformed one is refused rather than written.
    if (!number.isWellFormed())
        return unsupported("malformed Decimal \"" + number.text() + "\"");
    put(number.text());
    return true;
}

} // namespace hallwise
