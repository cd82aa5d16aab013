/*
 * Drives the pop-over of one dining order. setOrder() hands over the order, reload() shows its
 * lines and marks it in progress on the host, and staff then tick, remove or place lines, or send
 * Update or Complete. Marks, withdrawals and ticks go out in the background and their answers are
 * ignored. Update and Complete wait behind a busy view and close the detail once answered. Every
 * request goes through the ScreenRequests built on the board's lane, whose guard drops answers
 * that arrive after release().
 */
#include "dining/DiningDetailViewController.h"

#include "dining/DiningItemTally.h"
#include "dining/DiningLineReader.h"
#include "dining/MoneyText.h"
#include "dining/OrderLine.h"
#include "foundation/TextConversion.h"
#include "net/Endpoints.h"
#include "net/IdentityFields.h"
#include "net/SiteDirectory.h"
#include "runtime/Alerts.h"
#include "screens/ScreenContext.h"
#include "settings/ApplicationIdentity.h"

#include <QLoggingCategory>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcDiningDetail, "hallwise.dining.detail")

constexpr int removeAlertTag = 200;
constexpr int orderAlertTag = 100;
const QString submitTitle = QStringLiteral("Submit Order");
const QString updateFailedTitle = QStringLiteral("Order Status");
const QString updateFailedMessage =
    QStringLiteral("The order could not be updated.\r\nPlease check your network connection and try again.");

// The roles follow the column names that linePresenter() gives, in the same order.
enum LineRole { Description, Price, Quantity, Amount, Ticked };

QVariant presentLine(const Value& line, int role) {
    switch (LineRole(role)) {
    case Description:
        return DiningLineReader::description(line);
    case Price:
        return QStringLiteral("$") + DiningLineReader::priceText(line);
    case Quantity:
        // A line without a qty shows a quantity of 1.
        return line["qty"].isNull() ? QStringLiteral("1") : TextConversion::displayText(line, "qty");
    case Amount:
        return QStringLiteral("$") + MoneyText::text(DiningLineReader::amountCents(line));
    case Ticked:
        // Any status other than "4" shows as ticked.
        return TextConversion::displayText(line, "status") !=
               QLatin1String(DiningDetailViewController::untickedStatus);
    }
    return {};
}

RowPresenter linePresenter() {
    return RowPresenter{{"description", "price", "quantity", "amount", "ticked"}, presentLine};
}

} // namespace

// m_requests is declared before m_placement, so it is already built when the placement is given
// it.
DiningDetailViewController::DiningDetailViewController(ScreenContext& context,
                                                       std::shared_ptr<RequestLane> lane, QObject* parent)
    : BoardDetail(context.scheduler, parent)
    , m_context(context)
    , m_requests(context, std::move(lane))
    , m_placement(context, m_requests)
    , m_model(linePresenter()) {}

DiningDetailViewController::~DiningDetailViewController() = default;

// Emits only when the room text actually changes.
void DiningDetailViewController::setTextFieldRoom(const QString& room) {
    if (room == m_textFieldRoom)
        return;
    m_textFieldRoom = room;
    emit textFieldRoomChanged();
}

// Only stores the order; nothing is shown until reload() is called.
void DiningDetailViewController::setOrder(const QString& type, const QString& destination,
                                          const QString& orderStatus, Array lines) {
    m_strType = type;
    m_lblDestination = destination;
    m_orderStatus = orderStatus;
    m_lines = std::move(lines);
}

void DiningDetailViewController::reload() {
    // A completed order (status "2") cannot be edited.
    setEditable(m_orderStatus != QLatin1String(completedStatus));
    showLines();
    if (!m_lines.empty()) {
        m_lblOrderNumber =
            QStringLiteral("Order #: ") + TextConversion::displayText(m_lines.front(), "orderID");
        // Every reload with lines marks the order again, including the reload after a line is
        // removed.
        mark();
    } else {
        m_lblOrderNumber = QStringLiteral("Order #:");
    }
    emit viewChanged();
}

