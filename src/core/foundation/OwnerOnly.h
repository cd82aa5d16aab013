#pragma once

#include <QFileDevice>
#include <QString>

namespace hallwise {

/// The kiosk's data is its own user's alone: folders 0700, files 0600. Settings, passwords' hashes, the
/// device identifier and guests' print files must not be readable by other users of the machine.
class OwnerOnly {
public:
    static constexpr QFileDevice::Permissions filePermissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    static constexpr QFileDevice::Permissions folderPermissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

    /// Creates the folder (and any missing parent) with owner-only access, or restricts an existing one.
    /// False when the folder does not exist afterwards; a mode that cannot be changed is only logged.
    static bool makeFolder(const QString& path);
};

} // namespace hallwise
