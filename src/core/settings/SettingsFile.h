#pragma once

#include "foundation/Value.h"
#include "foundation/ValueArchive.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hallwise {

/// The settings store's file in a data folder: a header and a checksum around a ValueArchive of the
/// persistent dictionary. Replaced atomically and durably, readable by its owner only. A damaged file
/// (bad header, checksum or archive) is set aside (kept for inspection) and reads as empty; a file that
/// cannot be opened or read is left alone. Callers hold the folder's FileLock around load and save.
class SettingsFile {
public:
    static constexpr const char* fileName = "settings.store";
    static constexpr const char* lockFileName = "settings.lock";
    /// Larger files are not ours to load; larger dictionaries are not saved.
    static constexpr std::int64_t maxFileSize = 64 * 1024 * 1024;
    /// Deepest nesting of a stored value: the file's dictionary holds it, one level above.
    static constexpr int maxValueDepth = ValueArchive::maxDepth - 1;

    explicit SettingsFile(const QString& folder);

    QString path() const { return m_path; }
    QString lockPath() const { return m_lockPath; }

    /// Whether the file on disk is another one than the one last loaded or saved.
    bool changedOnDisk() const;
    /// The stored dictionary; empty when the file is missing or damaged (then set aside). Nothing when
    /// it could not be opened or read (too many open files, a folder in its place, an I/O error): the
    /// file may hold values, so nothing may be written over it on the strength of this read.
    std::optional<Dictionary> load();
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
    std::optional<Dictionary> unreadable(const char* reason) const;

    QString m_path;
    QString m_lockPath;
    Stamp m_seen;
};

} // namespace hallwise
