#pragma once

#include <array>
#include <cstddef>
#include <string>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace hallwise::jsonscan {

// Byte scanners and UTF-8 helpers shared by the JSON reader and writer. The scanners take 16 bytes per step
// where SSE2 is available and finish (or, elsewhere, do everything) one byte at a time.

/// White space as the C locale defines it: space, tab, line feed, vertical tab, form feed, return.
inline bool isSpace(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

/// A byte a string scan must stop at: quote, backslash, control character or start of a non-ASCII sequence.
inline bool isStringSpecial(unsigned char c) {
    static constexpr auto table = [] {
        std::array<bool, 256> special{};
        for (int b = 0; b < 256; ++b)
            special[b] = b == '"' || b == '\\' || b < 0x20 || b >= 0x80;
        return special;
    }();
    return table[c];
}

/// First byte at or after `p` that is not white space, for runs of any length.
inline const char* skipSpaceRun(const char* p, const char* end) {
#ifdef __SSE2__
    const __m128i space = _mm_set1_epi8(' ');
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i four = _mm_set1_epi8(4);
    while (end - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i isBlank = _mm_cmpeq_epi8(bytes, space);
        // tab..return are the five bytes 9..13: (byte - 9) <= 4 as unsigned
        const __m128i isControlSpace =
            _mm_cmpeq_epi8(_mm_subs_epu8(_mm_sub_epi8(bytes, tab), four), _mm_setzero_si128());
        const unsigned other =
            ~static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(isBlank, isControlSpace))) & 0xFFFFu;
        if (other != 0)
            return p + __builtin_ctz(other);
        p += 16;
    }
#endif
    while (p != end && isSpace(static_cast<unsigned char>(*p)))
        ++p;
    return p;
}

/// First byte at or after `p` that is not white space. No space or a single one (as after a colon in
/// indented text) is handled inline; longer runs are scanned in blocks.
inline const char* skipSpace(const char* p, const char* end) {
    if (p == end || !isSpace(static_cast<unsigned char>(*p)))
        return p;
    ++p;
    if (p == end || !isSpace(static_cast<unsigned char>(*p)))
        return p;
    return skipSpaceRun(p, end);
}

/// First string-special byte at or after `p`, or `end`.
inline const char* findStringSpecial(const char* p, const char* end) {
#ifdef __SSE2__
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i lastControl = _mm_set1_epi8(0x1F);
    while (end - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i isControl = _mm_cmpeq_epi8(_mm_max_epu8(bytes, lastControl), lastControl);
        const __m128i hits = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)), isControl);
        // The sign bit of each byte flags the non-ASCII ones.
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits) | _mm_movemask_epi8(bytes));
        if (mask != 0)
            return p + __builtin_ctz(mask);
        p += 16;
    }
#endif
    while (p != end && !isStringSpecial(static_cast<unsigned char>(*p)))
        ++p;
    return p;
}

inline bool isUtf8Continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

/// Length of the well-formed UTF-8 sequence (RFC 3629: no overlong forms, no surrogates, nothing above
/// U+10FFFF) that starts at `text`, or 0 when the bytes there are not one.
inline std::size_t utf8SequenceLength(const char* text, const char* end) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    const auto available = static_cast<std::size_t>(end - text);
    const unsigned char lead = p[0];
    if (lead < 0x80)
        return 1;
    if (lead < 0xC2)
        return 0;
    if (lead < 0xE0)
        return available >= 2 && isUtf8Continuation(p[1]) ? 2 : 0;
    if (lead < 0xF0) {
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return available >= 3 && p[1] >= low && p[1] <= high && isUtf8Continuation(p[2]) ? 3 : 0;
    }
    if (lead < 0xF5) {
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return available >= 4 && p[1] >= low && p[1] <= high && isUtf8Continuation(p[2]) &&
                       isUtf8Continuation(p[3])
                   ? 4
                   : 0;
    }
    return 0;
}

/// First byte at or after `p` that does not continue a run of well-formed multi-byte UTF-8 sequences: an
/// ASCII byte, the start of a malformed sequence, or `end`.
inline const char* skipUtf8Sequences(const char* p, const char* end) {
    while (p != end && static_cast<unsigned char>(*p) >= 0x80) {
        // Three-byte sequences whose lead byte allows any continuation (most of CJK) go first.
        const auto lead = static_cast<unsigned char>(*p);
        if (lead >= 0xE1 && lead <= 0xEF && lead != 0xED && end - p >= 3 &&
            isUtf8Continuation(static_cast<unsigned char>(p[1])) &&
            isUtf8Continuation(static_cast<unsigned char>(p[2]))) {
            p += 3;
            continue;
        }
        const std::size_t length = utf8SequenceLength(p, end);
        if (length == 0)
            return p;
        p += length;
    }
    return p;
}

/// Appends the UTF-8 form of a Unicode scalar value.
inline void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

} // namespace hallwise::jsonscan
