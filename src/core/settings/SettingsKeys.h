#pragma once

#include <array>
#include <string_view>

namespace hallwise {

/// Names of the settings keys shared by the shell, the main screen, the content update, the content pages
/// and the portal (keys owned by one screen live with that screen; host role keys: net/HostRole.h).
struct SettingsKeys {
    static constexpr std::string_view MenuName{"MenuName"};
    static constexpr std::string_view MainMenuUpdateTime{"MainMenuUpdateTime"};
    static constexpr std::string_view SettingsUpdateTime{"SettingsUpdateTime"};
    static constexpr std::string_view FoodMenuUpdateTime{"FoodMenuUpdateTime"};
    static constexpr std::string_view arrayNavMenu{"arrayNavMenu"};
    static constexpr std::string_view arrayAllFoods{"arrayAllFoods"};
    static constexpr std::string_view arrayBarFoods{"arrayBarFoods"};
    static constexpr std::string_view arrayMiniBarFoods{"arrayMiniBarFoods"};
    static constexpr std::string_view HouseKeepingEmail{"HouseKeepingEmail"};
    static constexpr std::string_view BellDeskEmail{"BellDeskEmail"};
    static constexpr std::string_view CheckoutHotelName{"CheckoutHotelName"};
    static constexpr std::string_view Portal1{"Portal1"};
    static constexpr std::string_view Portal2{"Portal2"};
    static constexpr std::string_view Portal3{"Portal3"};
    static constexpr std::string_view Portal4{"Portal4"};
    static constexpr std::string_view Portal5{"Portal5"};
    static constexpr std::string_view Portal6{"Portal6"};
    static constexpr std::string_view ConciergePassword{"ConciergePassword"};
    static constexpr std::string_view AdminPassword{"AdminPassword"};
    /// The master password, a setting whose default comes from the settings bundle.
    static constexpr std::string_view MasterPassword{"MasterPassword"};
    static constexpr std::string_view RevealPassword{"RevealPassword"};
    static constexpr std::string_view EnablrIvodovoziPassword{"EnablrIvodovoziPassword"};
    static constexpr std::string_view BackgroundImage{"BackgroundImage"};
    static constexpr std::string_view HotelTitle{"HotelTitle"};
    static constexpr std::string_view DelayedDisplay{"DelayedDisplay"};
    static constexpr std::string_view MainTopTitle{"MainTopTitle"};
    static constexpr std::string_view DiningTopTitle{"DiningTopTitle"};
    static constexpr std::string_view BarTopTitle{"BarTopTitle"};
    static constexpr std::string_view MiniBarTopTitle{"MiniBarTopTitle"};
    static constexpr std::string_view useCachedWebPages{"useCachedWebPages"};
    /// Device-local, from the settings bundle only.
    static constexpr std::string_view DocuvaneLocale{"DocuvaneLocale"};
    /// "1" (the bundle's default): the front desk's departure search runs over its 50 built-in demo guests;
    /// "0": over the departures of the property server, refreshed while the screen is open.
    static constexpr std::string_view BuiltInDepartures{"BuiltInDepartures"};
    /// "1": the check-out board answers new check-out and room bill requests itself with made-up charges,
    /// standing in for the property system in a demonstration (the simulator's site turns it on); "0" (the
    /// default): the hotel's property system answers them, and no guest is mailed invented charges.
    static constexpr std::string_view CheckOutAutoAnswer{"CheckOutAutoAnswer"};
    /// The wrong passwords in a row at the logo button and the wait they impose (PasswordThrottle).
    static constexpr std::string_view StaffPasswordThrottle{"StaffPasswordThrottle"};
    /// Likewise at the front desk's staff password gate.
    static constexpr std::string_view FrontDeskPasswordThrottle{"FrontDeskPasswordThrottle"};

    /// Minutes without a touch after which a level opened by a staff password returns the kiosk to its
    /// start state ("10" when absent or not a number; "0": never).
    static constexpr std::string_view StaffIdleLogout{"StaffIdleLogout"};

    /// Keys whose values are staff passwords: stored only as hashes, never logged.
    static constexpr std::array<std::string_view, 3> secretKeys{ConciergePassword, AdminPassword,
                                                                MasterPassword};
};

} // namespace hallwise
