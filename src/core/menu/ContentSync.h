#pragma once

#include "menu/ContentKind.h"
#include "menu/ContentUpdater.h"

#include <cstdint>
#include <vector>

namespace hallwise {

class AutoData;
class ApplicationIdentity;

/// A content update without a screen, for installers: runs the three checks on the calling (main)
/// thread and, on a device that never downloaded or when asked to, applies the newer content and waits
/// until every picture is fetched.
class ContentSync {
public:
    struct Found {
        ContentKind kind;
        std::int32_t updateTime;
    };

    struct Report {
        /// The kinds newer on the server than on the device, with the server's update times.
        std::vector<Found> newer;
        /// The kinds whose check got no answer.
        std::vector<ContentKind> unanswered;
        bool neverDownloaded = false;
        bool updateRan = false;
        ContentUpdater::UpdateSummary update;

        /// A check or a picture request got no answer at all.
        bool hostUnreachable() const { return !unanswered.empty() || update.picturesUnanswered > 0; }
    };

    ContentSync(ContentUpdater& updater, const AutoData& autoData, const ApplicationIdentity& identity);

    /// Checks, and updates when the device never downloaded or `apply` is set.
    Report run(bool apply);

private:
    ContentUpdater& m_updater;
    const AutoData& m_autoData;
    const ApplicationIdentity& m_identity;
};

} // namespace hallwise
