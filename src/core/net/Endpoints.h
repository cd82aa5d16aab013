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

/// Every endpoint above, for tools and tests that go through them all.
inline constexpr std::array all{bellDeskRequest, serviceInProgress, serviceOrderCreate, serviceOrderStatus,
                                serviceOrderUpdate};

} // namespace hallwise::Endpoints
