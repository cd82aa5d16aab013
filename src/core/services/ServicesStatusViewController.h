#pragma once

#include "boards/BoardDescriptor.h"
#include "boards/BoardScreen.h"
#include "services/HotsosWebService.h"
#include "services/ServicesDetailViewController.h"

#include <QString>

#include <chrono>
#include <optional>

namespace hallwise {

/// The staff board of service orders: every order the service-management system holds, highest `ID`
/// first, refreshed through the service-order bridge 10 seconds after each answer, stored so that it shows
/// at once on the next opening, searchable by guest name and room, with the order's detail over it for a
/// tapped row. Polling goes on while the detail is open; closing the detail refreshes once more 5 seconds
/// later.
class ServicesStatusViewController : public BoardScreen {
    Q_OBJECT
    /// "HouseKeeping" or "BellDesk", as the opener says; kept only.
    Q_PROPERTY(QString typeRequest READ typeRequest WRITE setTypeRequest NOTIFY typeRequestChanged)

public:
    static constexpr std::chrono::milliseconds populateDelay{200};
    static constexpr std::chrono::milliseconds inProgressDelay{500};
    /// Settings key of the stored list.
    static constexpr std::string_view storedKey{"ServiceOrderStatus"};

    static BoardDescriptor descriptor();
    /// The orders of a status answer: its data when the bridge answered with a list, else nothing.
    static std::optional<Array> ordersOf(Dictionary answer);

    explicit ServicesStatusViewController(ScreenContext& context, QObject* parent = nullptr);
    ~ServicesStatusViewController() override;

    PollingBoard& board() override { return m_board; }
    ServicesDetailViewController* detail() const { return detailAs<ServicesDetailViewController>(); }
    const QString& typeRequest() const { return m_typeRequest; }
    void setTypeRequest(const QString& type);

signals:
    void typeRequestChanged();

protected:
    void showStored() override { m_board.showStored(); }
    QObject* makeDetail() override;
    void fillDetail(const Value& record) override;

private:
    void fetch(PollingBoard::Deliver deliver) const;

    HotsosWebService m_webService;
    PollingBoard m_board;
    QString m_typeRequest;
};

} // namespace hallwise
