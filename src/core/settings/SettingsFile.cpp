/*
 * Stores the settings dictionary in one file. serialize puts a fixed header and the SHA-256 of the
 * archive ahead of the ValueArchive bytes, and deserialize checks all three before handing back a
 * dictionary. load and save record a stat stamp of the file they handled in m_seen, which
 * changedOnDisk compares with a fresh stat to notice another writer. load tells apart a missing
 * file (empty dictionary), one it cannot open or read (nothing, left untouched) and a damaged or
 * oversized one (renamed aside, empty dictionary).
 */
#include "settings/SettingsFile.h"

#include "foundation/AtomicFile.h"
#include "foundation/ValueArchive.h"
#include "settings/SettingsLog.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hallwise {

namespace {

constexpr std::string_view header{"HWSS\x01", 5};
constexpr std::size_t checksumSize = 32; // SHA-256

std::string checksum(std::string_view data) {
    const QByteArray sum = QCryptographicHash::hash(QByteArrayView(data.data(), qsizetype(data.size())),
                                                    QCryptographicHash::Sha256);
    return sum.toStdString();
}

std::int64_t nanoseconds(const timespec& t) {
    // Joins seconds and nanoseconds into one count, so stamps compare as plain integers.
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Reads a whole file of the given size; nothing (with errno set) on failure.
std::optional<std::string> readAll(int fd, std::int64_t size) {
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Reaching end of file before size bytes means the file shrank after fstat; EIO gives
            // the caller an errno to report.
            errno = n == 0 ? EIO : errno; // shorter than it said: changed under us
            return std::nullopt;
        }
        done += static_cast<std::size_t>(n);
    }
    return bytes;
}

} // namespace

SettingsFile::SettingsFile(const QString& folder)
    : m_path(QDir(folder).filePath(fileName))
    , m_lockPath(QDir(folder).filePath(lockFileName)) {}

SettingsFile::Stamp SettingsFile::currentStamp() const {
    struct stat st {};
    if (::stat(QFile::encodeName(m_path).constData(), &st) != 0)
        return Stamp{};
    // A failed stat, including one for a missing file, gives the empty stamp with exists false.
    return Stamp{true, st.st_dev, st.st_ino, st.st_size, nanoseconds(st.st_mtim), nanoseconds(st.st_ctim)};
}

bool SettingsFile::changedOnDisk() const {
    return currentStamp() != m_seen;
}

std::optional<Dictionary> SettingsFile::load() {
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            // Clearing the stamp makes a file created later by another process count as changed.
            m_seen = Stamp{};
            return Dictionary{};
        }
        return unreadable(std::strerror(errno));
    }
    struct stat st {};
    std::optional<std::string> bytes;
    const char* readProblem = nullptr;
    if (::fstat(fd, &st) != 0)
        readProblem = std::strerror(errno);
    else if (!S_ISREG(st.st_mode))
        readProblem = "not a regular file";
    else if (st.st_size <= maxFileSize && !(bytes = readAll(fd, st.st_size)))
        readProblem = std::strerror(errno);
    ::close(fd);
    if (readProblem)
        return unreadable(readProblem);
    if (!bytes) {
        setAside("larger than any settings file");
        return Dictionary{};
    }
    // An empty file also lands here: it is shorter than header plus checksum, so it is set aside.
    auto values = deserialize(*bytes);
    if (!values) {
        setAside("not a valid settings file");
        return Dictionary{};
    }
    // The stamp comes from the fstat of the descriptor just read, so it describes exactly the
    // bytes that were loaded.
    m_seen = Stamp{true, st.st_dev, st.st_ino, st.st_size, nanoseconds(st.st_mtim), nanoseconds(st.st_ctim)};
    return values;
}

std::optional<Dictionary> SettingsFile::unreadable(const char* reason) const {
    qCWarning(lcSettings) << "cannot read the settings file" << m_path << "(" << reason
                          << "); it is left as it is and nothing is written over it";
    return std::nullopt;
}

bool SettingsFile::save(const Dictionary& values) {
    const std::string bytes = serialize(values);
    // The same limit load applies, so any saved file passes load's size check.
    if (static_cast<std::int64_t>(bytes.size()) > maxFileSize) {
        qCWarning(lcSettings) << "settings too large to store:" << bytes.size() << "bytes";
        return false;
    }
    if (!AtomicFile::write(m_path, QByteArray::fromStdString(bytes))) {
        qCWarning(lcSettings) << "cannot write" << m_path;
        return false;
    }
    // Restamping after the write keeps this process's own save from looking like an outside
    // change.
    m_seen = currentStamp();
    return true;
}

std::string SettingsFile::serialize(const Dictionary& values) {
    const std::string archive = ValueArchive::encode(Value(values));
    return std::string(header) + checksum(archive) + archive;
}

std::optional<Dictionary> SettingsFile::deserialize(std::string_view bytes) {
    // Needs at least 5 + 32 = 37 bytes for the header and checksum before the archive starts.
    if (!bytes.starts_with(header) || bytes.size() < header.size() + checksumSize)
        return std::nullopt;
    const std::string_view sum = bytes.substr(header.size(), checksumSize);
    const std::string_view archive = bytes.substr(header.size() + checksumSize);
    if (sum != checksum(archive))
        return std::nullopt;
    auto value = ValueArchive::decode(archive);
    if (!value || !value->isDictionary())
        return std::nullopt;
    return std::move(value->toDictionary());
}

void SettingsFile::setAside(const char* reason) {
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmsszzz"));
    QString target = m_path + QStringLiteral(".corrupt-") + stamp;
    // A second damaged file set aside in the same millisecond gets -2, then -3 and so on.
    for (int n = 2; QFile::exists(target); ++n)
        target = m_path + QStringLiteral(".corrupt-") + stamp + QLatin1Char('-') + QString::number(n);
    if (::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(target).constData()) == 0)
        qCWarning(lcSettings) << "settings file" << m_path << "is damaged (" << reason << "); kept as"
                              << target << "and starting from the defaults";
    else
        qCWarning(lcSettings) << "settings file" << m_path << "is damaged (" << reason
                              << ") and cannot be set aside:" << std::strerror(errno)
                              << "; starting from the defaults";
    // After a rename the file is missing and the stamp empty; if the rename failed, the damaged
    // file's stamp is kept so changedOnDisk does not keep reporting it.
    m_seen = currentStamp();
}

} // namespace hallwise
