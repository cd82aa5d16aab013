#pragma once

#include <QString>

namespace hallwise {

/// An exclusive advisory lock (flock) on a lock file, held while the object lives. Serialises
/// read-modify-write cycles of several processes (the kiosk and hallwise-admin) on one data folder.
class FileLock {
public:
    /// Creates the lock file if needed and blocks until the lock is held.
    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    /// False when the lock file could not be opened or locked (e.g. a read-only folder).
    bool isLocked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

} // namespace hallwise
