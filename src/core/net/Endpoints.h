#pragma once

#include "AnswerLimits.h"
#include "Endpoint.h"

#include <array>

namespace hallwise::Endpoints {

inline constexpr std::size_t smallAnswer = AnswerLimits::statusAnswer;
inline constexpr std::size_t listAnswer = AnswerLimits::boardList;

// Guest service requests, the services board and its detail.
inline constexpr Endpoint bellDeskRequest{HostRole::ServiceHost, "POST", "/form.php", DeviceIdField::A888,
                                          smallAnswer};
inline constexpr Endpoint serviceInProgress{HostRole::ServiceHost, "POST", "/{}/ipad_inprogress.php",
                                            DeviceIdField::A888, smallAnswer};
inline constexpr Endpoint serviceOrderCreate{HostRole::BridgeHost, "POST",
                                             "/hotsos/Hallwise/ServiceOrderCreate.php", DeviceIdField::None,
                                             smallAnswer};
inline constexpr Endpoint serviceOrderStatus{
    HostRole::BridgeHost, "POST", "/hotsos/Hallwise/ServiceOrderStatus.php", DeviceIdField::None, listAnswer};
inline constexpr Endpoint serviceOrderUpdate{HostRole::BridgeHost, "POST",
                                             "/hotsos/Hallwise/ServiceOrderUpdate.php", DeviceIdField::None,
                                             smallAnswer};

// The content sync on the check-out host: the update check and the upload of each kind of content, and the
// pictures the content names (the site, then the picture's name).
inline constexpr Endpoint mainMenuCheck{HostRole::CheckOutHost, "POST", "/menu/menuDLAuto.php",
                                        DeviceIdField::UDID, AnswerLimits::mainMenuCheck};
inline constexpr Endpoint mainMenuInput{HostRole::CheckOutHost, "POST", "/menu/menuInputAuto.php",
                                        DeviceIdField::UDID, smallAnswer};
inline constexpr Endpoint settingsCheck{HostRole::CheckOutHost, "POST", "/menu/settingsDLAuto.php",
                                        DeviceIdField::UDID, AnswerLimits::settingsCheck};
inline constexpr Endpoint settingsInput{HostRole::CheckOutHost, "POST", "/menu/settingsInputAuto.php",
                                        DeviceIdField::UDID, smallAnswer};
inline constexpr Endpoint foodMenuCheck{HostRole::CheckOutHost, "POST", "/foodMenu/menuDLAuto.php",
                                        DeviceIdField::UDID, AnswerLimits::foodMenuCheck};
inline constexpr Endpoint foodMenuInput{HostRole::CheckOutHost, "POST", "/foodMenu/menuInputAuto.php",
                                        DeviceIdField::UDID, smallAnswer};
inline constexpr Endpoint menuPicture{HostRole::CheckOutHost, "GET", "/menu/images/{}/{}",
                                      DeviceIdField::None, AnswerLimits::picture};
inline constexpr Endpoint foodMenuPicture{HostRole::CheckOutHost, "GET", "/foodMenu/images/{}/{}",
                                          DeviceIdField::None, AnswerLimits::picture};

// The content viewer's print upload.
inline constexpr Endpoint printUpload{HostRole::ServiceHost, "POST", "/eventPlanner/login.php",
                                      DeviceIdField::UID, smallAnswer};

// In-room dining and bar orders: the placement's three steps, the dining board's two lists and the order
// detail's updates, all on the service host.
inline constexpr Endpoint diningRestaurantInput{HostRole::ServiceHost, "POST",
                                                "/orders/ipadorders_restaurant_input.php",
                                                DeviceIdField::A888, smallAnswer};
inline constexpr Endpoint diningOrderInput{
    HostRole::ServiceHost, "POST", "/orders/ipadorders_orders_input.php", DeviceIdField::A888, smallAnswer};
inline constexpr Endpoint diningItemInput{HostRole::ServiceHost, "POST", "/orders/ipadorders_items_input.php",
                                          DeviceIdField::A888, smallAnswer};
inline constexpr Endpoint diningOrderList{HostRole::ServiceHost, "POST", "/orders/ipadorders_orders_list.php",
                                          DeviceIdField::A888, listAnswer};
inline constexpr Endpoint diningDetailList{
    HostRole::ServiceHost, "POST", "/orders/ipadorders_details_list.php", DeviceIdField::A888, listAnswer};
inline constexpr Endpoint diningInProgress{HostRole::ServiceHost, "POST", "/orders/ipadorders_inprogress.php",
                                           DeviceIdField::A888, smallAnswer};
inline constexpr Endpoint diningCancelEdit{HostRole::ServiceHost, "POST", "/orders/ipadorders_canceledit.php",
                                           DeviceIdField::A888, smallAnswer};
inline constexpr Endpoint diningUpdateItems{
    HostRole::ServiceHost, "POST", "/orders/ipadorders_updateitems.php", DeviceIdField::A888, smallAnswer};
inline constexpr Endpoint diningUpdateOrders{
    HostRole::ServiceHost, "POST", "/orders/ipadorders_updateorders.php", DeviceIdField::A888, smallAnswer};

// The print service host: the item pop-up's printing and the guest's remote print retrieval. The two
// lookup pages take the document number, the e-mail address (and the location) as query values, each
// percent-encoded before it fills its "{}".
inline constexpr Endpoint printServiceUpload{HostRole::PrintServiceHost, "POST", "/page2/main.php",
                                             DeviceIdField::UID, smallAnswer};
inline constexpr Endpoint remotePrintLookup{HostRole::PrintServiceHost, "GET",
                                            "/zova_email_retrieve.asp?ID={}&EMAIL={}", DeviceIdField::None,
                                            smallAnswer};
inline constexpr Endpoint remotePrintMove{HostRole::PrintServiceHost, "GET",
                                          "/move_job_site.asp?ID={}&EMAIL={}&LOCATIONID={}",
                                          DeviceIdField::None, smallAnswer};

// The item pop-up's default tab pages (a wine's history, wine and health, a video), served by the hotel's
// own host: a lobby kiosk may have no way out to the internet.
inline constexpr Endpoint itemTabWineHistory{HostRole::ServiceHost, "GET", "/pages/wine-history.html",
                                             DeviceIdField::None, smallAnswer};
inline constexpr Endpoint itemTabWineHealth{HostRole::ServiceHost, "GET", "/pages/wine-health.html",
                                            DeviceIdField::None, smallAnswer};
inline constexpr Endpoint itemTabVideo{HostRole::ServiceHost, "GET", "/pages/video.html", DeviceIdField::None,
                                       smallAnswer};
inline constexpr std::array itemTabPages{itemTabWineHistory, itemTabWineHealth, itemTabVideo};

// The check-out front screen: the staff password of its gate (plain http on the check-out host), the
// express and standard check-out requests, and the departures on the property server.
inline constexpr Endpoint staffPasswordCheck{HostRole::CheckOutHost, "POST", "/vexo/ipad_pwd_check.php",
                                             DeviceIdField::UID, smallAnswer};
inline constexpr Endpoint expressCheckOut{HostRole::ServiceHost, "POST", "/checkout.php", DeviceIdField::UDID,
                                          smallAnswer};
inline constexpr Endpoint roomBillRequest{HostRole::ServiceHost, "POST", "/roombill.php", DeviceIdField::UDID,
                                          smallAnswer};
inline constexpr Endpoint departureList{HostRole::PropertyServer, "POST", "/getGDList.php",
                                        DeviceIdField::None, listAnswer};

// The check-out board: its list of requests changed since a stamp and its answers on the service host, the
// property server's folio e-mail check, failed check-out report and room bill check-out, the folio mail on
// the check-out host and the receipt print on the print service host.
inline constexpr Endpoint checkOutList{HostRole::ServiceHost, "POST", "/front_list.php", DeviceIdField::UDID,
                                       listAnswer};
inline constexpr Endpoint checkOutAnswer{HostRole::ServiceHost, "POST", "/mid_input.php", DeviceIdField::None,
                                         smallAnswer};
inline constexpr Endpoint folioEmailCheck{HostRole::PropertyServer, "POST", "/emailCheck.php",
                                          DeviceIdField::None, smallAnswer};
inline constexpr Endpoint failedCheckOutReport{HostRole::PropertyServer, "POST", "/ipad_error_insert.php",
                                               DeviceIdField::A888, smallAnswer};
inline constexpr Endpoint roomBillCheckOut{HostRole::PropertyServer, "POST", "/front_roombill_change.php",
                                           DeviceIdField::UDID, smallAnswer};
inline constexpr Endpoint folioMail{HostRole::CheckOutHost, "POST", "/vexo/demo/send_folio.php",
                                    DeviceIdField::UDID, smallAnswer};
inline constexpr Endpoint receiptPrint{HostRole::PrintServiceHost, "POST", "/page2/main.asp",
                                       DeviceIdField::UID, smallAnswer};

// Check-in on the check-in host: the guest's form (under the site directory), the board's list, and the
// detail's card photo, open, close, modify and complete pages.
inline constexpr Endpoint checkInSubmit{HostRole::CheckInHost, "POST", "/{}/update.php", DeviceIdField::A888,
                                        smallAnswer};
inline constexpr Endpoint checkInList{HostRole::CheckInHost, "POST", "/preview/list_json.php",
                                      DeviceIdField::A888, listAnswer};
inline constexpr Endpoint checkInImage{HostRole::CheckInHost, "POST", "/{}/ipad_list_image.php",
                                       DeviceIdField::A888, AnswerLimits::picture};
inline constexpr Endpoint checkInInProgress{HostRole::CheckInHost, "POST", "/{}/ipad_inprogress.php",
                                            DeviceIdField::A888, smallAnswer};
inline constexpr Endpoint checkInCancelEdit{HostRole::CheckInHost, "POST", "/{}/ipad_canceledit.php",
                                            DeviceIdField::A888, smallAnswer};
inline constexpr Endpoint checkInModify{HostRole::CheckInHost, "POST", "/{}/ipad_modify.php",
                                        DeviceIdField::A888, smallAnswer};
inline constexpr Endpoint checkInUpdate{HostRole::CheckInHost, "POST", "/{}/ipad_update.php",
                                        DeviceIdField::A888, smallAnswer};

// Group check-in: the short form, the group board's list and the group detail's pages (photos by type).
inline constexpr Endpoint groupCheckInInsert{HostRole::CheckInHost, "POST", "/preview/ipad_group_insert.php",
                                             DeviceIdField::A888, smallAnswer};
inline constexpr Endpoint groupCheckInList{HostRole::CheckInHost, "POST", "/preview/list_group_json.php",
                                           DeviceIdField::A888, listAnswer};
inline constexpr Endpoint groupCheckInImage{HostRole::CheckInHost, "POST", "/{}/ipad_group_list_image.php",
                                            DeviceIdField::A888, AnswerLimits::picture};
inline constexpr Endpoint groupCheckInInProgress{
    HostRole::CheckInHost, "POST", "/{}/ipad_group_inprogress.php", DeviceIdField::A888, smallAnswer};
inline constexpr Endpoint groupCheckInCancelEdit{
    HostRole::CheckInHost, "POST", "/{}/ipad_group_canceledit.php", DeviceIdField::A888, smallAnswer};
inline constexpr Endpoint groupCheckInModify{HostRole::CheckInHost, "POST", "/{}/ipad_group_modify.php",
                                             DeviceIdField::A888, smallAnswer};
inline constexpr Endpoint groupCheckInUpdate{HostRole::CheckInHost, "POST", "/{}/ipad_group_update.php",
                                             DeviceIdField::A888, smallAnswer};

// The room key card encoder, behind a bridge page on the hotel's local network (plain http).
inline constexpr Endpoint keyEncoder{HostRole::EncoderBridge, "POST", "/mrw207_ipad.php", DeviceIdField::None,
                                     smallAnswer};

/// Every endpoint above, for tools and tests that go through them all (kept in columns).
// clang-format off
inline constexpr std::array all{
    bellDeskRequest,        serviceInProgress,      serviceOrderCreate,     serviceOrderStatus,
    serviceOrderUpdate,     mainMenuCheck,          mainMenuInput,          settingsCheck,
    settingsInput,          foodMenuCheck,          foodMenuInput,          menuPicture,
    foodMenuPicture,        printUpload,            diningRestaurantInput,  diningOrderInput,
    diningItemInput,        diningOrderList,        diningDetailList,       diningInProgress,
    diningCancelEdit,       diningUpdateItems,      diningUpdateOrders,     printServiceUpload,
    remotePrintLookup,      remotePrintMove,        itemTabWineHistory,     itemTabWineHealth,
    itemTabVideo,           staffPasswordCheck,     expressCheckOut,        roomBillRequest,
    departureList,          checkOutList,           checkOutAnswer,         folioEmailCheck,
    failedCheckOutReport,   roomBillCheckOut,       folioMail,              receiptPrint,
    checkInSubmit,          checkInList,            checkInImage,           checkInInProgress,
    checkInCancelEdit,      checkInModify,          checkInUpdate,          groupCheckInInsert,
    groupCheckInList,       groupCheckInImage,      groupCheckInInProgress, groupCheckInCancelEdit,
    groupCheckInModify,     groupCheckInUpdate,     keyEncoder};
// clang-format on

} // namespace hallwise::Endpoints
