#pragma once

#include "forms/FormField.h"
#include "foundation/Value.h"
#include "net/Endpoint.h"

#include <QString>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace hallwise {

struct ScreenContext;
class ScreenRequests;

/// Places an order with the service host in three steps: the restaurant of the menu type, the order for
/// the room, then one item per line. The order counts as placed only when the restaurant and the order
/// were given and every item was taken, so that no dish is lost behind a confirmation.
class OrderPlacement {
public:
    static constexpr const char* busyText = "Placing your order....";
    static constexpr std::chrono::milliseconds drawDelay{100};

    struct Order {
        /// Order lines (`Title`, `Price`, `Quantity`) or the order's item records (`description`,
        /// `amount`, `qty`), in the order they are sent.
        Array lines;
        std::string room;
        /// The menu type code (`arrayAllFoods`, ...).
        std::string type;
    };

    struct Outcome {
        bool placed = false;
        std::string restaurantID;
        std::string orderID;
        /// Items the host answered "1" to, of those sent.
        std::size_t itemsTaken = 0;
        std::size_t itemsSent = 0;
    };
    using Done = std::function<void(const Outcome& outcome)>;

    /// The context and the requests outlive the placement.
    OrderPlacement(ScreenContext& context, ScreenRequests& requests);

    /// Shows the busy view, sends the steps and hands the outcome to `done`; once the screen has closed
    /// nothing more is sent and nothing handed back.
    void place(Order order, Done done);

    /// The item fields of a line: `description`, `qty` (1 when absent), `amount` and `amountTotal`, both
    /// to the cent.
    static std::vector<FormField> itemFields(const Value& line);

private:
    Outcome run(const Order& order);
    /// The first record of a JSON array answer's `key`; empty when the answer failed or is of another
    /// shape.
    std::string firstRecordField(const Endpoint& endpoint, std::vector<FormField> fields,
                                 std::string_view key);
    bool itemTaken(const std::string& restaurantID, const std::string& orderID, const Value& line);
    FormField deviceField(const Endpoint& endpoint) const;

    ScreenContext& m_context;
    ScreenRequests& m_requests;
};

} // namespace hallwise
