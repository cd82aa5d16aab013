#pragma once

#include "content/Image.h"
#include "content/ImageCodec.h"
#include "content/ImageEncoding.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace hallwise {

/// The pictures and files of one folder of the kiosk's documents folder, addressed by plain file names.
/// Names that could leave the folder or carry control characters are refused. Every write is atomic and
/// durable; failures are reported only through results. Safe to use from several threads on different files.
class ContentStore {
public:
    /// A store over the documents folder; the codec must outlive the store and every sub-store.
    ContentStore(QString documentsPath, const ImageCodec& codec);

    /// The folder this store reads and writes.
    const QString& folderPath() const { return m_folderPath; }
    /// The codec its pictures are read and written with; screens encode pictures they hold in memory with it.
    const ImageCodec& codec() const { return *m_codec; }
    /// The sub-folder "foodMenu" of the dining and bar screens' built-in pictures.
    ContentStore foodMenuStore() const;
    /// The sub-folder "webpages", the cache of content pages; the kiosk only reads it.
    ContentStore webpagesStore() const;
    /// Creates this store's folder when it does not exist; false when that fails.
    bool createFolder() const;

    /// True when the name is a plain file name that may be used in the store.
    static bool isValidFileName(const QString& name);
    /// The full path of the name; nothing for a refused name.
    std::optional<QString> filePath(const QString& name) const;

    /// True when a file (not a folder) of that name exists.
    bool checkIfFileExists(const QString& name) const;
    /// The picture in that file; nothing when the file is missing or holds no picture.
    std::optional<Image> returnRequestedImage(const QString& name) const;
    /// Encodes the picture (whatever the name's extension says) and replaces the file; false for a null
    /// picture, a refused name or a failed write.
    bool saveRequestImage(const Image& image, const QString& name, ImageEncoding encoding) const;
    /// Re-saves the PNG file's picture under the JPEG name as ImageEncoding::MainScreenJpeg, then removes
    /// the PNG file (a failed removal is ignored). False, and the PNG file kept, when no JPEG was written.
    bool convertPNGfile(const QString& pngName, const QString& jpgName) const;

    /// Replaces the file with the bytes as they are.
    bool writeFile(const QString& name, const QByteArray& bytes) const;
    /// The file's bytes; nothing when it is missing or cannot be read.
    std::optional<QByteArray> readFile(const QString& name) const;
    /// Removes the file; false when it could not be removed or did not exist.
    bool removeFile(const QString& name) const;

private:
    std::optional<QString> checkedPath(const QString& name, const char* operation) const;

    QString m_folderPath;
    const ImageCodec* m_codec;
};

} // namespace hallwise
