#include "frontdesk/StaffPasswordGate.h"

#include "foundation/ApplicationIdentity.h"
#include "foundation/JsonConvenience.h"
#include "foundation/PasswordHash.h"
#include "foundation/SettingsStore.h"
#include "frontdesk/FrontDeskLog.h"
#include "frontdesk/PropertyName.h"
#include "net/Endpoints.h"
#include "net/IdentityFields.h"
#include "net/ServerConnection.h"
#include "runtime/Dispatcher.h"
#include "runtime/Scheduler.h"
#include "screens/ScreenContext.h"

#include <memory>

namespace hallwise {

namespace {

// A text or a number as text.
std::optional<std::string> textOf(const Value& value) {
    if (const std::string* text = value.asString())
        return *text;
    if (value.isNumber())
        return value.toNumber().text();
    return std::nullopt;
}

} // namespace

StaffPasswordGate::StaffPasswordGate(ScreenContext& context, std::function<void(int)> quit, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_quit(std::move(quit)) {}

StaffPasswordGate::~StaffPasswordGate() = default;

void StaffPasswordGate::open() {
    m_dFailedCount = 0;
    setErrorShown(false);
    m_context.scheduler.after(checkDelay, m_lifetime.guard([this] { checkNewPassword(); }));
}

void StaffPasswordGate::close() {
    m_lifetime.dropPending();
    setChecking(false);
}

void StaffPasswordGate::checkNewPassword() {
    const std::optional<Value> stored = m_context.settings.objectForKey(storedKey);
    const std::optional<std::string> stamp = stored ? textOf((*stored)[stampField]) : std::nullopt;
    downloadPassword(stamp.value_or("0"));
}

void StaffPasswordGate::downloadPassword(const std::string& updateTime) {
    const std::vector<FormField> fields{IdentityFields::uid(m_context.identity.getDeviceID()),
                                        IdentityFields::capitalLocation(PropertyName::of(m_context.identity)),
                                        FormField::text("UpdateTime", updateTime)};
    const ServerConnection& connection = m_context.connection;
    SettingsStore& settings = m_context.settings;
    // The exchange, the hash and the store's synchronized write all stay off the main thread; a newer
    // password counts from the moment it is stored, whether or not the screen is still open.
    m_context.dispatcher.runInBackground([&connection, &settings, fields] {
        const NetResult<std::string> answer = connection.post(Endpoints::staffPasswordCheck, fields);
        if (!answer || answer.value().size() <= 2)
            return;
        if (std::optional<Dictionary> record = storedRecord(answer.value())) {
            settings.writeSettingsData(Value(std::move(*record)), storedKey);
            qCInfo(lcFrontDesk) << "a new staff password was stored";
        }
    });
}

std::optional<Dictionary> StaffPasswordGate::storedRecord(const std::string& answer) {
    const std::optional<Value> parsed = JSONValue(answer);
    const Array* list = parsed ? parsed->asArray() : nullptr;
    if (!list || list->empty() || !(*list)[0].asDictionary())
        return std::nullopt;
    const Value& first = (*list)[0];
    const std::optional<std::string> password = textOf(first["PWD"]);
    if (!password) {
        qCWarning(lcFrontDesk) << "the staff password answer holds no password; the one held stays";
        return std::nullopt;
    }
    std::optional<std::string> hash = PasswordHash::hash(*password);
    if (!hash)
        return std::nullopt;
    return Dictionary{{std::string(hashField), Value(std::move(*hash))},
                      {std::string(stampField), Value(textOf(first[stampField]).value_or("0"))}};
}

std::optional<std::string> StaffPasswordGate::storedHash() const {
    const std::optional<Value> stored = m_context.settings.objectForKey(storedKey);
    const std::string* hash = stored ? (*stored)[hashField].asString() : nullptr;
    return hash ? std::optional<std::string>(*hash) : std::nullopt;
}

void StaffPasswordGate::checkPassword(const QString& entered) {
    if (m_checking || m_passed)
        return;
    const std::optional<std::string> hash = storedHash();
    if (!hash) {
        verified(false); // without a stored password no entry is accepted
        return;
    }
    setChecking(true);
    auto deliver = std::make_shared<std::function<void(bool)>>(m_lifetime.guard([this](bool match) {
        setChecking(false);
        verified(match);
    }));
    Dispatcher& dispatcher = m_context.dispatcher;
    dispatcher.runInBackground([&dispatcher, deliver, hash = *hash, candidate = entered.toStdString()] {
        const bool match = PasswordHash::verify(hash, candidate);
        dispatcher.runOnMain([deliver, match] { (*deliver)(match); });
    });
}

void StaffPasswordGate::verified(bool match) {
    if (match) {
        emit endEditingRequested();
        m_dFailedCount = 0;
        m_passed = true;
        emit passedChanged();
        setErrorShown(false);
        qCInfo(lcFrontDesk) << "staff password accepted";
        return;
    }
    if (m_dFailedCount >= allowedFailures) {
        qCWarning(lcFrontDesk) << "fifth wrong staff password: the application ends";
        m_quit(1);
        return;
    }
    ++m_dFailedCount;
    setErrorShown(true);
    qCInfo(lcFrontDesk) << "wrong staff password," << m_dFailedCount << "in a row";
}

void StaffPasswordGate::passwordEditingBegan() {
    setErrorShown(false);
}

void StaffPasswordGate::setErrorShown(bool shown) {
    if (shown == m_lblPasswordErrorShown)
        return;
    m_lblPasswordErrorShown = shown;
    emit lblPasswordErrorShownChanged();
}

void StaffPasswordGate::setChecking(bool checking) {
    if (checking == m_checking)
        return;
    m_checking = checking;
    emit checkingChanged();
}

} // namespace hallwise
