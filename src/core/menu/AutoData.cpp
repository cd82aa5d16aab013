/*
 * Talks to the content synchronisation endpoints for each content kind. check posts the device
 * identity, the stored update time and the menu name to the kind's check endpoint and reduces the
 * answer to its first record. submit turns a value into JSON text and posts it with the same
 * identity fields to the kind's upload endpoint. Both methods pick their endpoint pair through
 * endpoints() and read the identity afresh on each call, so the class keeps no state beyond its
 * two references.
 */
#include "menu/AutoData.h"

#include "foundation/TextConversion.h"
#include "menu/MenuLog.h"
#include "net/Endpoints.h"
#include "net/IdentityFields.h"
#include "net/ServerConnection.h"
#include "settings/ApplicationIdentity.h"
#include "json/JsonConvenience.h"

namespace hallwise {

namespace {

// The update check and the upload of one kind of content.
struct KindEndpoints {
    const Endpoint& check;
    const Endpoint& submit;
};

// FoodMenu breaks out of the switch, so a kind value outside the three enumerators also gets the
// food menu pair, and every path returns without a default label.
constexpr KindEndpoints endpoints(ContentKind kind) {
    switch (kind) {
    case ContentKind::MainMenu:
        return {Endpoints::mainMenuCheck, Endpoints::mainMenuInput};
    case ContentKind::Settings:
        return {Endpoints::settingsCheck, Endpoints::settingsInput};
    case ContentKind::FoodMenu:
        break;
    }
    return {Endpoints::foodMenuCheck, Endpoints::foodMenuInput};
}

// Parses the answer as JSON and keeps only the first element. An answer of
// `[{"UpdateTime":5},{...}]` yields the first dictionary, while `{}`, `[]`, `[3]` or text that is
// not JSON yield nothing.
std::optional<Dictionary> firstRecord(const std::string& answer) {
    const auto value = JSONValue(answer);
    const Array* array = value ? value->asArray() : nullptr;
    if (!array || array->empty() || !array->front().isDictionary())
        return std::nullopt;
    return array->front().toDictionary();
}

} // namespace

AutoData::AutoData(const ServerConnection& connection, const ApplicationIdentity& identity)
    : m_connection(connection)
    , m_identity(identity) {}

std::string AutoData::updateTimeString(ContentKind kind) const {
    switch (kind) {
    case ContentKind::MainMenu:
        return m_identity.getMainMenuUpdateTimeString();
    case ContentKind::Settings:
        return m_identity.getSettingsUpdateTimeString();
    case ContentKind::FoodMenu:
        return m_identity.getFoodMenuUpdateTimeString();
    }
    // Reached only for a kind value outside the three enumerators; the server then receives "0" as
    // the update time.
    return "0";
}

std::string AutoData::menuName() const {
    // An identity without a menu name still sends the MenuName field, with empty text.
    return m_identity.getMenuName().value_or(std::string());
}

AutoData::CheckResult AutoData::check(ContentKind kind) const {
    // Both the device field and the request below are built from the same check endpoint of the
    // kind.
    const std::vector<FormField> fields = {
        IdentityFields::device(endpoints(kind).check, m_identity.getDeviceID()),
        FormField::text("UpdateTime", updateTimeString(kind)),
        FormField::text("MenuName", menuName()),
    };
    const auto answer = m_connection.post(endpoints(kind).check, fields);
    // Only a transport failure fills failure. An answer that arrived but holds no record comes
    // back with neither a record nor a failure, and runChecks does not count that kind as
    // unanswered.
    if (!answer)
        return {std::nullopt, answer.failure()};
    auto record = firstRecord(answer.value());
    if (!record)
        qCInfo(lcMenu).noquote() << "no update check record for the" << contentKindName(kind).data();
    return {std::move(record), std::nullopt};
}

int AutoData::submit(ContentKind kind, const Value& content) const {
    // Arrays and dictionaries go through JSONRepresentation and any other value through
    // JSONFragment; either yields nothing when the value has no JSON text.
    const auto text =
        content.isArray() || content.isDictionary() ? JSONRepresentation(content) : JSONFragment(content);
    if (!text) {
        qCWarning(lcMenu).noquote() << "the" << contentKindName(kind).data() << "content has no JSON text";
        // A failed request also returns 0, so callers cannot tell the two cases apart from the
        // result.
        return 0;
    }
    const std::vector<FormField> fields = {
        IdentityFields::device(endpoints(kind).submit, m_identity.getDeviceID()),
        FormField::text("content", *text),
        FormField::text("MenuName", menuName()),
    };
    const auto answer = m_connection.post(endpoints(kind).submit, fields);
    // When an answer arrives, its text is converted by TextConversion::intValue, and that value is
    // returned even when it is 0.
    return answer ? TextConversion::intValue(answer.value()) : 0;
}

} // namespace hallwise