void DiningDetailViewController::tickLine(int row) {
    // Editing ends even when the tap is then ignored.
    emit endEditingRequested();
    if (!editable() || row < 0 || std::size_t(row) >= m_lines.size())
        return;
    Value& line = m_lines[std::size_t(row)];
    const bool unticked = TextConversion::integerOf(line["status"]) == DiningItemTally::untickedStatus;
    // A line that is not a dictionary is replaced by one that holds only the new status.
    Dictionary changed = line.isDictionary() ? line.toDictionary() : Dictionary();
    changed.insert("status", Value(unticked ? tickedStatus : untickedStatus));
    line = Value(std::move(changed));
    showLines();
}

void DiningDetailViewController::deleteLine(int row) {
    if (row < 0 || std::size_t(row) >= m_lines.size())
        return;
    // The line is copied, so that the later check compares against the line as it was when the
    // question was asked.
    const Value line = m_lines[std::size_t(row)];
    auto onChosen = m_requests.guard([this, row, line](int button) {
        // The line is removed only if it is still where it was when the question was asked.
        if (button != 0 || std::size_t(row) >= m_lines.size() || !(m_lines[std::size_t(row)] == line))
            return;
        // Button 0 is the one that removes; reload() then updates the total and the order number.
        m_lines.erase(m_lines.begin() + row);
        reload();
    });
    m_context.alerts.show(OrderLine::removalQuestion(removeAlertTag, std::move(onChosen)));
}

void DiningDetailViewController::update() {
    std::vector<FormField> fields = orderFields(Endpoints::diningUpdateOrders, orderID());
    // Update sends status 3; Complete sends the same form without any status field.
    fields.push_back(FormField::text("status", "3"));
    postChange(std::move(fields), [this](const NetResult<std::string>& answer) {
        // Only the exact answer "1" counts as taken; after that each line's tick is posted and the
        // detail closes.
        if (!answer || answer.value() != "1") {
            qCWarning(lcDiningDetail) << "the order update was not taken; items not sent";
            showUpdateFailed();
            return;
        }
        updateItems();
        cancel();
    });
}

void DiningDetailViewController::complete() {
    postChange(orderFields(Endpoints::diningUpdateOrders, orderID()),
               [this](const NetResult<std::string>& answer) {
                   // Complete accepts any answer that arrives, whatever its text.
                   if (!answer) {
                       showUpdateFailed();
                       return;
                   }
                   cancel();
               });
}

void DiningDetailViewController::btnSubmitClick() {
    emit endEditingRequested();
    // The empty cart is checked before the room, so an empty cart is reported even when a room has
    // been typed.
    const QString refusal = m_lines.empty()             ? QStringLiteral("Your cart is empty.")
                            : m_textFieldRoom.isEmpty() ? QStringLiteral("Please enter your room number.")
                                                        : QString();
    if (!refusal.isEmpty()) {
        m_requests.alert(submitTitle, refusal, QStringLiteral("Done"));
        return;
    }
    // The placement gets the lines, the typed room and the menu type code; placed() reports the
    // outcome.
    m_placement.place({m_lines, m_textFieldRoom.toStdString(), m_strType.toStdString()},
                      [this](const OrderPlacement::Outcome& outcome) { placed(outcome); });
}

void DiningDetailViewController::release() {
    // The withdrawal is posted before the requests close, as one of the posts that still go out
    // after a close.
    withdrawMark();
    m_requests.close();
}

std::string DiningDetailViewController::orderID() const {
    return m_lines.empty() ? std::string()
                           : TextConversion::displayText(m_lines.front(), "orderID").toStdString();
}

std::vector<FormField> DiningDetailViewController::orderFields(const Endpoint& endpoint,
                                                               const std::string& orderID) const {
    return {IdentityFields::device(endpoint, m_context.identity.getDeviceID()),
            SiteDirectory::field(m_context.settings), FormField::text("orderID", orderID)};
}

