#pragma once

#include <QByteArray>
#include <QString>

namespace hallwise {

/// Whole-file writes that either replace the file completely or leave it as it was, and that are on
/// disk (data and directory entry) when they return true. Files are written readable by their owner only.
class AtomicFile {
public:
    /// Writes the bytes to a temporary file beside the target, flushes it to disk and renames it over the
    /// target; the folder must exist.
    static bool write(const QString& path, const QByteArray& bytes);

private:
    static void syncDirectory(const QString& directoryPath);
};

} // namespace hallwise
