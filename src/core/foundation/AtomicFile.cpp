#include "foundation/AtomicFile.h"

#include "foundation/OwnerOnly.h"

#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace hallwise {

bool AtomicFile::write(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // The temporary file's mode is the one the target gets; an earlier file's looser mode is not kept.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(OwnerOnly::filePermissions))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    // commit() flushes the data to disk before it renames the temporary file over the target.
    if (!file.commit())
        return false;
    syncDirectory(QFileInfo(path).absolutePath());
    return true;
}

// The rename only survives a power cut once the folder's entry is on disk too.
void AtomicFile::syncDirectory(const QString& directoryPath) {
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(directoryPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
#else
    Q_UNUSED(directoryPath);
#endif
}

} // namespace hallwise
