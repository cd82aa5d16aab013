#include "foundation/FileLock.h"

#include "settings/SettingsLog.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hallwise {

FileLock::FileLock(const QString& path) {
    // A descriptor of our own per lock: flock locks belong to the open file description, so sharing one
    // (across threads or a fork) would share the lock too.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        qCWarning(lcSettings) << "cannot open lock file" << path << std::strerror(errno);
        return;
    }
    ::fchmod(fd, S_IRUSR | S_IWUSR); // a lock file left by an earlier version may be readable by all
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        qCWarning(lcSettings) << "cannot lock" << path << std::strerror(errno);
        ::close(fd);
        return;
    }
    m_fd = fd;
}

FileLock::~FileLock() {
    if (m_fd >= 0)
        ::close(m_fd); // closing the last descriptor releases the lock
}

} // namespace hallwise
