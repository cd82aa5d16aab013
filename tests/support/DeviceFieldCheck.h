#pragma once

#include "net/Transport.h"

#include <string>

namespace hallwise::test {

/// What is wrong with the device field of a form posted to a page of the endpoint table: the form is to
/// carry the device identifier under the one name the endpoint's row gives (`A888`, `UDID` or `UID`) and
/// under no other of those names, and a form to a page without one carries none. Empty when the form
/// agrees, and for a request to no page of the table. Pages are told by the end of the address's path, so
/// any base URL will do; where two pages of different hosts share a path, either one's name is taken.
std::string deviceFieldDisagreement(const TransportRequest& request);

/// Fails the running test (non-fatally) when the request's form disagrees with its endpoint.
void expectDeviceFieldAgrees(const TransportRequest& request);

} // namespace hallwise::test
