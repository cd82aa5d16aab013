#pragma once

#include "foundation/Value.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace hallwise {

/// The hashes of the registered staff passwords (the settings bundle's defaults), kept in the data folder
/// so that a start hashes such a default only when it is new or has changed. An entry serves only the
/// default it was made from, recognised by a fingerprint salted with the hash's own random salt; the
/// password itself is never written. The file is owner-only; a damaged one only costs a new hash.
class RegisteredSecretHashes {
public:
    static constexpr const char* fileName = "registered-secrets";

    explicit RegisteredSecretHashes(const QString& folder);

    /// The hash for the password registered under the key: the kept one when it was made from this
    /// password, else a new one, which is kept. Nothing only when hashing fails.
    std::optional<std::string> hashFor(std::string_view key, std::string_view password) const;

private:
    Dictionary keptHashes() const;

    QString m_path;
};

} // namespace hallwise
