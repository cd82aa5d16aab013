#include "FormValues.h"
#include "ServiceOrderPages.h"
#include "screens/FormValidator.h"

#include <gtest/gtest.h>

namespace hallwise::services {
namespace {

// What the kiosk lets a guest type is never refused by the simulator's pages for its size, and the
// kiosk's room numbers are the pages' room numbers. A UTF-8 character of one UTF-16 unit takes at most
// 3 bytes.
TEST(KioskLimitsTest, TheKiosksLongestTextsFitThePagesLimits) {
    constexpr std::size_t widest = 3;
    EXPECT_EQ(std::size_t(FormValidator::roomNumberLength), FormValues::longestRoomNumber);
    EXPECT_LE(FormValidator::textLength * widest, FormValues::longestText);
    // A housekeeping order's comment: "Name: ", the name, a line break and the message.
    const std::size_t comment =
        std::size_t(6 + 1) + (FormValidator::textLength + FormValidator::messageLength) * widest;
    EXPECT_LE(comment, ServiceOrderPages::longestText);
}

} // namespace
} // namespace hallwise::services
