/*
 * Posts forms to the bridge host's service-order pages and turns each outcome into an answer
 * dictionary. Create and update build their fields with orderFields, and a status request sends at
 * most an issueId. All three go through processRequest, which posts on a background thread, builds
 * the dictionary with answerFor and hands it to the delegate on the main thread. The field helpers
 * drop negative numbers and empty texts unless told to keep them.
 */
#include "services/HotsosWebService.h"

#include "net/Endpoints.h"
#include "net/ServerConnection.h"
#include "runtime/Dispatcher.h"
#include "json/JsonConvenience.h"

#include <QLoggingCategory>

#include <memory>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcBridge, "hallwise.services.bridge")

// The page name the answer reports: the last segment of the endpoint's path.
std::string pageName(const Endpoint& page) {
    // If the path has no '/', rfind returns npos and npos + 1 wraps to 0, so the whole path is
    // returned; "/bridge/create" gives "create".
    const std::string_view path = page.path;
    return std::string(path.substr(path.rfind('/') + 1));
}

// With always set, a negative value is still sent: -1 then goes out as the text "-1". Otherwise -1
// is dropped and 0 is sent.
void addNumber(std::vector<FormField>& fields, const char* name, int value, bool always = false) {
    if (always || value >= 0)
        fields.push_back(FormField::text(name, std::to_string(value)));
}

void addText(std::vector<FormField>& fields, const char* name, const QString& value) {
    if (!value.isEmpty())
        fields.push_back(FormField::text(name, value.toStdString()));
}

} // namespace

HotsosWebService::HotsosWebService(const ServerConnection& connection, Dispatcher& dispatcher)
    : m_connection(connection)
    , m_dispatcher(dispatcher) {}

void HotsosWebService::createServiceOrder(const Order& order, Delegate delegate) const {
    processRequest(Endpoints::serviceOrderCreate, orderFields(order, false), std::move(delegate));
}

void HotsosWebService::updateServiceOrder(const Order& order, Delegate delegate) const {
    processRequest(Endpoints::serviceOrderUpdate, orderFields(order, true), std::move(delegate));
}

void HotsosWebService::getServiceOrderStatus(int issueId, Delegate delegate) const {
    std::vector<FormField> fields;
    addNumber(fields, "issueId", issueId);
    processRequest(Endpoints::serviceOrderStatus, std::move(fields), std::move(delegate));
}

std::vector<FormField> HotsosWebService::orderFields(const Order& order, bool withStatus) {
    std::vector<FormField> fields;
    // issueId and locationId are sent even at -1; every other field is sent only when it has a
    // value.
    addNumber(fields, "issueId", order.issueId, true);
    addNumber(fields, "locationId", order.roomId, true);
    addText(fields, "comment", order.comment);
    addNumber(fields, "priority", order.priority);
    if (withStatus)
        addText(fields, "status", order.status);
    addText(fields, "actionTime", order.actionTime);
    addNumber(fields, "assignedID", order.assignedId);
    addNumber(fields, "assignedLogin", order.assignedLogin);
    addText(fields, "trade", order.trade);
    addText(fields, "login", order.loginName);
    addText(fields, "password", order.loginPassword);
    return fields;
}

// A body that parses to a plain string or number, or does not parse at all, gets code 1 with no
// ReponderData.
Dictionary HotsosWebService::answerFor(const Endpoint& page, const std::optional<std::string>& body) {
    Dictionary answer{{"ReponderWhat", Value(pageName(page))}};
    if (!body) {
        answer.insert("ReponderCode", Value(codeFailed));
    } else if (body->empty()) {
        answer.insert("ReponderCode", Value(codeEmpty));
    } else {
        answer.insert("ReponderCode", Value(codeAnswered));
        std::optional<Value> data = JSONValue(*body);
        if (data && (data->isArray() || data->isDictionary()))
            answer.insert("ReponderData", std::move(*data));
    }
    return answer;
}

void HotsosWebService::processRequest(const Endpoint& page, std::vector<FormField> fields,
                                      Delegate delegate) const {
    // The background task captures the connection, the dispatcher and the endpoint by reference,
    // not this, so all three must outlive every request still out.
    const ServerConnection& connection = m_connection;
    Dispatcher& dispatcher = m_dispatcher;
    dispatcher.runInBackground([&connection, &dispatcher, &page, fields = std::move(fields),
                                delegate = std::move(delegate)]() mutable {
        const NetResult<std::string> result = connection.post(page, fields, {}, FormStyle::Bridge);
        // The answer is kept in a shared_ptr that the main-thread task captures; there it is moved
        // into the delegate.
        auto answer = std::make_shared<Dictionary>(
            answerFor(page, result ? std::optional<std::string>(result.value()) : std::nullopt));
        // The answer may name guests: the log keeps its size only.
        qCDebug(lcBridge).noquote() << pageName(page).c_str() << "answered"
                                    << (result ? result.value().size() : 0) << "bytes, code"
                                    << (*answer)["ReponderCode"].integer().value_or(0);
        // With no delegate, nothing is queued for the main thread; the request is still posted and
        // logged.
        if (delegate)
            dispatcher.runOnMain([delegate = std::move(delegate), answer] { delegate(std::move(*answer)); });
    });
}

} // namespace hallwise
