/*
 * Creates a folder and any missing parents with access for the owning user only, or tightens an
 * existing folder. A folder that does not exist afterwards fails the call, while a permission
 * change that fails is only logged.
 */
#include "foundation/OwnerOnly.h"

#include "settings/SettingsLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace hallwise {

namespace {

constexpr QFileDevice::Permissions othersAccess = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                  QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                  QFileDevice::WriteOther | QFileDevice::ExeOther;

bool restrict(const QString& folder) {
    const QFileDevice::Permissions current = QFile::permissions(folder);
    // The change is skipped when no group or other bits are set and the owner already has read,
    // write and execute.
    if (!(current & othersAccess) && (current & OwnerOnly::folderPermissions) == OwnerOnly::folderPermissions)
        return true;
    return QFile::setPermissions(folder, OwnerOnly::folderPermissions);
}

} // namespace

bool OwnerOnly::makeFolder(const QString& path) {
    const QString folder = QDir::cleanPath(QDir(path).absolutePath());
    const QFileInfo info(folder);
    if (!info.exists()) {
        const QString parent = info.absolutePath();
        // Missing parents are made through this same function, so they are owner-only too. The
        // check that parent differs from folder stops the recursion at the root.
        if (parent != folder && !QFileInfo(parent).isDir() && !makeFolder(parent))
            return false;
        // The result is not checked; the isDir test below decides, and it also accepts a folder
        // made meanwhile by another process.
        QDir().mkdir(folder, folderPermissions);
    }
    if (!QFileInfo(folder).isDir())
        return false;
    if (!restrict(folder))
        qCWarning(lcSettings) << "cannot make the folder" << folder << "private to its owner";
    return true;
}

} // namespace hallwise
