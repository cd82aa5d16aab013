#pragma once

#include "foundation/Value.h"

#include <QString>

#include <cstdint>

namespace hallwise {

/// The settings store's file in a data folder: a header and a checksum around a ValueArchive of the
/// persistent dictionary. Replaced atomically and durably; a corrupt or unreadable file is set aside
/// (kept for inspection) and reads as empty. Callers hold the folder's FileLock around load and save.
class SettingsFile {
public:
    static constexpr const char* fileName = "settings.store";
    static constexpr const char* lockFileName = "settings.lock";
    /// Larger files are not ours to load; larger dictionaries are not saved.
    static constexpr std::int64_t maxFileSize = 64 * 1024 * 1024;

    explicit SettingsFile(const QString& folder);

    QString path() const { return m_path; }
    QString lockPath() const { return m_lockPath; }

    /// Whether the file on disk is another one than the one last loaded or saved.
    bool changedOnDisk() const;
    /// The stored dictionary; empty when the file is missing or was set aside.
    Dictionary load();
    bool save(const Dictionary& values);

    /// The file's bytes for a dictionary, and the dictionary of a file's bytes (nothing when corrupt).
    static std::string serialize(const Dictionary& values);
    static std::optional<Dictionary> deserialize(std::string_view bytes);

private:
    // Identity of the file as last seen; a rename over it gives a new inode and new times.
    struct Stamp {
        bool exists = false;
        std::uint64_t device = 0, inode = 0;
        std::int64_t size = 0, modifiedNs = 0, changedNs = 0;
        bool operator==(const Stamp&) const = default;
    };

    Stamp currentStamp() const;
    void setAside(const char* reason);

    QString m_path;
    QString m_lockPath;
    Stamp m_seen;
};

} // namespace hallwise
