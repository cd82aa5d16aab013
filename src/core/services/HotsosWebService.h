#pragma once

#include "forms/FormField.h"
#include "foundation/Value.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hallwise {

class Dispatcher;
class ServerConnection;
struct Endpoint;

/// The client of the hotel's service-management system, through the three pages of the bridge host: it
/// creates, reads and updates service orders. Every call returns at once; the form goes out on a
/// background thread of its own and the answer comes back on the main thread as a dictionary:
/// `ReponderWhat` (the page name), `ReponderCode` (1: a non-empty body, 0: an empty body, -2: the exchange
/// failed) and, with code 1, `ReponderData` (the body's JSON value, absent when the body is no JSON).
/// The object holds no state; any number of requests may be out at once, answered in the order they end.
class HotsosWebService {
public:
    /// Receives the answer on the main thread (`webServiceResponse:`), its own to keep or move from; may be
    /// empty (nobody is told).
    using Delegate = std::function<void(Dictionary answer)>;

    static constexpr int codeAnswered = 1;
    static constexpr int codeEmpty = 0;
    static constexpr int codeFailed = -2;

    /// The fields of an order, as the create and update pages take them. A number below 0 and an empty
    /// text are not given and send no field.
    struct Order {
        int issueId = -1;
        int roomId = -1;
        QString comment;
        int priority = -1;
        QString status; // update only
        QString actionTime;
        int assignedId = -1;
        int assignedLogin = -1;
        QString trade;
        QString loginName;
        QString loginPassword;
    };

    HotsosWebService(const ServerConnection& connection, Dispatcher& dispatcher);

    void createServiceOrder(const Order& order, Delegate delegate) const;
    void updateServiceOrder(const Order& order, Delegate delegate) const;
    /// One order's status (issue id 0 or more), or every order's (-1: a request without any field).
    void getServiceOrderStatus(int issueId, Delegate delegate) const;

    /// The form fields of a create (no `status`) or an update, in the pages' order.
    static std::vector<FormField> orderFields(const Order& order, bool withStatus);
    /// The answer dictionary for the page's exchange outcome (body text, or nothing when it failed).
    static Dictionary answerFor(const Endpoint& page, const std::optional<std::string>& body);

private:
    void processRequest(const Endpoint& page, std::vector<FormField> fields, Delegate delegate) const;

    const ServerConnection& m_connection;
    Dispatcher& m_dispatcher;
};

} // namespace hallwise
