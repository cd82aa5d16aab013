/*
 * Registers the C++ types the QML screens use under the Hallwise 1.0 module: three items QML can
 * create, one singleton, and anonymous types that QML can hold and call but cannot create. This
 * has to run before any QML that imports Hallwise is loaded, or those names do not resolve.
 */
#include "UiTypes.h"

#include "FlowCoverItem.h"
#include "PatternTextItem.h"
#include "SignaturePadItem.h"
#include "boards/BoardFreshness.h"
#include "boards/RecordListModel.h"
#include "checkin/CheckInDetailViewController.h"
#include "checkin/CheckInMakeRoomKey.h"
#include "checkin/GroupCheckInDetailViewController.h"
#include "checkout/SignaturePad.h"
#include "dining/BarPopViewController.h"
#include "dining/DiningDetailViewController.h"
#include "dining/ItemPopupHost.h"
#include "dining/MenuPickerpopController.h"
#include "dining/OrderCart.h"
#include "dining/OrderViewController.h"
#include "frontdesk/GDListController.h"
#include "frontdesk/StaffPasswordGate.h"
#include "remoteprint/ConfirmViewController.h"
#include "screens/DateViewController.h"
#include "screens/InnerNavigator.h"
#include "screens/KeyboardLift.h"
#include "services/ServiceChoiceList.h"
#include "services/ServicesDetailViewController.h"

#include <QtQml>

namespace hallwise::UiTypes {

void registerAll() {
    qmlRegisterType<FlowCoverItem>("Hallwise", 1, 0, "FlowCoverItem");
    // The QML name PatternText differs from the class name, so QML files write PatternText.
    qmlRegisterType<PatternTextItem>("Hallwise", 1, 0, "PatternText");
    qmlRegisterType<SignaturePadItem>("Hallwise", 1, 0, "SignaturePadItem");
    // Being anonymous, a FlowCoverHandle can be passed to a FlowCoverItem's handle property, but
    // QML cannot create one.
    qmlRegisterAnonymousType<FlowCoverHandle>("Hallwise", 1);
    // The engine calls this factory once, on first use, and takes ownership of the parentless
    // object it returns.
    qmlRegisterSingletonType<KeyboardLift>("Hallwise", 1, 0, "KeyboardLift",
                                           [](QQmlEngine*, QJSEngine*) { return new KeyboardLift; });
    // Objects the screens' controllers hand to their views.
    qmlRegisterAnonymousType<DateViewController>("Hallwise", 1);
    // Each anonymous registration gives QML the type's properties, signals and invokable methods
    // for objects passed in from C++.
    qmlRegisterAnonymousType<ServiceChoiceList>("Hallwise", 1);
    qmlRegisterAnonymousType<RecordListModel>("Hallwise", 1);
    qmlRegisterAnonymousType<BoardFreshness>("Hallwise", 1);
    qmlRegisterAnonymousType<ServicesDetailViewController>("Hallwise", 1);
    qmlRegisterAnonymousType<DiningDetailViewController>("Hallwise", 1);
    qmlRegisterAnonymousType<OrderCart>("Hallwise", 1);
    qmlRegisterAnonymousType<OrderViewController>("Hallwise", 1);
    qmlRegisterAnonymousType<ConfirmViewController>("Hallwise", 1);
    qmlRegisterAnonymousType<ItemPopupHost>("Hallwise", 1);
    qmlRegisterAnonymousType<BarPopViewController>("Hallwise", 1);
    qmlRegisterAnonymousType<MenuPickerpopController>("Hallwise", 1);
    qmlRegisterAnonymousType<StaffPasswordGate>("Hallwise", 1);
    qmlRegisterAnonymousType<GDListController>("Hallwise", 1);
    qmlRegisterAnonymousType<InnerNavigator>("Hallwise", 1);
    qmlRegisterAnonymousType<CheckInMakeRoomKey>("Hallwise", 1);
    qmlRegisterAnonymousType<CheckInDetailViewController>("Hallwise", 1);
    qmlRegisterAnonymousType<GroupCheckInDetailViewController>("Hallwise", 1);
    // SignaturePadItem's pad property is typed QObject*, and the item casts it back to
    // SignaturePad itself.
    qmlRegisterAnonymousType<SignaturePad>("Hallwise", 1);
}

} // namespace hallwise::UiTypes
