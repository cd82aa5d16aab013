#pragma once

#include "CheckInStore.h"
#include "DiningOrderStore.h"
#include "PrintJobStore.h"
#include "ServiceOrderStore.h"
#include "SiteDatabase.h"
#include "foundation/Value.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace hallwise::services {

/// Seeds the simulator's sites: the demo hotel (main menu, settings, food menu and every picture they
/// name) on the first start, and on request a benchmark site whose main menu names many pictures.
class DemoSite {
public:
    static constexpr std::string_view siteName = "Zede-Dezur-001";
    static constexpr std::string_view benchSiteName = "Bench-Site";
    /// The update time of every seeded content kind (2026-01-01 00:00:00 UTC).
    static constexpr std::int64_t seedTime = 1767225600;

    /// Seeds the demo site when the database holds no site yet; false on a database failure.
    static bool seedIfEmpty(SiteDatabase& database);
    /// Seeds the demo hotel's day of service orders and its guests in house, counted back from `now`,
    /// when the store holds no order yet; false on a database failure.
    static bool seedServiceDayIfEmpty(ServiceOrderStore& store, std::int64_t now);
    /// Seeds the demo hotel's restaurants and evening of dining orders, counted back from `now`, when the
    /// store holds no restaurant yet; false on a database failure.
    static bool seedDiningIfEmpty(DiningOrderStore& store, std::int64_t now);
    /// Seeds the demo hotel's day of check-ins and group check-ins (`DemoCheckIns`), counted back from
    /// `now`, when the store holds none; false on a database failure.
    static bool seedCheckInsIfEmpty(CheckInStore& store, std::int64_t now);
    /// Seeds the remote print service's demo jobs when it holds none; false on a database failure.
    static bool seedPrintJobsIfEmpty(PrintJobStore& store, std::int64_t now);
    /// Stores the benchmark site's main menu naming `pictureCount` distinct ".png" pictures over the
    /// sub-entries of its eight items, and every picture it lacks.
    static bool seedBenchSite(SiteDatabase& database, int pictureCount);

    /// The downloaded settings of the demo site; the administrator password is made at random.
    static Value settings();
    static Value benchMainMenu(int pictureCount);
    /// The picture names that the content update downloads for these records: every Image and
    /// BackgroundImage, except the flags of the phone lists.
    static std::set<std::string> pictureNames(const Value& records);

private:
    static bool storeContent(SiteDatabase& database, std::string_view site, ContentKind kind,
                             const Value& records);
    static bool storePictures(SiteDatabase& database, std::string_view site, PictureArea area,
                              const std::set<std::string>& names);
};

} // namespace hallwise::services
