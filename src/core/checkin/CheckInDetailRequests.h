#pragma once

#include "forms/FormField.h"
#include "runtime/Lifetime.h"
#include "screens/ScreenRequests.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hallwise {

struct Endpoint;
struct ScreenContext;

/// The exchanges of a check-in detail with the check-in host: every page lies under the site directory
/// (`SiteDirectory`: nothing is sent while it is no plain path segment) and is sent the device identifier and
/// the check-in's id. Marks and pictures go in the background; a change shows its outcome in the detail's
/// alert. Answers about an earlier check-in are dropped. Every exchange takes the board's lane, so that the
/// board's next poll follows them.
class CheckInDetailRequests {
public:
    /// Which answers of a change page mean it was taken.
    enum class Acceptance {
        /// Any answer but "0" (the guests' check-in pages).
        AnythingButZero,
        /// "1" only (the group pages).
        ExactlyOne,
    };

    static constexpr std::chrono::milliseconds closeDelay{500};
    static inline const QString alertTitle = QStringLiteral("Portiva message");
    static inline const QString networkError =
        QStringLiteral("There was a network error\n\nPlease try again.");
    static inline const QString recordingError =
        QStringLiteral("There was an error recording your response.\n\nPlease try again.");
    static inline const QString received = QStringLiteral("Thank You, update received successfully!");

    /// `lane`: the board's (a lane of its own when none is given).
    explicit CheckInDetailRequests(ScreenContext& context, std::shared_ptr<RequestLane> lane = nullptr);

    /// The check-in the pages are about (its `Date_Time`); answers about the earlier one are dropped.
    void setId(const QString& id);
    const QString& id() const { return m_id; }

    /// Posts the in-progress mark; its answer is not used.
    void mark(const Endpoint& page);
    /// Posts the mark's withdrawal (edit cancelled); it goes out even when the detail closes before its
    /// turn. Its answer is not used.
    void withdrawMark(const Endpoint& page);
    /// Fetches a picture; `onFetched` gets the answer's bytes. A failed fetch hands back nothing.
    void fetchPicture(const Endpoint& page, std::vector<FormField> extraFields,
                      std::function<void(QByteArray bytes)> onFetched);
    /// Sends a change behind the busy view, shows its outcome, then tells `onAnswered` whether it was taken.
    void sendChange(const Endpoint& page, std::vector<FormField> extraFields, Acceptance acceptance,
                    std::function<void(bool taken)> onAnswered);
    /// The detail has closed: answers and alert answers still to come are dropped.
    void close();

private:
    void postMark(const Endpoint& page, bool sentAfterClose);
    /// The device under the page's name for it, the check-in's id, then the extra fields.
    std::vector<FormField> fields(const Endpoint& page, std::vector<FormField> extraFields) const;

    ScreenContext& m_context;
    ScreenRequests m_requests;
    QString m_id;
};

} // namespace hallwise
