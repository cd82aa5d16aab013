#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hallwise {

/// Salted password hashes for the staff passwords: libsodium's argon2id in its self-describing text form
/// ("$argon2id$v=19$m=...,t=...,p=...$salt$hash") with the library's interactive limits (about 70 ms
/// and 64 MiB on the kiosk's hardware class, acceptable at a staff prompt and once at start-up).
class PasswordHash {
public:
    /// Nothing only when the library cannot run (out of memory).
    static std::optional<std::string> hash(std::string_view password);
    /// Whether the candidate matches the hash text; false for text that is not a hash.
    static bool verify(std::string_view hash, std::string_view candidate);
    /// Whether the text has the form that hash() produces.
    static bool isHash(std::string_view text);
    /// For test programs only: new hashes take the lightest cost the library allows, so that suites that
    /// set many passwords stay fast. Verifying is unchanged, since each hash text names its own cost.
    static void useLightestCost();
};

} // namespace hallwise
