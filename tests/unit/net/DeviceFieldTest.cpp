#include "DeviceFieldCheck.h"
#include "RecordingTransport.h"
#include "net/Endpoints.h"
#include "net/IdentityFields.h"
#include "net/ServerConnection.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace hallwise;
using hallwise::test::deviceFieldDisagreement;
using hallwise::test::RecordingTransport;

namespace {

const std::vector<std::string> deviceNames = {"A888", "UDID", "UID"};

// Every page of the table is on the same made-up host, so each form below reaches its own page's path.
class DeviceFieldTest : public ::testing::Test {
protected:
    DeviceFieldTest() { transport.setDeviceFieldsChecked(false); }

    // The request the connection sends for the form to the endpoint (its "{}" filled with a site).
    TransportRequest sent(const Endpoint& endpoint, const std::vector<FormField>& fields) {
        transport.queueAnswer(200, "1");
        EXPECT_TRUE(connection.post(endpoint, fields, "grand").ok()) << endpoint.path;
        return transport.lastRequest();
    }

    RecordingTransport transport;
    ServerConnection connection{
        transport, HostDirectory([](std::string_view) { return std::string("https://h.example/site"); })};
};

TEST_F(DeviceFieldTest, TheDeviceFieldCarriesTheNameOfItsEndpointsRow) {
    const struct {
        const Endpoint& endpoint;
        const char* name;
    } cases[] = {
        {Endpoints::bellDeskRequest, "A888"},   {Endpoints::checkInUpdate, "A888"},
        {Endpoints::mainMenuCheck, "UDID"},     {Endpoints::roomBillCheckOut, "UDID"},
        {Endpoints::staffPasswordCheck, "UID"}, {Endpoints::receiptPrint, "UID"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endpoint.path);
        EXPECT_EQ(IdentityFields::device(c.endpoint, "dev-7"), FormField::text(c.name, "dev-7"));
    }
}

TEST_F(DeviceFieldTest, AnEndpointWithoutADeviceFieldGivesNone) {
    EXPECT_DEBUG_DEATH(IdentityFields::device(Endpoints::keyEncoder, "dev-7"), "takes no device identifier");
}

// For every page that takes a form: the device under the row's name agrees, and a form without it, with
// it under another name, or with a second name beside it does not. A page without a device name takes
// none.
TEST_F(DeviceFieldTest, TheCheckHoldsEveryFormToItsEndpointsDeviceName) {
    const FormField other = FormField::text("id", "40");
    for (const Endpoint& endpoint : Endpoints::all) {
        if (endpoint.method != "POST")
            continue;
        SCOPED_TRACE(endpoint.path);
        const std::string_view name = endpoint.deviceIdFieldName();
        if (name.empty()) {
            EXPECT_EQ(deviceFieldDisagreement(sent(endpoint, {other})), "");
            for (const std::string& wrong : deviceNames)
                EXPECT_NE(deviceFieldDisagreement(sent(endpoint, {FormField::text(wrong, "dev-7"), other})),
                          "");
            continue;
        }
        const FormField device = IdentityFields::device(endpoint, "dev-7");
        EXPECT_EQ(deviceFieldDisagreement(sent(endpoint, {other, device})), "");
        EXPECT_NE(deviceFieldDisagreement(sent(endpoint, {other})), "") << "missing";
        for (const std::string& wrong : deviceNames) {
            if (wrong == name)
                continue;
            EXPECT_NE(deviceFieldDisagreement(sent(endpoint, {FormField::text(wrong, "dev-7"), other})), "")
                << wrong;
            EXPECT_NE(deviceFieldDisagreement(sent(endpoint, {device, FormField::text(wrong, "dev-7")})), "")
                << "beside " << wrong;
        }
    }
}

TEST_F(DeviceFieldTest, RequestsToNoPageOfTheTableAreNotChecked) {
    for (const char* url : {"https://h.example/site/upload.php", "https://h.example/form.php.bak",
                            "https://h.example/menu/images/site/a.png"}) {
        TransportRequest request;
        request.method = "POST";
        request.url = url;
        EXPECT_EQ(deviceFieldDisagreement(request), "") << url;
    }
}

// The recording transport of every screen's tests holds each form it is sent to its endpoint's name.
TEST_F(DeviceFieldTest, TheRecordingTransportFailsATestOnAWrongName) {
    transport.setDeviceFieldsChecked(true);
    EXPECT_NONFATAL_FAILURE(sent(Endpoints::bellDeskRequest, {FormField::text("UDID", "dev-7")}),
                            "its endpoint names A888");
    sent(Endpoints::bellDeskRequest, {FormField::text("A888", "dev-7")});
}

} // namespace
