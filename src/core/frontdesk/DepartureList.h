#pragma once

#include "foundation/Value.h"
#include "frontdesk/DepartureSearch.h"
#include "runtime/Lifetime.h"

#include <QObject>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace hallwise {

class SettingsStore;
class Timer;
struct ScreenContext;

/// The guests due to depart, as the front desk's search finds them. A site on the demo list
/// (`BuiltInDepartures` "1", the default) holds the 50 built-in guests, filled once at opening. A site with
/// a property server ("0") holds the list stored under `GDList`, refreshed from the server when the screen
/// opens and every 15 s while it is open: each refresh merges the changes since the newest stamp held,
/// drops past departures and stores the list, all on a background thread, and the next refresh is armed
/// once its answer has been handled. A failed or empty refresh changes nothing; an element that is no
/// departure record is skipped, and the next refresh asks past its stamp.
class DepartureList : public QObject {
    Q_OBJECT

public:
    static constexpr std::string_view storedKey{"GDList"};
    static constexpr std::chrono::seconds refreshInterval{15};

    explicit DepartureList(ScreenContext& context, QObject* parent = nullptr);
    ~DepartureList() override;

    /// Fills the list as the site's setting says.
    void open();
    /// Stops refreshing; a refresh still out is not taken.
    void close();
    /// While the check-out board shows: no refresh is armed (one still out is taken); resume() refreshes
    /// again at once.
    void suspend();
    void resume();

    /// The list of the built-in guests, departing today.
    void loadGDList();
    /// One refresh from the property server.
    void loadGDListWithOperation();

    /// The list (in its search order) and its search.
    const std::shared_ptr<const DepartureSearch>& search() const { return m_search; }
    bool builtIn() const;
    /// A refresh is out.
    bool refreshing() const { return m_refreshing; }

signals:
    void listChanged();

private:
    struct Refresh;
    struct Refreshed;

    /// The refresh's work, off the main thread: the stored list pruned, the request for the changes since
    /// its newest stamp (or a skipped record's newer one), the merge, the store; the list it ends with.
    static Refreshed refreshed(const Refresh& refresh);
    static void store(SettingsStore& settings, const Array& list);
    std::string today() const;
    void setList(std::shared_ptr<const DepartureSearch> search);
    void armRefresh();

    ScreenContext& m_context;
    Lifetime m_lifetime;
    std::shared_ptr<const DepartureSearch> m_search;
    std::unique_ptr<Timer> m_timerGDList;
    std::int64_t m_skippedStamp = 0;
    bool m_open = false;
    bool m_refreshing = false;
    bool m_suspended = false;
};

} // namespace hallwise
