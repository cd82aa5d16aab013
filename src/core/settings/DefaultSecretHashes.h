#pragma once

#include "foundation/Value.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace hallwise {

/// The hashes of the staff passwords' default values (the settings bundle's registered ones and the
/// program's own), kept in the data folder so that a start hashes such a default only when it is new or
/// has changed. An entry serves only the default it was made from, recognised by a fingerprint salted
/// with the hash's own random salt: a fast check, fit only for defaults, which the application carries
/// in clear anyway; passwords that staff set are never kept here. The file is owner-only; a damaged one
/// only costs a new hash.
class DefaultSecretHashes {
public:
    static constexpr const char* fileName = "default-secrets";

    explicit DefaultSecretHashes(const QString& folder);

    /// The hash for the default password of the key: the kept one when it was made from this password,
    /// else a new one, which is kept. Nothing only when hashing fails.
    std::optional<std::string> hashFor(std::string_view key, std::string_view password) const;
    /// Makes and keeps the hashes of every secret key among the defaults (text form), ahead of their use.
    void prepare(const Dictionary& defaults) const;

private:
    Dictionary keptHashes() const;

    QString m_path;
};

} // namespace hallwise
