#pragma once

#include "foundation/Value.h"
#include "json/JsonScan.h"
#include "json/LumJsonBase.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hallwise {

/// Strict recursive-descent reader of UTF-8 JSON text into values. Numbers keep their exact text; a
/// missing comma between values is tolerated; anything else wrong fails with records in the error trace.
/// The number of values one text may hold is limited, so that the memory a read takes stays bounded
/// however a text is made (a text of tiny values would otherwise cost some 25 times its size).
class LumJsonParser : public LumJsonBase {
public:
    /// Half a million values (some 40 MB at most): far above any answer or content the kiosk reads, whose
    /// real records carry more than ten bytes of text per value.
    static constexpr std::size_t defaultMaxValues = 500'000;

    /// Most values (scalars and containers, at every depth) one conversion builds; more fail with
    /// code 14 "Too many values". 0 removes the limit.
    std::size_t maxValues() const { return m_maxValues; }
    void setMaxValues(std::size_t maxValues) { m_maxValues = maxValues; }

    /// Reads text whose top level is an object or an array; nothing on failure (see errorTrace()).
    std::optional<Value> objectWithString(std::optional<std::string_view> text);
    /// Reads any single value, scalars included; nothing on failure (see errorTrace()).
    std::optional<Value> fragmentWithString(std::optional<std::string_view> text);

    /// Byte offset of the read position in the text of the last conversion.
    std::size_t position() const { return static_cast<std::size_t>(m_cursor - m_begin); }

private:
    // Each read...() that succeeds hands what it read on; readValue() to `place`, which constructs the
    // value where it belongs (end of an array, member of an object, result). `context` identifies where a
    // value sits (the key it belongs to, the array it is an element of) for the size hints of containers.
    template <typename Place> bool readValue(Place&& place, std::uint64_t context);
    bool readArray(Array& items, std::uint64_t context);
    bool readObject(std::vector<Dictionary::Entry>& entries, std::uint64_t context);
    bool readNumber(std::string_view& text);
    bool readLiteral(std::string_view literal, const char* failure);
    // `text` views the input when the string has no escapes, else `decoded`, where it was assembled.
    bool readString(std::string_view& text, std::string& decoded);
    bool readEscape(std::string& out);
    bool readUnicodeEscape(std::string& out);
    bool readHexQuad(char32_t& unit);
    bool failAt(const char* at, JsonErrorCode code, std::string description);

    void skipSpace() { m_cursor = jsonscan::skipSpace(m_cursor, m_end); }
    bool atEnd() const { return m_cursor == m_end; }

    // Containers in the same place (under the same key, at the same depth) tend to have the same size, as
    // the records of one list do; a new container reserves room for as many entries as the previous one in
    // its place, up to maxSizeHint.
    static constexpr std::size_t maxSizeHint = 64;
    std::uint32_t& sizeHint(std::uint64_t context, bool array);

    std::size_t m_maxValues = defaultMaxValues;
    std::size_t m_valueCount = 0;
    const char* m_begin = nullptr;
    const char* m_cursor = nullptr;
    const char* m_end = nullptr;
    std::array<std::uint32_t, 1024> m_sizeHints{};
    // Escaped string values are assembled here (keys in a buffer of their object, as they must outlive the
    // reading of the member's value).
    std::string m_decoded;
};

} // namespace hallwise
