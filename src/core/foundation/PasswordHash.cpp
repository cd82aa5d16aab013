/*
 * Wraps libsodium's password hashing. hash makes a self-describing hash string at the interactive
 * cost limits, and verify checks a candidate against an argon2id string. Both fail when the
 * library cannot be initialised.
 */
#include "foundation/PasswordHash.h"

#include <sodium.h>

namespace hallwise {

namespace {

bool sodiumReady() {
    // sodium_init runs once, on first use, and its outcome is kept for every later call.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

std::optional<std::string> PasswordHash::hash(std::string_view password) {
    if (!sodiumReady())
        return std::nullopt;
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt;
    return std::string(out);
}

bool PasswordHash::verify(std::string_view hash, std::string_view candidate) {
    if (!sodiumReady() || !isHash(hash) || hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    // The zeroed buffer is longer than the hash, which the size check guarantees, so the library
    // gets NUL-terminated text.
    char text[crypto_pwhash_STRBYTES] = {};
    hash.copy(text, hash.size());
    return crypto_pwhash_str_verify(text, candidate.data(), candidate.size()) == 0;
}

bool PasswordHash::isHash(std::string_view text) {
    return text.starts_with(crypto_pwhash_argon2id_STRPREFIX);
}

} // namespace hallwise