// The in-progress mark, its withdrawal and the items' ticks: what the host answers is not used.
void DiningDetailViewController::postIgnoringAnswer(const Endpoint& endpoint, std::vector<FormField> fields) {
    // A failure is only logged, with the endpoint's path and the kind of transport error.
    m_requests.postInBackground(
        {endpoint, std::move(fields), {}, std::nullopt, FormStyle::Standard, true},
        [&endpoint](const NetResult<std::string>& answer) {
            if (!answer)
                qCInfo(lcDiningDetail).noquote()
                    << QString::fromUtf8(endpoint.path.data(), qsizetype(endpoint.path.size()))
                    << "failed:" << transportErrorKindName(answer.failure().kind).data();
        });
}

// On the lane with the marks, so that the change cannot overtake the mark of its opening.
void DiningDetailViewController::postChange(std::vector<FormField> fields,
                                            ScreenRequests::AnswerHandler onAnswer) {
    // Waiting is set before the post and cleared when the answer arrives, before onAnswer runs.
    setWaiting(true);
    m_requests.postInBackground({Endpoints::diningUpdateOrders,
                                 std::move(fields),
                                 {},
                                 ScreenRequests::Busy{QString::fromLatin1(busyText)}},
                                [this, onAnswer = std::move(onAnswer)](const NetResult<std::string>& answer) {
                                    setWaiting(false);
                                    onAnswer(answer);
                                });
}

// The host always sees the mark before its withdrawal, which every close sends.
void DiningDetailViewController::mark() {
    // The number is kept so that withdrawMark() later withdraws this order even if the lines
    // change.
    m_markedOrderID = orderID();
    postIgnoringAnswer(Endpoints::diningInProgress,
                       orderFields(Endpoints::diningInProgress, *m_markedOrderID));
}

void DiningDetailViewController::withdrawMark() {
    // Without a mark nothing is sent, so a second close sends no second withdrawal.
    if (!m_markedOrderID)
        return;
    postIgnoringAnswer(Endpoints::diningCancelEdit,
                       orderFields(Endpoints::diningCancelEdit, *m_markedOrderID));
    m_markedOrderID.reset();
}

void DiningDetailViewController::updateItems() {
    // One post per line, carrying its item number and current status, e.g. "2" when ticked or "4"
    // when unticked.
    for (const Value& line : m_lines) {
        postIgnoringAnswer(
            Endpoints::diningUpdateItems,
            {IdentityFields::device(Endpoints::diningUpdateItems, m_context.identity.getDeviceID()),
             SiteDirectory::field(m_context.settings),
             FormField::text("itemID", TextConversion::displayText(line, "itemID").toStdString()),
             FormField::text("status", TextConversion::displayText(line, "status").toStdString())});
    }
}

void DiningDetailViewController::showUpdateFailed() {
    m_requests.alert(updateFailedTitle, updateFailedMessage);
}

void DiningDetailViewController::showLines() {
    std::vector<BoardRecord> rows;
    rows.reserve(m_lines.size());
    // Each row is keyed by the line's itemID.
    for (const Value& line : m_lines)
        rows.push_back({std::make_shared<const Value>(line), TextConversion::longLongOf(line["itemID"]), {}});
    m_model.setRecords(std::move(rows));
    const QString total = QStringLiteral("$") + MoneyText::text(DiningLineReader::totalCents(m_lines));
    // viewChanged is emitted here only when the total text changes.
    if (total != m_labelTotal) {
        m_labelTotal = total;
        emit viewChanged();
    }
}

void DiningDetailViewController::placed(const OrderPlacement::Outcome& outcome) {
    AlertRequest alert;
    alert.buttons = {QStringLiteral("Cancel"), QStringLiteral("OK")};
    alert.tag = orderAlertTag;
    // On success the lines and the room are cleared, and reload() shows the empty order without
    // marking it.
    if (outcome.placed) {
        m_lines.clear();
        setTextFieldRoom(QString());
        reload();
        alert.message = QStringLiteral("Confirmation#:%1\r\nThank you for your order!")
                            .arg(QString::fromStdString(outcome.orderID));
    } else {
        // On failure the lines and the room stay as they are.
        alert.message =
            QStringLiteral("Failed to place your order\r\n please checked your network connection!.");
    }
    m_context.alerts.show(std::move(alert));
}

} // namespace hallwise
