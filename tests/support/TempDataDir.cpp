/*
 * Wraps a QTemporaryDir as a kiosk data folder with Documents and tmp created at once. Files are
 * written and read relative to that folder.
 */
#include "TempDataDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace hallwise::test {

TempDataDir::TempDataDir() {
    // These checks are non-fatal, so a test can still look at isValid itself.
    EXPECT_TRUE(m_dir.isValid()) << m_dir.errorString().toStdString();
    EXPECT_TRUE(QDir().mkpath(documentsPath()));
    EXPECT_TRUE(QDir().mkpath(temporaryPath()));
}

bool TempDataDir::writeFile(const QString& relativePath, const QByteArray& bytes) const {
    const QString path = filePath(relativePath);
    QFile file(path);
    // Parent folders are made first; a short write counts as failure.
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size();
}

QByteArray TempDataDir::readFile(const QString& relativePath) const {
    QFile file(filePath(relativePath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int accessMode(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    // lstat reports a link's own mode. The mask keeps permission and special bits, so 0100600
    // becomes 0600.
    return int(st.st_mode & 07777);
}

} // namespace hallwise::test
