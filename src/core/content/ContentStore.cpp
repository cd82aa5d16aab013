/*
 * Stores named files in one folder, with sub-stores for the food menu and for web pages that share
 * the same codec. Each file operation first checks the name through checkedPath, which logs and
 * refuses names that could reach outside the folder. Writes create the folder when needed and go
 * through AtomicFile. Pictures are decoded and encoded with the codec, and convertPNGfile saves a
 * stored PNG again as a main-screen JPEG.
 */
#include "content/ContentStore.h"

#include "foundation/AtomicFile.h"
#include "foundation/OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcContent, "hallwise.content")

bool isControlCharacter(QChar c) {
    // Covers the C0 controls below 0x20, DEL, and the C1 range up to 0x9f.
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7f && u <= 0x9f);
}

} // namespace

ContentStore::ContentStore(QString documentsPath, const ImageCodec& codec)
    : m_folderPath(QDir::cleanPath(std::move(documentsPath)))
    , m_codec(&codec) {}

ContentStore ContentStore::foodMenuStore() const {
    return ContentStore(m_folderPath + QStringLiteral("/foodMenu"), *m_codec);
}

ContentStore ContentStore::webpagesStore() const {
    return ContentStore(m_folderPath + QStringLiteral("/webpages"), *m_codec);
}

bool ContentStore::createFolder() const {
    return OwnerOnly::makeFolder(m_folderPath);
}

bool ContentStore::isValidFileName(const QString& name) {
    // ".." anywhere in the name is refused, even inside "a..b", along with the bare ".".
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        // Both separators are refused, so a name can never reach a subfolder or a parent.
        if (c == u'/' || c == u'\\' || isControlCharacter(c))
            return false;
    }
    return true;
}

std::optional<QString> ContentStore::filePath(const QString& name) const {
    if (!isValidFileName(name))
        return std::nullopt;
    return m_folderPath + u'/' + name;
}

std::optional<QString> ContentStore::checkedPath(const QString& name, const char* operation) const {
    auto path = filePath(name);
    if (!path)
        qCWarning(lcContent) << operation << "refused the file name" << name;
    return path;
}

bool ContentStore::checkIfFileExists(const QString& name) const {
    const auto path = checkedPath(name, "checkIfFileExists");
    // A folder with that name counts as absent.
    return path && QFileInfo(*path).isFile();
}

std::optional<Image> ContentStore::returnRequestedImage(const QString& name) const {
    const auto bytes = readFile(name);
    if (!bytes)
        return std::nullopt;
    return m_codec->decode(*bytes);
}

bool ContentStore::saveRequestImage(const Image& image, const QString& name, ImageEncoding encoding) const {
    if (!checkedPath(name, "saveRequestImage"))
        return false;
    // JPEG is used only for MainScreenJpeg; any other encoding saves PNG.
    const auto bytes = encoding == ImageEncoding::MainScreenJpeg
                           ? m_codec->encodeJpeg(image, mainScreenJpegQuality)
                           : m_codec->encodePng(image);
    if (!bytes) {
        qCWarning(lcContent) << "saveRequestImage could not encode a picture for" << name;
        return false;
    }
    return writeFile(name, *bytes);
}

bool ContentStore::convertPNGfile(const QString& pngName, const QString& jpgName) const {
    const auto image = returnRequestedImage(pngName);
    if (!image || !saveRequestImage(*image, jpgName, ImageEncoding::MainScreenJpeg))
        return false;
    // Under one name the JPEG has just replaced the PNG; removing "the PNG" would lose the picture.
    if (pngName != jpgName)
        removeFile(pngName);
    return true;
}

bool ContentStore::writeFile(const QString& name, const QByteArray& bytes) const {
    const auto path = checkedPath(name, "writeFile");
    if (!path)
        return false;
    // The folder is created again before each write, so a folder removed since the last write does
    // not make the write fail.
    if (!createFolder() || !AtomicFile::write(*path, bytes)) {
        qCWarning(lcContent) << "could not write" << *path;
        return false;
    }
    return true;
}

std::optional<QByteArray> ContentStore::readFile(const QString& name) const {
    const auto path = checkedPath(name, "readFile");
    if (!path)
        return std::nullopt;
    QFile file(*path);
    // The isFile check makes a folder or a missing path read as nothing.
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // A read error gives nothing rather than partial bytes.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool ContentStore::removeFile(const QString& name) const {
    const auto path = checkedPath(name, "removeFile");
    // False both for a refused name and for a removal that failed.
    return path && QFile::remove(*path);
}

} // namespace hallwise
