#pragma once

#include "QtFoodTileMaker.h"
#include "QtPdfPageRenderer.h"
#include "QtReceiptWriter.h"
#include "checkin/GroupCheckInDetailViewController.h"
#include "checkout/CheckOutStatusViewController.h"
#include "content/ContentStore.h"
#include "dining/ItemPopupHost.h"
#include "screens/FeatureScreen.h"
#include "screens/InnerNavigator.h"
#include "screens/ScreenContext.h"
#include "services/HotsosWebService.h"

#include <vector>

namespace hallwise {

class ApplicationBundle;
class PdfPageWriter;

/// The feature screens the kiosk can open, one registration each, made over one screen context. It owns
/// what the screens share beyond the context (the service-order bridge, the built-in pictures, the food
/// tile maker and the item pop-up) and must outlive every screen it makes.
class FeatureScreenCatalog {
public:
    /// What the item pop-up prints with: the PDF writer and the temporary folder of the print files.
    struct Printing {
        const PdfPageWriter& pdfWriter;
        QString temporaryFolder;
    };

    /// The bundle's resources give the built-in pictures; the codec reads them.
    FeatureScreenCatalog(ScreenContext context, const ApplicationBundle& bundle, const ImageCodec& codec,
                         Printing printing);

    std::vector<FeatureScreen> screens();
    /// The item pop-up the menu screens share, shown over the main screen.
    ItemPopupHost& itemPopup() { return m_itemPopup; }

private:
    FeatureScreen houseClean();
    FeatureScreen bellDesk();
    FeatureScreen serviceStatus();
    FeatureScreen diningStatus();
    FeatureScreen dining();
    FeatureScreen barMenu(const char* name, std::string_view type, std::string_view titleKey,
                          const char* defaultTitle, const char* contentAddress);
    FeatureScreen roomUpgrade();
    FeatureScreen remotePrint();
    FeatureScreen checkInOut();
    /// The status boards under one tab bar: services, dining orders, then the front desk's boards.
    FeatureScreen managerStatus();
    FeatureScreen serviceEmail();
    /// The front desk's boards: opened over the front desk by its pages, and registered by their names.
    std::vector<InnerNavigator::Screen> frontDeskBoards();
    FeatureScreen boardScreen(InnerNavigator::Screen board);
    /// The receipt and room bill viewers the check-out board opens, over the board's context.
    CheckOutStatusViewController::ViewerFactory checkOutViewers(ScreenContext& context);
    ItemPopupHost::Factory itemPopupFactory();

    ScreenContext m_context;
    const ApplicationBundle& m_bundle;
    const ImageCodec& m_codec;
    Printing m_printing;
    ContentStore m_webpages;
    HotsosWebService m_bridge;
    ContentStore m_resources;
    QtFoodTileMaker m_foodTiles;
    QtReceiptWriter m_receipts;
    QtPdfPageRenderer m_pageRenderer;
    ItemPopupHost m_itemPopup;
};

} // namespace hallwise
