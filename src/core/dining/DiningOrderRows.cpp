/*
 * Turns an order record into the values of the dining board's row roles. present reads the order's
 * fields by role: dates and the status icon through BoardCells, the menu label through MenuType,
 * and the status line from the order's status plus the tally's item counts. presenter binds the
 * role names, in Role order, to present with a reference to the tally, so the rows read the
 * tally's latest counts each time they are presented.
 */
#include "dining/DiningOrderRows.h"

#include "boards/BoardCells.h"
#include "dining/MenuType.h"
#include "foundation/TextConversion.h"

namespace hallwise {

namespace {

QString counted(int count, const char* one, const char* many) {
    // Counts below 2, zero included, take the singular text: 0 items reads "0 item total".
    return QString::fromLatin1(count < 2 ? one : many).arg(count);
}

QVariant present(const DiningItemTally& tally, const Value& order, int role) {
    const int status = TextConversion::integerOf(order["status"]);
    // A role number outside the enum falls through to the empty QVariant after the switch.
    switch (DiningOrderRows::Role(role)) {
    case DiningOrderRows::CreatedTime:
        return BoardCells::dateString(TextConversion::displayText(order, "Datetime"));
    case DiningOrderRows::OrderID:
        return TextConversion::displayText(order, "orderID");
    case DiningOrderRows::Destination:
        return TextConversion::displayText(order, "destination");
    case DiningOrderRows::MenuLabel:
        return DiningOrderRows::menuLabel(TextConversion::displayText(order, "strType"));
    case DiningOrderRows::OrderTotal:
        return QStringLiteral("$") + TextConversion::displayText(order, "orderTotal");
    case DiningOrderRows::StatusIcon:
        return BoardCells::statusIcon(status);
    case DiningOrderRows::UpdateTime:
        return BoardCells::dateString(TextConversion::displayText(order, "updateTime"));
    case DiningOrderRows::UpdateTimeShown:
        return BoardCells::updateTimeShown(status);
    case DiningOrderRows::StatusText:
        return DiningOrderRows::statusText(status,
                                           tally.countsOf(TextConversion::displayText(order, "orderID")));
    }
    return {};
}

} // namespace

QString DiningOrderRows::statusText(int status, DiningItemTally::Counts counts) {
    const QString total = counted(counts.items, "%1 item total", "%1 items total");
    // Status 2 with 3 ticked of 5 reads "3 items completed out of 5 items total"; status 1 with 1
    // of 4 reads "1 item processing out of 4 items total"; any other status shows only the total.
    if (status == BoardCells::statusDone)
        return counted(counts.ticked, "%1 item completed out of", "%1 items completed out of") + ' ' + total;
    if (status == 1 || status == 3)
        return counted(counts.ticked, "%1 item processing out of", "%1 items processing out of") + ' ' +
               total;
    return total;
}

QString DiningOrderRows::menuLabel(const QString& type) {
    const std::string code = type.toStdString();
    const std::string_view label = MenuType::boardLabelOf(code);
    // An unknown code has an empty board label, so the type text is shown as it came.
    return label.empty() ? type : QString::fromUtf8(label.data(), qsizetype(label.size()));
}

RowPresenter DiningOrderRows::presenter(const DiningItemTally& tally) {
    return RowPresenter{{"createdTime", "orderID", "destination", "menuLabel", "orderTotal", "statusIcon",
                         "updateTime", "updateTimeShown", "statusText"},
                        [&tally](const Value& order, int role) { return present(tally, order, role); }};
}

} // namespace hallwise
