/*
 * Wraps libsodium's argon2id string hashing. The library is initialised once on first use. hash
 * picks the interactive limits, or the minimum ones after useLightestCost, and verify checks a
 * candidate against a stored hash text.
 */
#include "settings/PasswordHash.h"

#include <sodium.h>

#include <atomic>

namespace hallwise {

namespace {

bool sodiumReady() {
    // The function-local static runs sodium_init only once, and a failed initialisation stays
    // failed for the process.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::atomic<bool> lightestCost{false};

} // namespace

std::optional<std::string> PasswordHash::hash(std::string_view password) {
    if (!sodiumReady())
        return std::nullopt;
    char out[crypto_pwhash_STRBYTES];
    const bool light = lightestCost.load();
    const auto operations = light ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const auto memory = light ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash_str(out, password.data(), password.size(), operations, memory) != 0)
        return std::nullopt;
    return std::string(out);
}

bool PasswordHash::verify(std::string_view hash, std::string_view candidate) {
    if (!sodiumReady() || !isHash(hash) || hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    // Copied into a zeroed buffer because the verify call takes a NUL-terminated string; the size
    // check above leaves room for that terminator.
    char text[crypto_pwhash_STRBYTES] = {};
    hash.copy(text, hash.size());
    return crypto_pwhash_str_verify(text, candidate.data(), candidate.size()) == 0;
}

void PasswordHash::useLightestCost() {
    lightestCost.store(true);
}

bool PasswordHash::isHash(std::string_view text) {
    return text.starts_with(crypto_pwhash_argon2id_STRPREFIX);
}

} // namespace hallwise
