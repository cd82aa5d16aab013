#pragma once

namespace hallwise {

/// The kiosk's own e-mail address: offered when a guest's record has none, and sent with the reports of
/// failed check-outs.
inline constexpr const char* deviceEmailAddress = "frontdesk@hallwise.example";

} // namespace hallwise
