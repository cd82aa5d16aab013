#include "Utf8.h"

#include <cstdint>
#include <cstring>

namespace hallwise {

namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";

struct LeadByte {
    int continuations = -1; ///< -1: not a valid lead byte
    unsigned char low = 0x80;
    unsigned char high = 0xBF; ///< bounds of the first continuation byte
};

// Lead bytes with the bounds that rule out overlong forms, surrogates and values above U+10FFFF.
LeadByte leadByte(unsigned char b) {
    if (b >= 0xC2 && b <= 0xDF)
        return {1};
    if (b == 0xE0)
        return {2, 0xA0};
    if (b == 0xED)
        return {2, 0x80, 0x9F};
    if (b >= 0xE1 && b <= 0xEF)
        return {2};
    if (b == 0xF0)
        return {3, 0x90};
    if (b == 0xF4)
        return {3, 0x80, 0x8F};
    if (b >= 0xF1 && b <= 0xF3)
        return {3};
    return {};
}

// Length of the valid sequence at pos, or 0 with `consumed` set to the maximal invalid subpart.
std::size_t validSequenceAt(std::string_view bytes, std::size_t pos, std::size_t& consumed) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (byte(pos) < 0x80)
        return 1;
    const LeadByte lead = leadByte(byte(pos));
    std::size_t next = pos + 1;
    for (int k = 0; k < lead.continuations; ++k, ++next) {
        const unsigned char low = k == 0 ? lead.low : 0x80;
        const unsigned char high = k == 0 ? lead.high : 0xBF;
        if (next >= bytes.size() || byte(next) < low || byte(next) > high) {
            consumed = next - pos;
            return 0;
        }
    }
    if (lead.continuations < 0) {
        consumed = 1;
        return 0;
    }
    return next - pos;
}

bool isAscii(const char* eightBytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, eightBytes, sizeof word);
    return (word & 0x8080808080808080ull) == 0;
}

} // namespace

std::string Utf8::repaired(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // The longest run of valid sequences is copied at once; an invalid subpart becomes one U+FFFD.
        std::size_t end = pos;
        std::size_t consumed = 0;
        std::size_t length = 0;
        while (end < bytes.size() && (length = validSequenceAt(bytes, end, consumed)) > 0)
            end += length;
        out.append(bytes.substr(pos, end - pos));
        pos = end;
        if (pos < bytes.size()) {
            out.append(replacement);
            pos += consumed;
        }
    }
    return out;
}

std::string Utf8::repaired(std::string&& bytes) {
    if (isValid(bytes))
        return std::move(bytes);
    return repaired(std::string_view(bytes));
}

bool Utf8::isValid(std::string_view bytes) {
    std::size_t consumed = 0;
    for (std::size_t pos = 0; pos < bytes.size();) {
        // Answers are mostly ASCII: eight bytes without a high bit are passed over at once.
        if (pos + sizeof(std::uint64_t) <= bytes.size() && isAscii(bytes.data() + pos)) {
            pos += sizeof(std::uint64_t);
            continue;
        }
        const std::size_t length = validSequenceAt(bytes, pos, consumed);
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

} // namespace hallwise
