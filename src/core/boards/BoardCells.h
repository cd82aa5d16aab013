#pragma once

#include <QString>

namespace hallwise {

/// What the cells of the boards whose records carry a numeric status (dining orders, check-ins) show: times
/// and the status icon.
class BoardCells {
public:
    static constexpr int statusNew = 0;
    static constexpr int statusDone = 2;

    /// Seconds since 1970 (as text) in local time, "MM-dd-yyyy HH:mm:ss"; empty for an empty text.
    static QString dateString(const QString& seconds);
    /// The picture of a status: 0 new, 2 done, 1 and 3 processing; none for any other.
    static QString statusIcon(int status);
    /// Whether the update time shows beside the icon: not for a new record.
    static bool updateTimeShown(int status) { return status != statusNew; }
};

} // namespace hallwise
