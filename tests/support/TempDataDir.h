#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace hallwise::test {

/// A fresh kiosk data folder for one test, removed with the object: the folder itself, its content store
/// folder "Documents" and its temporary folder "tmp" (both created).
class TempDataDir {
public:
    TempDataDir();

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString documentsPath() const { return filePath(QStringLiteral("Documents")); }
    QString temporaryPath() const { return filePath(QStringLiteral("tmp")); }
    /// The path of a file or folder given relative to the data folder.
    QString filePath(const QString& relativePath) const { return m_dir.filePath(relativePath); }

    /// Writes a file (relative to the data folder) directly, creating its folders; false on failure.
    bool writeFile(const QString& relativePath, const QByteArray& bytes) const;
    /// A file's bytes (relative to the data folder), empty when it cannot be read.
    QByteArray readFile(const QString& relativePath) const;

private:
    QTemporaryDir m_dir;
};

/// The permission bits of a file or folder (as 0600), or -1 when it does not exist.
int accessMode(const QString& path);

} // namespace hallwise::test
