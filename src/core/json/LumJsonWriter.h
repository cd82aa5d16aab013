#pragma once

#include "foundation/Value.h"
#include "json/LumJsonBase.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace hallwise {

/// Writes values as JSON text: compact by default, or indented by two spaces per level; object keys in
/// the dictionary's order or sorted. Bytes have no JSON form and fail with a record in the error trace.
class LumJsonWriter : public LumJsonBase {
public:
    bool humanReadable() const { return m_humanReadable; }
    void setHumanReadable(bool humanReadable) { m_humanReadable = humanReadable; }
    /// Keys sorted by their UTF-8 bytes, which is code point order.
    bool sortKeys() const { return m_sortKeys; }
    void setSortKeys(bool sortKeys) { m_sortKeys = sortKeys; }

    /// JSON text of a dictionary or array; nothing on failure (see errorTrace()).
    std::optional<std::string> stringWithObject(const Value& value);
    /// JSON text of any value; nothing on failure (see errorTrace()).
    std::optional<std::string> stringWithFragment(const Value& value);

private:
    bool appendValue(const Value& value);
    bool appendDictionary(const Dictionary& dictionary);
    bool appendMember(const std::string& key, const Value& value, bool first);
    bool appendArray(const Array& array);
    bool appendString(std::string_view text);
    bool appendNumber(const Decimal& number);
    bool unsupported(std::string_view what);
    void appendIndent();

    // The output grows ahead in m_out; m_length bytes of it are written.
    char* room(std::size_t bytes) {
        if (m_out.size() - m_length < bytes)
            grow(bytes);
        return m_out.data() + m_length;
    }
    void grow(std::size_t bytes);
    void put(std::string_view text) {
        std::memcpy(room(text.size()), text.data(), text.size());
        m_length += text.size();
    }
    void put(char c) {
        *room(1) = c;
        ++m_length;
    }

    bool m_humanReadable = false;
    bool m_sortKeys = false;
    std::string m_out;
    std::size_t m_length = 0;
};

} // namespace hallwise
