// Every guest and staff form, and every board's detail, with the on-screen keyboard up: each field in turn
// takes the focus, and once the keyboard stands whole the field lies inside the window, below the top bar
// (and the front desk's header on its pages) and above the keyboard's top. No QML warning on the way.
#include "EventLoopWait.h"
#include "KioskOnSimulator.h"
#include "dining/DiningViewController.h"
#include "frontdesk/CheckOutViewController.h"
#include "menu/FrontDeskModePanel.h"
#include "menu/SwipeMenuSlot.h"
#include "screens/FeatureScreen.h"
#include "settings/SettingsStore.h"
#include "staff/HallwiseViewController.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQuickWindow>

#include <gtest/gtest.h>

using namespace hallwise;
using namespace hallwise::test;
using namespace std::chrono_literals;

namespace {

// The kiosk's own keyboard, as the kiosk's main() chooses it, before the application object exists.
const bool keyboardChosen = qputenv("QT_IM_MODULE", "qtvirtualkeyboard");

// Maps the item's own box (origin 0,0, its width and height) into scene coordinates, so any
// transform of the item or its ancestors counts; fields, bars and the keyboard rectangle are then
// compared in one frame.
QRectF sceneRect(const QQuickItem& item) {
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
}

class FormsKeyboardGuiTest : public KioskOnSimulator {
protected:
    // The lowest edge a field must stay below: the top bar's, and the named header's when one shows.
    qreal clearTop(const QString& header) const {
        // Starts at 0, so with no visible bar a field need only stay inside the window; otherwise
        // the lowest visible bottom wins, e.g. top bar ending at 64 and header ending at 120 give
        // 120.
        qreal bottom = 0;
        for (const QString& name : {QStringLiteral("topBar"), header}) {
            // An empty header name is skipped without a lookup, and a bar that is absent or hidden
            // adds nothing.
            const QQuickItem* bar = name.isEmpty() ? nullptr : itemNamed(name);
            if (bar && bar->isVisible())
                bottom = std::max(bottom, sceneRect(*bar).bottom());
        }
        return bottom;
    }

    // Focuses each field of `form` (an item of the window; the whole window when empty) in turn with the
    // keyboard shown and checks where it stands once the keyboard is fully up.
    void walkFields(const QString& form, const QStringList& fields, const QString& header = {}) {
        // Holds the result of setting QT_IM_MODULE at static initialization; if that failed, the
        // walk stops here.
        ASSERT_TRUE(keyboardChosen);
        // With a form name, fields are searched only under that item, so names shared by several
        // pages (textFieldFirstName on check-out and group check-in) resolve to the form being
        // walked.
        QQuickItem* formItem = form.isEmpty() ? rootItem() : waitForItem(form);
        ASSERT_NE(formItem, nullptr) << form.toStdString();
        QInputMethod* keyboard = QGuiApplication::inputMethod();
        // The window in scene coordinates; the field must lie inside it and the keyboard must
        // reach its bottom edge.
        const QRectF window(QPointF(0, 0), QSizeF(kiosk->window()->size()));
        // Declared outside the loop so that, after it, it still names the last field for the
        // resting-place check.
        QQuickItem* field = nullptr;
        for (const QString& name : fields) {
            SCOPED_TRACE(name.toStdString());
            // The assignment inside the predicate leaves the found item in field; a timeout is
            // caught by the assert below, not here.
            processEventsUntil([&] { return (field = itemNamed(formItem, name)) != nullptr; }, 10s);
            ASSERT_NE(field, nullptr);
            // takeFocus is called by name on the QML item; the assert fails if the item has no
            // such invokable.
            ASSERT_TRUE(QMetaObject::invokeMethod(field, "takeFocus"));
            keyboard->show();
            // The keyboard counts as whole only when visible, of non-zero height and reaching the
            // window bottom, so a keyboard still sliding in does not pass; only then are the
            // field's three bounds tested.
            const auto fieldClear = [&] {
                const QRectF keys = keyboard->keyboardRectangle();
                const QRectF box = sceneRect(*field);
                return keyboard->isVisible() && keys.height() > 0 && keys.bottom() >= window.bottom() &&
                       box.bottom() <= keys.top() && box.top() >= clearTop(header) && window.contains(box);
            };
            // The result is ignored: after 5 s the expectations below run anyway and report which
            // bound failed, with its numbers.
            processEventsUntil(fieldClear, 5s);
            const QRectF keys = keyboard->keyboardRectangle();
            const QRectF box = sceneRect(*field);
            ASSERT_TRUE(keyboard->isVisible());
            EXPECT_TRUE(field->property("editing").toBool());
            EXPECT_LE(box.bottom(), keys.top()) << "keyboard top " << keys.top();
            EXPECT_GE(box.top(), clearTop(header));
            EXPECT_TRUE(window.contains(box))
                << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
            // Named from form and field, e.g. keyboard-vCheckOut-textFieldLastName, or
            // keyboard--textFieldName when the form is the whole window.
            screenshot(QStringLiteral("keyboard-%1-%2").arg(form, name), 300ms);
        }
        // The keyboard goes: the last field stands where it stood before, nothing lifted.
        keyboard->hide();
        // Moves the active focus off the last field, so no text field keeps it once the keyboard
        // is hidden.
        rootItem()->forceActiveFocus();
        EXPECT_TRUE(processEventsUntil(
            [&] {
                // The scene position equals the summed positions only when no transform on the
                // field or its ancestors still shifts it, that is, once the form has settled back.
                return field->mapToScene({0, 0}) == restingPlace(*field);
            },
            5s));
        // The warnings gathered so far in the whole test, joined one per line when the check
        // fails.
        EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join("\n").toStdString();
    }

