/*
 * Turns a Value tree into JSON text, built up in m_out by recursing through appendValue.
 * Containers count their nesting through enterContainer and leaveContainer, and that depth sets
 * the indent in human-readable mode. Keys can be written sorted. Each failure is recorded with
 * addError and returns false up the chain, so the public calls yield nothing.
 */
#include "foundation/LumJsonWriter.h"

#include "foundation/JsonScan.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace hallwise {

namespace {

void appendEscaped(std::string& out, unsigned char c) {
    switch (c) {
    case '"':
        out += "\\\"";
        return;
    case '\\':
        out += "\\\\";
        return;
    case '\b':
        out += "\\b";
        return;
    case '\t':
        out += "\\t";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\f':
        out += "\\f";
        return;
    case '\r':
        out += "\\r";
        return;
    default: {
        char text[8];
        std::snprintf(text, sizeof text, "\\u%04x", static_cast<unsigned>(c));
        out += text;
    }
    }
}

} // namespace

// Only an array or a dictionary is accepted at the top level. Any other value records
// NotContainer, while stringWithFragment takes any value.
std::optional<std::string> LumJsonWriter::stringWithObject(const Value& value) {
    if (!value.isDictionary() && !value.isArray()) {
        beginConversion();
        addError(JsonErrorCode::NotContainer, "Not valid type for JSON");
        return std::nullopt;
    }
    return stringWithFragment(value);
}

std::optional<std::string> LumJsonWriter::stringWithFragment(const Value& value) {
    // m_out is moved out at the end, so it is cleared before every conversion. On failure the
    // partial text is dropped and only the recorded errors remain.
    beginConversion();
    m_out.clear();
    m_out.reserve(128);
    if (!appendValue(value))
        return std::nullopt;
    return std::move(m_out);
}

bool LumJsonWriter::appendValue(const Value& value) {
    switch (value.type()) {
    case ValueType::Null:
        m_out += "null";
        return true;
    case ValueType::Boolean:
        m_out += value.toBool() ? "true" : "false";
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
    // Bytes is the one type with no JSON form. The failure travels back up through every enclosing
    // container.
    return unsupported("Bytes");
}

bool LumJsonWriter::unsupported(std::string_view what) {
    addError(JsonErrorCode::Unsupported, "JSON serialisation not supported for " + std::string(what));
    return false;
}

void LumJsonWriter::appendIndent() {
    m_out.push_back('\n');
    // Two spaces per nesting level, so depth 2 writes a newline and four spaces.
    m_out.append(2 * static_cast<std::size_t>(depth()), ' ');
}

bool LumJsonWriter::appendArray(const Array& array) {
    if (!enterContainer())
        return false;
    m_out.push_back('[');
    bool first = true;
    for (const Value& element : array) {
        if (!first)
            m_out.push_back(',');
        first = false;
        if (m_humanReadable)
            appendIndent();
        if (!appendValue(element))
            return false;
    }
    // Leaving the container before the closing indent puts the bracket at the parent's depth. An
    // empty container stays as [] with no line break.
    leaveContainer();
    if (m_humanReadable && !array.empty())
        appendIndent();
    m_out.push_back(']');
    return true;
}

bool LumJsonWriter::appendDictionary(const Dictionary& dictionary) {
    if (!enterContainer())
        return false;
    m_out.push_back('{');
    if (m_sortKeys) {
        std::vector<const Dictionary::Entry*> sorted;
        sorted.reserve(dictionary.size());
        for (const auto& entry : dictionary)
            sorted.push_back(&entry);
        // Keys of one dictionary are distinct, so ordering by key alone is total and gives the
        // same output every time. Pointers avoid copying the entries.
        std::sort(sorted.begin(), sorted.end(),
                  [](const auto* a, const auto* b) { return a->first < b->first; });
        for (const auto* entry : sorted) {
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
    m_out.push_back('}');
    return true;
}

bool LumJsonWriter::appendMember(const std::string& key, const Value& value, bool first) {
    if (!first)
        m_out.push_back(',');
    if (m_humanReadable)
        appendIndent();
    if (!appendString(key))
        return false;
    m_out += m_humanReadable ? " : " : ":";
    if (!appendValue(value)) {
        // This error is added on top of the one already recorded. A failure nested under several
        // objects therefore leaves one message per enclosing key.
        addError(JsonErrorCode::Unsupported, "Unsupported value for key " + key + " in object");
        return false;
    }
    return true;
}

// Escapes only quote, backslash and control characters; refuses bytes that are not UTF-8, which no
// reader could take back.
bool LumJsonWriter::appendString(std::string_view text) {
    m_out.push_back('"');
    const char* end = text.data() + text.size();
    const char* run = text.data();
    const char* p = run;
    for (;;) {
        p = jsonscan::findStringSpecial(p, end);
        if (p == end)
            break;
        const auto c = static_cast<unsigned char>(*p);
        // Valid UTF-8 sequences are skipped and stay inside the current run, which is later
        // appended verbatim. A high byte where the skip stops does not begin a valid sequence.
        if (c >= 0x80) {
            p = jsonscan::skipUtf8Sequences(p, end);
            if (p != end && static_cast<unsigned char>(*p) >= 0x80) {
                addError(JsonErrorCode::InvalidUtf8, "String is not valid UTF-8");
                return false;
            }
            continue;
        }
        // Flush the plain run, escape the byte, then start a new run after it. Text without
        // special bytes is appended in one piece.
        m_out.append(run, p);
        appendEscaped(m_out, c);
        run = ++p;
    }
    m_out.append(run, end);
    m_out.push_back('"');
    return true;
}

bool LumJsonWriter::appendNumber(const Decimal& number) {
    if (!number.isWellFormed())
        return unsupported("malformed Decimal \"" + number.text() + "\"");
    // The Decimal's own text is emitted once it matches JSON syntax, so 1.50 stays 1.50.
    m_out += number.text();
    return true;
}

} // namespace hallwise
