#pragma once

#include "boards/BoardDetail.h"
#include "boards/RecordListModel.h"
#include "dining/OrderPlacement.h"
#include "foundation/Value.h"
#include "screens/ScreenRequests.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace hallwise {

struct ScreenContext;

/// The pop-over of one dining order over the dining board: its items with prices and quantities, ticked
/// and unticked by staff; Update (the order in progress, with every item's tick), Complete, and the mark
/// that the order is open on this kiosk, set on opening and withdrawn on every close, the board's too (also
/// once its lines were placed or removed). Its lines can also be placed as a new order for a room. It sends
/// on its board's lane, so that the board's next poll follows what it sent.
class DiningDetailViewController : public BoardDetail {
    Q_OBJECT
    Q_PROPERTY(hallwise::RecordListModel* lines READ lines CONSTANT)
    Q_PROPERTY(QString labelTotal READ labelTotal NOTIFY viewChanged)
    Q_PROPERTY(QString lblOrderNumber READ lblOrderNumber NOTIFY viewChanged)
    Q_PROPERTY(QString lblDestination READ lblDestination NOTIFY viewChanged)
    Q_PROPERTY(QString lblRoomTable READ lblRoomTable CONSTANT)
    Q_PROPERTY(QString textFieldRoom READ textFieldRoom WRITE setTextFieldRoom NOTIFY textFieldRoomChanged)

public:
    static constexpr const char* busyText = "Updating the order....";
    /// The status of a completed order, and the item statuses a tick toggles between.
    static constexpr const char* completedStatus = "2";
    static constexpr const char* tickedStatus = "2";
    static constexpr const char* untickedStatus = "4";

    /// `lane`: the board's (a lane of its own when none is given).
    explicit DiningDetailViewController(ScreenContext& context, std::shared_ptr<RequestLane> lane = nullptr,
                                        QObject* parent = nullptr);
    ~DiningDetailViewController() override;

    RecordListModel* lines() { return &m_model; }
    const Array& arrayOrder() const { return m_lines; }
    const QString& labelTotal() const { return m_labelTotal; }
    const QString& lblOrderNumber() const { return m_lblOrderNumber; }
    const QString& lblDestination() const { return m_lblDestination; }
    QString lblRoomTable() const { return QStringLiteral("Room #:"); }
    const QString& textFieldRoom() const { return m_textFieldRoom; }
    void setTextFieldRoom(const QString& room);

    /// What the board hands over on each opening: the menu type code, the destination caption, the
    /// order's status and its items. reload() shows them.
    void setOrder(const QString& type, const QString& destination, const QString& orderStatus, Array lines);
    /// Shows the lines and the total; with lines, names the order and marks it in progress. A completed
    /// order is locked: no Update or Complete, no tick.
    void reload() override;
    void mark() override;
    /// Withdraws the mark of the order marked last, if it has not been withdrawn yet (even when its lines
    /// have gone since).
    void withdrawMark() override;
    /// Ends the room's editing, then ticks an unticked line (status 2) or unticks any other (status 4);
    /// sent with Update.
    Q_INVOKABLE void tickLine(int row);
    /// Asks whether to remove the line from this screen.
    Q_INVOKABLE void deleteLine(int row);
    /// The order is in progress: sends status 3 and, once the host took it, every line's tick; closes.
    void update() override;
    /// The order is complete; closes.
    void complete() override;
    /// Ends the room's editing and places the lines as a new order for the room typed.
    Q_INVOKABLE void btnSubmitClick();

signals:
    void viewChanged();
    void textFieldRoomChanged();
    /// The view ends the room's editing: the field lets go of the focus and the keyboard goes.
    void endEditingRequested();

private:
    /// Every close withdraws the mark; answers and alert answers still to come are dropped.
    void release() override;
    /// The first line's order number; empty without lines.
    std::string orderID() const;
    /// The device, the site directory and the order's number, for the endpoint's form.
    std::vector<FormField> orderFields(const Endpoint& endpoint, const std::string& orderID) const;
    /// Posts a mark, its withdrawal or a tick; each goes out even when the detail closes before its turn.
    void postIgnoringAnswer(const Endpoint& endpoint, std::vector<FormField> fields);
    /// Posts the order's change (Update, Complete) behind the busy view, waiting until it is answered.
    void postChange(std::vector<FormField> fields, ScreenRequests::AnswerHandler onAnswer);
    void updateItems();
    void showUpdateFailed();
    void showLines();
    void placed(const OrderPlacement::Outcome& outcome);

    ScreenContext& m_context;
    ScreenRequests m_requests;
    OrderPlacement m_placement;
    RecordListModel m_model;
    Array m_lines;
    QString m_strType;
    QString m_orderStatus;
    QString m_labelTotal;
    QString m_lblOrderNumber;
    QString m_lblDestination;
    QString m_textFieldRoom;
    /// The order marked in progress and not withdrawn since.
    std::optional<std::string> m_markedOrderID;
};

} // namespace hallwise
