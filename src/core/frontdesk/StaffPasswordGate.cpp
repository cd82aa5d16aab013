/*
 * Guards the front desk behind a staff password whose salted hash and stamp are kept in the
 * settings store. open shows any running wait and, after checkDelay, asks the server for a newer
 * password; a background job hashes and stores it. checkPassword records a failure in the throttle
 * before verifying off the main thread. verified then runs on the main thread and either lifts the
 * gate and resets the throttle, or shows the error and quits once allowedFailures is exceeded. Two
 * Lifetime guards let close drop pending results and wait ticks.
 */
#include "frontdesk/StaffPasswordGate.h"

#include "frontdesk/FrontDeskLog.h"
#include "frontdesk/PropertyName.h"
#include "net/Endpoints.h"
#include "net/IdentityFields.h"
#include "net/ServerConnection.h"
#include "runtime/Dispatcher.h"
#include "runtime/Scheduler.h"
#include "screens/ScreenContext.h"
#include "settings/ApplicationIdentity.h"
#include "settings/PasswordHash.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "json/JsonConvenience.h"

#include <memory>

namespace hallwise {

namespace {

// A text or a number as text.
std::optional<std::string> textOf(const Value& value) {
    // A number is taken as well as a string, so a stamp or password sent as a JSON number still
    // reads as text; any other type gives nothing.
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
    , m_quit(std::move(quit))
    , m_throttle(context.settings, SettingsKeys::FrontDeskPasswordThrottle) {}

StaffPasswordGate::~StaffPasswordGate() = default;

void StaffPasswordGate::open() {
    setErrorShown(false);
    refreshWait();
    // The request is guarded by m_lifetime, so a close before the delay runs out drops it.
    m_context.scheduler.after(checkDelay, m_lifetime.guard([this] { checkNewPassword(); }));
}

void StaffPasswordGate::close() {
    // Both guards are dropped so that neither a pending verification result nor a pending wait
    // tick reaches the closed screen.
    m_lifetime.dropPending();
    m_waitTicks.dropPending();
    setChecking(false);
}

void StaffPasswordGate::checkNewPassword() {
    const std::optional<Value> held = heldRecord();
    const std::optional<std::string> stamp = held ? textOf((*held)[stampField]) : std::nullopt;
    // Without a valid held record the stamp sent is "0".
    downloadPassword(stamp.value_or("0"));
}

void StaffPasswordGate::downloadPassword(const std::string& updateTime) {
    const std::vector<FormField> fields{
        IdentityFields::device(Endpoints::staffPasswordCheck, m_context.identity.getDeviceID()),
        IdentityFields::capitalLocation(PropertyName::of(m_context.identity)),
        FormField::text("UpdateTime", updateTime)};
    // The connection and the store go into the background job as references, so the context that
    // owns them must outlive the job; only the fields are copied in.
    const ServerConnection& connection = m_context.connection;
    SettingsStore& settings = m_context.settings;
    // The exchange, the hash and the store's synchronized write all stay off the main thread; a newer
    // password counts from the moment it is stored, whether or not the screen is still open.
    m_context.dispatcher.runInBackground([&connection, &settings, fields] {
        const NetResult<std::string> answer = connection.post(Endpoints::staffPasswordCheck, fields);
        // A failed post, or an answer of two characters or fewer such as "[]", is silently ignored
        // and the held record stays.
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
    // Only a non-empty array whose first element is a dictionary is accepted; any further elements
    // are ignored.
    if (!list || list->empty() || !(*list)[0].asDictionary())
        return std::nullopt;
    const Value& first = (*list)[0];
    const std::optional<std::string> password = textOf(first["PWD"]);
    if (!password || password->empty()) {
        qCWarning(lcFrontDesk) << "the staff password answer holds no password; the one held stays";
        return std::nullopt;
    }
    // A failed hash keeps the held record, just as a missing password does.
    std::optional<std::string> hash = PasswordHash::hash(*password);
    if (!hash)
        return std::nullopt;
    // The stamp falls back to "0" when the answer carries none, so the next check asks as if no
    // stamp were held.
    return Dictionary{{std::string(hashField), Value(std::move(*hash))},
                      {std::string(stampField), Value(textOf(first[stampField]).value_or("0"))}};
}

std::optional<Value> StaffPasswordGate::heldRecord() const {
    std::optional<Value> stored = m_context.settings.objectForKey(storedKey);
    const std::string* hash = stored ? (*stored)[hashField].asString() : nullptr;
    // A record whose hash field is missing, not text or not in hash form counts as no record. In
    // that case no entry can match and the stamp sent is "0".
    if (!hash || !PasswordHash::isHash(*hash))
        return std::nullopt;
    return stored;
}

std::optional<std::string> StaffPasswordGate::storedHash() const {
    const std::optional<Value> held = heldRecord();
    // heldRecord only returns records whose hash field is text, so asString is non-null here.
    return held ? std::optional<std::string>(*(*held)[hashField].asString()) : std::nullopt;
}

void StaffPasswordGate::checkPassword(const QString& entered) {
    // An entry made while a check runs, or after the gate has been passed, is ignored outright.
    if (m_checking || m_passed)
        return;
    // The wait is recomputed from the clock at this moment, not taken from the last tick.
    refreshWait();
    if (m_waitSeconds > 0)
        return; // refused, not counted
    setChecking(true);
    // The guarded main-thread callback sits in a shared_ptr so the background job can copy it into
    // its runOnMain closure; close drops it through m_lifetime.
    auto deliver = std::make_shared<std::function<void(bool)>>(m_lifetime.guard([this](bool match) {
        setChecking(false);
        verified(match);
    }));
    // The throttle, the clock reading, the hash and the entry are all captured by value, so the
    // background job reads no member of this object.
    Dispatcher& dispatcher = m_context.dispatcher;
    // The entry is stored as wrong before it is checked, so a check cut short (the screen closed, the
    // kiosk stopped) is no free guess; only a match delivered to the open screen takes it back. Without a
    // stored password no entry is accepted.
    dispatcher.runInBackground([&dispatcher, deliver, throttle = m_throttle, now = m_context.scheduler.now(),
                                hash = storedHash(), candidate = entered.toStdString()]() mutable {
        throttle.recordFailure(now);
        // With no held hash the result is never a match, whatever was typed.
        const bool match = hash && PasswordHash::verify(*hash, candidate);
        dispatcher.runOnMain([deliver, match] { (*deliver)(match); });
    });
}

void StaffPasswordGate::verified(bool match) {
    if (match) {
        emit endEditingRequested();
        // Resetting the throttle here is what takes back the failure recorded before the check.
        m_throttle.recordSuccess();
        m_passed = true;
        emit passedChanged();
        setErrorShown(false);
        qCInfo(lcFrontDesk) << "staff password accepted";
        return;
    }
    // refreshWait runs first so that a wait started by this failure shows at once.
    refreshWait();
    const int failures = m_throttle.failures();
    // The count already includes this entry, since it was recorded before verifying; with
    // allowedFailures 4, the fifth wrong entry in a row gives 5 > 4 and quits with status 1.
    if (failures > allowedFailures) {
        qCWarning(lcFrontDesk) << "fifth wrong staff password: the application ends";
        m_quit(1);
        return;
    }
    setErrorShown(true);
    qCInfo(lcFrontDesk) << "wrong staff password," << failures << "in a row";
}

void StaffPasswordGate::passwordEditingBegan() {
    setErrorShown(false);
}

void StaffPasswordGate::cancelBtnClick() {
    emit cancelRequested();
}

QString StaffPasswordGate::waitText() const {
    // There is no text while no wait runs, so the view can hide it.
    if (m_waitSeconds == 0)
        return {};
    return QStringLiteral("Too many wrong passwords. Please try again in %1 seconds.").arg(m_waitSeconds);
}

void StaffPasswordGate::refreshWait() {
    // Any earlier tick is dropped first, so at most one refresh is pending.
    m_waitTicks.dropPending();
    const std::chrono::milliseconds remaining = m_throttle.remainingWait(m_context.scheduler.now());
    // For example, 2300 ms remaining rounds up to 3 seconds shown. The next tick is set 2300 −
    // 2000 = 300 ms later, when 2 whole seconds remain, and later ticks come a second apart until
    // 0, when none is scheduled.
    const int seconds = int(std::chrono::ceil<std::chrono::seconds>(remaining).count());
    if (seconds != m_waitSeconds) {
        m_waitSeconds = seconds;
        emit waitChanged();
    }
    if (seconds > 0)
        m_context.scheduler.after(remaining - std::chrono::seconds(seconds - 1),
                                  m_waitTicks.guard([this] { refreshWait(); }));
}

void StaffPasswordGate::setErrorShown(bool shown) {
    // Emits only on a real change.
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
