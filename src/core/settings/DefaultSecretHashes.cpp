/*
 * Keeps argon2id hashes of default staff passwords in a small file of the data folder, so the slow
 * hashing runs only when a default is new or has changed. hashFor reads the file afresh on each
 * call and reuses an entry whose fingerprint matches the given password. Otherwise it hashes, adds
 * the entry and rewrites the whole file. prepare calls hashFor for every secret key present in a
 * defaults dictionary.
 */
#include "settings/DefaultSecretHashes.h"

#include "foundation/AtomicFile.h"
#include "foundation/Value.h"
#include "foundation/ValueArchive.h"
#include "settings/PasswordHash.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsLog.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace hallwise {

namespace {

constexpr std::string_view hashField = "hash";
constexpr std::string_view fingerprintField = "fingerprint";
// A larger file is treated as holding nothing.
constexpr qint64 maxFileSize = 64 * 1024;

// Ties a hash to the default it was made from without a second slow hash: the hash text carries a
// random salt, and a default password is no secret from whoever can read the application.
Bytes fingerprint(std::string_view hash, std::string_view password) {
    QCryptographicHash sum(QCryptographicHash::Sha256);
    sum.addData(QByteArrayView(hash.data(), qsizetype(hash.size())));
    // A NUL byte between the hash text and the password separates the two inputs.
    sum.addData(QByteArrayView("\0", 1));
    sum.addData(QByteArrayView(password.data(), qsizetype(password.size())));
    return Bytes{sum.result().toStdString()};
}

} // namespace

DefaultSecretHashes::DefaultSecretHashes(const QString& folder)
    : m_path(QDir(folder).filePath(fileName)) {}

std::optional<std::string> DefaultSecretHashes::hashFor(std::string_view key,
                                                        std::string_view password) const {
    Dictionary kept = keptHashes();
    if (const Value* entry = kept.find(key)) {
        const std::string* hash = (*entry)[hashField].asString();
        const Value& check = (*entry)[fingerprintField];
        // An entry counts only when its hash still has the argon2id form and its fingerprint
        // matches this password, so a changed default misses here and is hashed again.
        if (hash && PasswordHash::isHash(*hash) && check.isBytes() &&
            check.toBytes() == fingerprint(*hash, password))
            return *hash;
    }
    auto hash = PasswordHash::hash(password);
    if (!hash)
        return std::nullopt;
    kept.insert(std::string(key),
                Value(Dictionary{{std::string(hashField), Value(*hash)},
                                 {std::string(fingerprintField), Value(fingerprint(*hash, password))}}));
    // A failed write is only logged; the new hash is still returned, and the next start hashes
    // again.
    if (!AtomicFile::write(m_path, QByteArray::fromStdString(ValueArchive::encode(Value(kept)))))
        qCInfo(lcSettings) << "cannot keep the registered password hashes in" << m_path;
    return hash;
}

void DefaultSecretHashes::prepare(const Dictionary& defaults) const {
    for (std::string_view key : SettingsKeys::secretKeys) {
        const Value* value = defaults.find(key);
        // Keys absent from the defaults, or whose value has no text form, are skipped; the
        // returned hash is not needed here.
        if (const auto plain = value ? value->description() : std::nullopt)
            hashFor(key, *plain);
    }
}

// Whatever cannot be read counts as nothing kept: it only costs a new hash.
Dictionary DefaultSecretHashes::keptHashes() const {
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxFileSize)
        return {};
    auto stored = ValueArchive::decode(file.readAll().toStdString());
    if (!stored || !stored->isDictionary())
        return {};
    return std::move(stored->toDictionary());
}

} // namespace hallwise
