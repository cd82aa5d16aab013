#pragma once

#include "foundation/LumJsonBase.h"
#include "foundation/Value.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hallwise {

/// Strict recursive-descent reader of UTF-8 JSON text into values. Numbers keep their exact text; a
/// missing comma between values is tolerated; anything else wrong fails with records in the error trace.
class LumJsonParser : public LumJsonBase {
public:
    /// Reads text whose top level is an object or an array; nothing on failure (see errorTrace()).
    std::optional<Value> objectWithString(std::optional<std::string_view> text);
    /// Reads any single value, scalars included; nothing on failure (see errorTrace()).
    std::optional<Value> fragmentWithString(std::optional<std::string_view> text);

    /// Byte offset of the read position in the text of the last conversion.
    std::size_t position() const { return static_cast<std::size_t>(m_cursor - m_begin); }

private:
    // Each read...() that succeeds pushes exactly one value onto m_values.
    bool readValue();
    bool readArray();
    bool readObject();
    bool readNumber();
    bool readLiteral(std::string_view literal, Value value, const char* failure);
    bool readString(std::string& out);
    bool readEscape(std::string& out);
    bool readUnicodeEscape(std::string& out);
    bool readHexQuad(char32_t& unit);
    bool failAt(const char* at, JsonErrorCode code, std::string description);

    void skipSpace();
    bool atEnd() const { return m_cursor == m_end; }

    const char* m_begin = nullptr;
    const char* m_cursor = nullptr;
    const char* m_end = nullptr;
    // Values and keys of the containers being read; reused across conversions.
    std::vector<Value> m_values;
    std::vector<std::string> m_keys;
};

} // namespace hallwise
