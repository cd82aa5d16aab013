/*
 * Tests RoomUpgradeViewController, a form for a chosen room. It takes its labels from the room
 * dictionary and shows today's date as the default upgrade date. Submitting checks the name before
 * the room number, then shows a confirmation alert; only that alert's OK button hides the form
 * through the navigator, and no request is ever sent. The date button opens a date picker popover,
 * and the picked date replaces the button title.
 */
#include "dining/RoomUpgradeViewController.h"

#include "ScreenFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace hallwise {
namespace {

struct RoomUpgradeViewControllerTest : ::testing::Test, test::ScreenFixture {
    // DetailTitle1 gives the room name label and DetailTitle2 the price label, both shown as
    // given.
    const Value room{Dictionary{{"DetailTitle1", "Deluxe Suite"}, {"DetailTitle2", "$299"}}};
    RoomUpgradeViewController form{context, room};
    const AlertRequest& lastAlert() const { return alerts.alerts().back(); }
};

TEST_F(RoomUpgradeViewControllerTest, TheFormShowsTheChosenRoomAndToday) {
    EXPECT_EQ(form.labelRoomName(), QStringLiteral("Deluxe Suite"));
    EXPECT_EQ(form.labelRoomPrice(), QStringLiteral("$299"));
    EXPECT_EQ(form.btnUpgradeDate(), scheduler.currentDateTime().toString("yyyy-MM-dd"));
    // A room value that is not a dictionary leaves the name label empty.
    const RoomUpgradeViewController noRoom(context, Value("not a room"));
    EXPECT_EQ(noRoom.labelRoomName(), QString());
}

TEST_F(RoomUpgradeViewControllerTest, NameAndRoomNumberAreCheckedInTurn) {
    struct Case {
        const char* name;
        const char* room;
        const char* title;
        const char* message;
        const char* button;
    };
    // The name is checked first, so an empty name gives its message whatever the room holds. Only
    // a named guest with no room gets the room message, under a different title and button.
    const Case cases[] = {
        {"", "", "Room Upgrade", "Please enter your name.", "OK"},
        {"", "12", "Room Upgrade", "Please enter your name.", "OK"},
        {"Ann", "", "Submit Order", "Please enter your room number.", "Done"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        form.setTextFieldName(c.name);
        form.setTextFieldRoomNumber(c.room);
        form.submitBtnClick();
        EXPECT_EQ(lastAlert().title, QString(c.title));
        EXPECT_EQ(lastAlert().message, QString(c.message));
        EXPECT_EQ(lastAlert().buttons, QStringList({c.button}));
    }
    EXPECT_TRUE(navigator.calls().isEmpty());
}

// Nothing is sent anywhere, so the guest is sent to the front desk instead of being told the upgrade is
// booked under a confirmation number.
TEST_F(RoomUpgradeViewControllerTest, TheConfirmationClaimsNoBookingSinceNothingIsSent) {
    form.setTextFieldName("Ann Lee");
    form.setTextFieldRoomNumber("412");
    // Button 0 is Cancel, which keeps the form and its fields.
    alerts.queueAnswer(0);
    form.submitBtnClick();
    EXPECT_EQ(lastAlert().message,
              QStringLiteral("Thank you, Ann Lee.\r\n\r\nPlease ask at the front desk to "
                             "book your upgrade to Deluxe Suite on ") +
                  form.btnUpgradeDate() + ".");
    EXPECT_FALSE(lastAlert().message.contains("Confirmation#"));
    EXPECT_EQ(lastAlert().buttons, QStringList({"Cancel", "OK"}));
    EXPECT_EQ(lastAlert().tag, 100);
    EXPECT_TRUE(navigator.calls().isEmpty()) << "Cancel keeps the form";
    EXPECT_EQ(form.textFieldName(), QStringLiteral("Ann Lee"));

    // Button 1 is OK, which hides the form through the navigator; still nothing goes to the
    // transport.
    alerts.queueAnswer(1);
    form.submitBtnClick();
    EXPECT_EQ(navigator.calls(), QStringList({"hide roomUpgrade"}));
    EXPECT_EQ(transport.requestCount(), 0u);
}

TEST_F(RoomUpgradeViewControllerTest, ThePickedDateBecomesTheButtonTitle) {
    form.dateBtnClick();
    DateViewController* picker = form.popoverDate();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->shown());
    EXPECT_EQ(picker->anchorRect(), RoomUpgradeViewController::popoverAnchor);
    // Year, month, day, hour, minute; the button shows the date as yyyy-MM-dd, so 2031, 2, 14
    // becomes "2031-02-14".
    picker->setDateParts(2031, 2, 14, 0, 0);
    picker->dismiss();
    EXPECT_EQ(form.btnUpgradeDate(), QStringLiteral("2031-02-14"));
}

TEST_F(RoomUpgradeViewControllerTest, TheKeyboardGoingEndsEditingAndCloseHidesTheForm) {
    QSignalSpy endEditing(&form, &RoomUpgradeViewController::endEditingRequested);
    // Dismissing the keyboard asks the view to end editing exactly once.
    form.closeInputKeypad();
    EXPECT_EQ(endEditing.count(), 1);
    form.closeBtnClick();
    EXPECT_EQ(navigator.calls(), QStringList({"hide roomUpgrade"}));
}

} // namespace
} // namespace hallwise
