#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace hallwise {

namespace keyhash_detail {

inline std::uint64_t mix(std::uint64_t hash, std::uint64_t word) {
    hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
    return hash ^ (hash >> 32);
}

inline std::uint64_t load64(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
}

inline std::uint32_t load32(const char* p) {
    std::uint32_t word;
    std::memcpy(&word, p, 4);
    return word;
}

} // namespace keyhash_detail

/// A fast 64-bit hash over every byte of a key, for the hash tables of the value types. Short keys are
/// read with a few overlapping loads instead of byte by byte.
inline std::uint64_t keyHash(std::string_view key) {
    using namespace keyhash_detail;
    const char* p = key.data();
    const std::size_t n = key.size();
    std::uint64_t hash = 0x9E3779B97F4A7C15ull * (n + 1);
    if (n >= 8) {
        const char* last = p + n - 8;
        for (; p < last; p += 8)
            hash = mix(hash, load64(p));
        return mix(hash, load64(last));
    }
    if (n >= 4)
        return mix(hash, (std::uint64_t{load32(p)} << 32) | load32(p + n - 4));
    if (n > 0) {
        const auto byte = [&](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(p[i])}; };
        return mix(hash, byte(0) | (byte(n / 2) << 8) | (byte(n - 1) << 16));
    }
    return hash;
}

} // namespace hallwise
