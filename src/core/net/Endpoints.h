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

/// Every endpoint above, for tools and tests that go through them all.
inline constexpr std::array all{bellDeskRequest,    serviceInProgress, serviceOrderCreate, serviceOrderStatus,
                                serviceOrderUpdate, mainMenuCheck,     mainMenuInput,      settingsCheck,
                                settingsInput,      foodMenuCheck,     foodMenuInput,      menuPicture,
                                foodMenuPicture,    printUpload};

} // namespace hallwise::Endpoints
