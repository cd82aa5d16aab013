#pragma once

#include "foundation/Value.h"
#include "menu/ContentKind.h"
#include "net/TransportFailure.h"

#include <optional>
#include <string>
#include <string_view>

namespace hallwise {

class ApplicationIdentity;
class ServerConnection;

/// The client of the content synchronisation endpoints on the check-out host: asks whether newer content
/// exists for each kind, and uploads content. Stateless; safe from any thread when its connection is.
class AutoData {
public:
    /// A check's outcome: the update check record, and the transport failure when no answer came at all.
    struct CheckResult {
        std::optional<Dictionary> record;
        std::optional<TransportFailure> failure;
    };

    AutoData(const ServerConnection& connection, const ApplicationIdentity& identity);

    /// The update check record: the first element of the answer's JSON array when it is a dictionary;
    /// nothing when the request failed, the answer is no JSON array, or the array is empty.
    std::optional<Dictionary> checkMainMenuData() const { return check(ContentKind::MainMenu).record; }
    std::optional<Dictionary> checkSettingsData() const { return check(ContentKind::Settings).record; }
    std::optional<Dictionary> checkFoodMenuData() const { return check(ContentKind::FoodMenu).record; }
    CheckResult check(ContentKind kind) const;

    /// Uploads the content as JSON text; the integer value of the answer text, 0 when the request failed or
    /// the value has no JSON text.
    int submitMainMenuData(const Value& content) const { return submit(ContentKind::MainMenu, content); }
    int submitSettingsData(const Value& content) const { return submit(ContentKind::Settings, content); }
    int submitFoodMenuData(const Value& content) const { return submit(ContentKind::FoodMenu, content); }
    int submit(ContentKind kind, const Value& content) const;

private:
    std::string updateTimeString(ContentKind kind) const;
    std::string menuName() const;

    const ServerConnection& m_connection;
    const ApplicationIdentity& m_identity;
};

} // namespace hallwise