    // Where an item's top-left stands with nothing lifted: every transform of it and its ancestors set aside.
    static QPointF restingPlace(const QQuickItem& lifted) {
        QPointF place;
        // Adds position() of the item and each ancestor up to the root; transforms play no part,
        // only the x and y each item was laid out at.
        for (const QQuickItem* item = &lifted; item; item = item->parentItem())
            place += item->position();
        return place;
    }
};

} // namespace

TEST_F(FormsKeyboardGuiTest, TheFrontDeskGateAndItsThreePages) {
    ASSERT_NE(main, nullptr);
    waitForOpening();
    main->swipeMenu()->openOption(1000);
    auto* screen = shownScreen<CheckOutViewController>(FeatureScreen::Names::checkInOut);
    ASSERT_NE(screen, nullptr);
    // The gate's password field is walked before any password is entered, while the gate still
    // covers the form.
    walkFields("viewPassword", {"textFieldAppPassword"});

    // The simulator's password arrives in the background after opening.
    SettingsStore& settings = kiosk->context().settings();
    // checkPassword is called only once the simulator's password is stored under localPWD.
    ASSERT_TRUE(processEventsUntil([&] { return settings.objectForKey("localPWD").has_value(); }, 20s));
    ASSERT_TRUE(QMetaObject::invokeMethod(screen->gate(), "checkPassword", Q_ARG(QString, "desk2468")));
    QQuickItem* gate = waitForItem("viewPassword");
    ASSERT_NE(gate, nullptr);
    // The form's fields lie behind the gate, so their walk waits until it is hidden.
    ASSERT_TRUE(processEventsUntil([&] { return !gate->isVisible(); }, 10s));
    // The header vTop is passed, so each field must also stay below the front desk's header.
    walkFields("vCheckOut", {"textFieldFirstName", "textFieldLastName", "textFieldRoomNumber"}, "vTop");

    // The tab change is asserted before the walk, so the check-in fields are looked for on the
    // page actually shown.
    main->frontDeskModes()->press(FrontDeskModePanel::checkInTag);
    ASSERT_EQ(screen->selectedTab(), CheckOutViewController::CheckInTab);
    walkFields("checkInPage",
               {"textFieldFirstName1", "textFieldLastName1", "textFieldAddress", "textFieldCity",
                "textFieldState", "textFieldZipCode", "textFieldPhone", "textFieldNights", "textFieldEmail",
                "textFieldSpecial1"},
               "vTop");

    screen->groupCheckInBtnClick();
    ASSERT_EQ(screen->selectedTab(), CheckOutViewController::GroupCheckInTab);
    walkFields("groupCheckInPage", {"textFieldFirstName", "textFieldLastName", "textFieldRoomNumber"},
               "vTop");
}

TEST_F(FormsKeyboardGuiTest, HousekeepingAndTheBellDesk) {
    ASSERT_NE(main, nullptr);
    waitForOpening();
    main->featureScreens().showScreen(FeatureScreen::Names::houseClean);
    ASSERT_TRUE(processEventsUntil(
        [&] { return main->featureScreens().isShown(FeatureScreen::Names::houseClean); }, 10s));
    // Housekeeping is hidden before the bell desk shows: both use field names such as
    // textFieldName, and with no form name the lookup spans the whole window.
    walkFields({}, {"textFieldName", "textFieldRoomNumber", "textViewMessage"});
    main->featureScreens().hide(FeatureScreen::Names::houseClean);

    main->featureScreens().showScreen(FeatureScreen::Names::bellDesk);
    ASSERT_TRUE(processEventsUntil(
        [&] { return main->featureScreens().isShown(FeatureScreen::Names::bellDesk); }, 10s));
    walkFields({}, {"textFieldName", "textFieldRoomNumber", "textFieldTicketNumber", "textViewMessage"});
}

