#pragma once

#include "checkout/CheckoutPDFReceiptViewController.h"
#include "checkout/SignaturePad.h"

namespace hallwise {

/// The room bill viewer: the receipt viewer of an answered room bill request, with a signature pad and the
/// check-out button that tells the property server the guest has checked out. The signature is collected
/// for the guest to sign and is not sent anywhere. A failed check-out keeps the bill on screen; a done one
/// closes it.
class CheckoutRoomBillViewController : public CheckoutPDFReceiptViewController {
    Q_OBJECT
    Q_PROPERTY(QObject* signature READ signature CONSTANT)

public:
    static constexpr const char* checkOutTitle = "Hallwise Message";
    static constexpr const char* checkOutFailed = "Submission failed\nNetwork communications error";

    CheckoutRoomBillViewController(Environment environment, Value record, std::function<void()> closed,
                                   QObject* parent = nullptr);

    QObject* signature() { return &m_signature; }
    SignaturePad& signaturePad() { return m_signature; }

    Q_INVOKABLE void checkOutBtnClick();
    Q_INVOKABLE void clearSignature();

private:
    SignaturePad m_signature;
};

} // namespace hallwise
