/*
 * Runs the three update checks synchronously through ContentUpdater::runChecks and records what is
 * newer and what went unanswered. Only then does it hand the outcome to the updater and block in
 * waitForDownloads, reusing the updater's apply, download and completion path.
 */
#include "menu/ContentSync.h"

#include "menu/ContentRecords.h"

namespace hallwise {

ContentSync::ContentSync(ContentUpdater& updater, const AutoData& autoData,
                         const ApplicationIdentity& identity)
    : m_updater(updater)
    , m_autoData(autoData)
    , m_identity(identity) {}

ContentSync::Report ContentSync::run(bool apply) {
    Report report;
    ContentUpdater::CheckOutcome outcome = ContentUpdater::runChecks(m_autoData, m_identity);
    report.unanswered = outcome.unanswered;
    report.neverDownloaded = !m_updater.starterImageExists();
    for (ContentKind kind : allContentKinds) {
        if (const auto& record = outcome.record(kind))
            report.newer.push_back({kind, ContentRecords::updateTime(*record).value_or(0)});
    }
    // Returns before touching the updater when nothing is newer, or when the device has downloaded
    // before and apply is false.
    if (!outcome.anyNewer() || !(report.neverDownloaded || apply))
        return report;
    m_updater.setPending(std::move(outcome));
    // Called directly, which skips firstDownload's busy view and delay; waitForDownloads then
    // completes the update on this thread.
    m_updater.updateData2System();
    m_updater.waitForDownloads();
    report.updateRan = true;
    report.update = m_updater.lastSummary();
    return report;
}

} // namespace hallwise