TEST_F(FormsKeyboardGuiTest, TheCartTheRoomUpgradeAndRemotePrint) {
    ASSERT_NE(main, nullptr);
    waitForOpening();
    main->featureScreens().showScreen(FeatureScreen::Names::dining);
    auto* dining = shownScreen<DiningViewController>(FeatureScreen::Names::dining);
    ASSERT_NE(dining, nullptr);
    // The carousel may take up to 20 s to fill; btnAdd2Cart is clicked only after it shows.
    ASSERT_TRUE(processEventsUntil([&] { return dining->carouselShown(); }, 20s));
    click("btnAdd2Cart");
    // Answers the Add to Cart alert with its choice 1; the order view with textFieldRoom is
    // awaited next.
    answerAlert("Add to Cart", 1);
    ASSERT_TRUE(processEventsUntil([&] { return dining->orderViewShown(); }, 5s));
    walkFields({}, {"textFieldRoom"});

    // The room upgrade screen is handed a dictionary of detail titles; its shown state is awaited
    // before the walk.
    const Value room(Dictionary{{"DetailTitle1", "Deluxe Suite"}, {"DetailTitle2", "$299"}});
    ASSERT_TRUE(main->featureScreens().showScreen(FeatureScreen::Names::roomUpgrade, room));
    ASSERT_TRUE(processEventsUntil(
        [&] { return main->featureScreens().isShown(FeatureScreen::Names::roomUpgrade); }, 10s));
    walkFields({}, {"textFieldName", "textFieldRoomNumber", "textViewMessage"});

    ASSERT_TRUE(main->featureScreens().showScreen(FeatureScreen::Names::remotePrint));
    ASSERT_TRUE(processEventsUntil(
        [&] { return main->featureScreens().isShown(FeatureScreen::Names::remotePrint); }, 10s));
    walkFields({}, {"txtEmailAddress", "txtDocumentID"});
}

TEST_F(FormsKeyboardGuiTest, TheServiceEmailSettings) {
    ASSERT_NE(main, nullptr);
    waitForOpening();
    // The service email settings are reached as staff: after logging in, handleSwipeFrom on the
    // swipe menu's controller is followed by waiting for the service email screen.
    logInAsStaff(QStringLiteral("mossgate!"));
    main->swipeMenu()->show();
    auto* swipe = qobject_cast<HallwiseViewController*>(main->swipeMenu()->controller());
    ASSERT_NE(swipe, nullptr);
    swipe->handleSwipeFrom();
    ASSERT_TRUE(processEventsUntil(
        [&] { return main->featureScreens().isShown(FeatureScreen::Names::serviceEmail); }, 10s));
    walkFields("serviceEmailPanel", {"txtBellDeskEmail", "txtHousekeepingEmail"});
}

TEST_F(FormsKeyboardGuiTest, TheBoardsDetails) {
    struct Detail {
        const char* board;
        QStringList fields;
    };
    // Each board is paired with the fields of its editable detail card; all four are walked in
    // turn in the one test.
    const Detail details[] = {
        {FeatureScreen::Names::diningStatus, {"textFieldRoom"}},
        {FeatureScreen::Names::serviceStatus, {"txtRoomNumber", "txtStatusComment"}},
        {FeatureScreen::Names::checkInStatus, {"txtRoomNumber", "txtStatusComment"}},
        {FeatureScreen::Names::groupCheckInStatus, {"txtFirstName", "txtLastName"}},
    };
    ASSERT_NE(main, nullptr);
    waitForOpening();
    logInAsStaff();
    for (const Detail& d : details) {
        SCOPED_TRACE(d.board);
        ASSERT_TRUE(main->featureScreens().showScreen(d.board));
        QObject* board = shownScreen<QObject>(d.board);
        ASSERT_NE(board, nullptr);
        // The detail card must be open and editable before its fields are walked under detailCard.
        ASSERT_TRUE(openEditableDetail(board));
        walkFields("detailCard", d.fields);
        // The detail is cancelled through the object in the board's detail property, then the
        // board's detailShown is awaited to turn false.
        ASSERT_TRUE(QMetaObject::invokeMethod(board->property("detail").value<QObject*>(), "cancel"));
        ASSERT_TRUE(processEventsUntil([&] { return !board->property("detailShown").toBool(); }, 5s));
        // Back closes the board, and the wait for no shown screen means the next board's
        // showScreen starts from an empty host.
        click("btnBack");
        ASSERT_TRUE(processEventsUntil([&] { return !main->featureScreens().shown(); }, 5s));
    }
}
