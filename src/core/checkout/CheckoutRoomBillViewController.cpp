/*
 * Sends the check-out request for the bill shown and manages the guest's signature pad. The
 * receipt display comes from CheckoutPDFReceiptViewController. A sent request closes the viewer; a
 * failed one shows an alert and leaves the bill in place so the guest can try again.
 */
#include "checkout/CheckoutRoomBillViewController.h"

#include "frontdesk/PropertyName.h"
#include "net/Endpoints.h"
#include "net/IdentityFields.h"
#include "screens/ScreenContext.h"
#include "settings/ApplicationIdentity.h"

#include <utility>

namespace hallwise {

CheckoutRoomBillViewController::CheckoutRoomBillViewController(Environment environment, Value record,
                                                               std::function<void()> closed, QObject* parent)
    : CheckoutPDFReceiptViewController(environment, std::move(record), std::move(closed), parent) {}

void CheckoutRoomBillViewController::checkOutBtnClick() {
    const ApplicationIdentity& identity = context().identity;
    // The form carries three fields: the property's location from the identity, the device field
    // built for this endpoint, and the record's "ID" text.
    ScreenRequests::Post post{Endpoints::roomBillCheckOut,
                              {IdentityFields::location(PropertyName::of(identity)),
                               IdentityFields::device(Endpoints::roomBillCheckOut, identity.getDeviceID()),
                               FormField::text("ID", text("ID").toStdString())}};
    send(std::move(post), [this](bool sent) {
        // Only a sent request closes the viewer; any failure keeps it open.
        if (sent)
            close();
        else
            alert(checkOutTitle, QString::fromLatin1(checkOutFailed));
    });
}

void CheckoutRoomBillViewController::clearSignature() {
    m_signature.clear();
}

} // namespace hallwise
