// Every guest journey ends clean: once it has ended, nothing the guest typed, ticked, ordered, found or
// photographed is left for the next guest; a failure keeps it all so that the guest can try again; and a
// screen that goes in the middle of a journey takes its photos and print files with it.
#include "checkin/CheckInViewController.h"
#include "checkin/GroupCheckInViewController.h"
#include "dining/BarPopViewController.h"
#include "dining/BarViewController.h"
#include "dining/DiningViewController.h"
#include "dining/FoodTileMaker.h"
#include "dining/MenuType.h"
#include "dining/OrderPlacement.h"
#include "dining/OrderViewController.h"
#include "menu/PopViewController.h"
#include "remoteprint/DocuvaneViewController.h"
#include "screens/DateViewController.h"
#include "services/BellDeskViewController.h"
#include "services/HotsosWebService.h"
#include "services/HouseCleanViewController.h"
#include "settings/SettingsKeys.h"

#include "QtPdfPageWriter.h"
#include "ScreenFixture.h"
#include "TempDataDir.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace hallwise {
namespace {

// The bytes the fake camera hands over as the photo of the guest's card, both in fill and in the
// mid-journey test.
const QByteArray cardPhoto("\xFF\xD8 the guest's card \xFF\xD9");

/// Adds "name: value" to the list when the value is not empty.
void note(QStringList& leftovers, const char* name, const QString& value) {
    // Empty values are skipped, so a screen whose fields were all cleared yields an empty list.
    if (!value.isEmpty())
        leftovers << QStringLiteral("%1: %2").arg(QLatin1String(name), value);
}

/// Answers the request that is out with the result and lets the answer come back.
void answerNext(test::ScreenFixture& f, TransportResult result) {
    // The result is queued before the drain, because draining runs the pending work that takes the
    // answer and whatever follows it.
    f.transport.queueResult(std::move(result));
    f.dispatcher.drain();
}

// A 200 answer with no headers and the given body.
HttpAnswer ok(std::string body) {
    return HttpAnswer{200, {}, std::move(body)};
}

// A transport failure of kind NoConnection, which several journeys use as their failing end.
TransportFailure noConnection() {
    return TransportFailure{TransportErrorKind::NoConnection, "refused"};
}

// Joined into one string so that a failed expectation prints every leftover; an empty list gives
// "".
std::string listed(const QStringList& leftovers) {
    return leftovers.join(QStringLiteral(" | ")).toStdString();
}

/// One guest journey on one screen, driven as a guest drives it.
class Journey {
public:
    // Virtual, so that a std::unique_ptr<Journey> destroys the concrete journey together with the
    // screen it owns.
    virtual ~Journey() = default;
    /// Types, ticks, adds and photographs what a guest does before the end.
    virtual void fill() = 0;
    /// The journey ends: the request is taken, the order is done with, the document printed.
    virtual void succeed() = 0;
    /// The end fails (or the guest holds back), so the guest may try again.
    virtual void fail() = 0;
    /// What the screen still holds of the guest, one entry each; empty when it is as it opens.
    virtual QStringList leftovers() const = 0;
};

class FlatTileMaker : public FoodTileMaker {
public:
    // Ignores its inputs and returns a solid tileWidth by tileHeight image, so the menu screens
    // can build their food tiles without real image work.
    Image makeImage(const Image&, const QString&, const QString&) const override {
        return Image::filled(tileWidth, tileHeight, 0xff203040);
    }
};

/// A menu screen's cart: two items in it, the cart opened and a room typed; the end is the order placed.
template <typename MenuScreen> class CartJourney : public Journey {
public:
    CartJourney(test::ScreenFixture& f, std::unique_ptr<MenuScreen> screen)
        : m_f(f)
        , m_screen(std::move(screen)) {
        // Runs what the screen posted while opening, so the menu is in place before fill adds to
        // the cart.
        m_f.dispatcher.drain();
    }
    void fill() override {
        m_f.alerts.queueAnswer(0); // "Continue"
        m_screen->btnAdd2CartClick(QStringLiteral("2"));
        m_f.alerts.queueAnswer(1); // "Check Order"
        m_screen->btnAdd2CartClick(QStringLiteral("1"));
        // The alert answer queued for the second click must have opened the cart; otherwise there
        // is no room field to type into.
        ASSERT_NE(cart(), nullptr);
        cart()->setTextFieldRoom(QStringLiteral("412"));
    }
    void succeed() override {
        // The answers are queued in the order the placement asks for them: a restaurant, then an
        // order number, then one "1" for each cart line.
        m_f.transport.queueAnswer(200, R"([{"restaurantID":"7"}])");
        m_f.transport.queueAnswer(200, R"([{"orderID":"431"}])");
        for (int line = 0; line < m_screen->arrayOrder()->rowCount(); ++line)
            m_f.transport.queueAnswer(200, "1");
        submit();
    }
    void fail() override {
        // A single no-connection result is enough to fail the placement's first request.
        m_f.transport.queueResult(noConnection());
        submit();
    }
    QStringList leftovers() const override {
        QStringList left;
        if (m_screen->arrayOrder()->rowCount() > 0)
            left << QStringLiteral("cart: %1 lines").arg(m_screen->arrayOrder()->rowCount());
        if (cart()) {
            note(left, "room", cart()->textFieldRoom());
            // "$0.00" is the total of an empty cart, so only another total counts as a leftover.
            if (cart()->labelTotal() != QStringLiteral("$0.00"))
                note(left, "total", cart()->labelTotal());
        }
        return left;
    }

private:
    // Null until the cart has been opened.
    OrderViewController* cart() const { return m_screen->orderViewController(); }
    void submit() {
        cart()->btnSubmitClick();
        // Advancing by the placement's drawDelay lets the delayed placement run, with its answers
        // already queued.
        m_f.scheduler.advance(OrderPlacement::drawDelay);
    }

    test::ScreenFixture& m_f;
    std::unique_ptr<MenuScreen> m_screen;
};

/// The housekeeping and bell-desk forms: name, room, message, ticks and a picked date.
class RequestJourney : public Journey {
public:
    // fillDetail adds the inputs that only one kind of request screen has; it runs last in fill.
    RequestJourney(test::ScreenFixture& f, std::unique_ptr<GuestRequestViewController> screen,
                   std::function<void()> fillDetail)
        : m_f(f)
        , m_screen(std::move(screen))
        , m_fillDetail(std::move(fillDetail)) {}
    void fill() override {
        m_screen->setTextFieldName(QStringLiteral("Ann Lee"));
        m_screen->setTextFieldRoomNumber(QStringLiteral("12"));
        m_screen->setTextViewMessage(QStringLiteral("Two, please"));
        // Ticks a service row, then opens the picker, sets a date away from the clock and closes
        // it, so the date fields hold something to clear.
        m_screen->tableViewDidSelectRow(2);
        m_screen->dateBtnClick();
        m_screen->popoverDate()->setDateParts(2013, 5, 2, 14, 30);
        m_screen->popoverDate()->dismiss();
        m_fillDetail();
    }
    void succeed() override { send(ok(R"({"issueId":3})")); }
    void fail() override { send(noConnection()); }
    QStringList leftovers() const override {
        QStringList left;
        note(left, "name", m_screen->textFieldName());
        note(left, "room", m_screen->textFieldRoomNumber());
        note(left, "message", m_screen->textViewMessage());
        note(left, "ticked", m_screen->services().selectionText());
        // Nothing in a request journey moves the clock, so a screen that was reset shows and holds
        // exactly this moment.
        const QDateTime now = m_f.scheduler.currentDateTime();
        if (m_screen->dateButtonTitle() != GuestRequestViewController::dateTitle(now))
            note(left, "date", m_screen->dateButtonTitle());
        if (m_screen->chosenDate() != now)
            note(left, "chosen date", m_screen->chosenDate().toString(Qt::ISODate));
        // The picker counts only while the screen still has one.
        if (m_screen->popoverDate() && m_screen->popoverDate()->date() != now)
            note(left, "picker", m_screen->popoverDate()->date().toString(Qt::ISODate));
        // qobject_cast picks out the fields of the one screen kind that has them; for the other
        // kind it yields null and nothing is noted.
        if (auto* bell = qobject_cast<BellDeskViewController*>(m_screen.get()))
            note(left, "ticket", bell->textFieldTicketNumber());
        // A selected date counts only when it is valid.
        if (auto* house = qobject_cast<HouseCleanViewController*>(m_screen.get());
            house && house->selectedDate().isValid())
            note(left, "selectedDate", house->selectedDate().toString(Qt::ISODate));
        return left;
    }

private:
    // Queued before the click so the request finds its answer, and drained after it so the answer
    // reaches the screen.
    void send(TransportResult result) {
        m_f.transport.queueResult(std::move(result));
        m_screen->okBtnClick();
        m_f.dispatcher.drain();
    }

    test::ScreenFixture& m_f;
    std::unique_ptr<GuestRequestViewController> m_screen;
    std::function<void()> m_fillDetail;
};

/// Remote print: the job is looked up and found; the end is the print service's "good".
class RemotePrintJourney : public Journey {
public:
    explicit RemotePrintJourney(test::ScreenFixture& f)
        : m_f(f)
        , m_screen(std::make_unique<DocuvaneViewController>(f.context)) {}
    void fill() override {
        m_screen->setTxtEmailAddress(QStringLiteral("anna.weber@example.com"));
        m_screen->setTxtDocumentID(QStringLiteral("204817"));
        m_screen->btnCheckDocumentID();
        // Answers the document lookup with a record that matches the typed address and number,
        // which opens the confirm view.
        answerNext(m_f, ok("anna.weber@example.com,204817,Boarding pass.pdf,1,2024-01-01 08:00,3"));
        // print relies on the confirm view, so fill stops here if the lookup did not open it.
        ASSERT_NE(m_screen->cvc(), nullptr);
    }
    void succeed() override { print(ok("good")); }
    // Here the failing end is a 200 answer whose body is not "good", not a transport error.
    void fail() override { print(ok("reprint limit reached")); }
    QStringList leftovers() const override {
        QStringList left;
        note(left, "e-mail", m_screen->txtEmailAddress());
        note(left, "document", m_screen->txtDocumentID());
        if (const ConfirmViewController* job = m_screen->cvc()) {
            note(left, "job", job->strID());
            note(left, "job e-mail", job->strEmail());
            note(left, "shown e-mail", job->lblEmailAddress());
            note(left, "shown document", job->lblDocumentID());
            note(left, "shown file", job->lblFileName());
            note(left, "shown pages", job->lblPageNumbers());
        }
        return left;
    }

private:
    void print(TransportResult result) {
        // cvc() must be non-null here, which fill asserts.
        m_screen->cvc()->btnSubmitEntry();
        answerNext(m_f, std::move(result));
    }

    test::ScreenFixture& m_f;
    std::unique_ptr<DocuvaneViewController> m_screen;
};

/// A journey on a check-in form, which ends with its submit button.
template <typename Form> class FormJourney : public Journey {
protected:
    FormJourney(test::ScreenFixture& f, std::unique_ptr<Form> screen)
        : m_f(f)
        , m_screen(std::move(screen)) {}

    void send(TransportResult result) {
        m_f.transport.queueResult(std::move(result));
        m_screen->submitBtnClick();
        m_f.dispatcher.drain();
    }

    test::ScreenFixture& m_f;
    std::unique_ptr<Form> m_screen;
};

/// The guest's check-in: every text, smoking and a photo of the card.
class CheckInJourney : public FormJourney<CheckInViewController> {
public:
    explicit CheckInJourney(test::ScreenFixture& f)
        : FormJourney(f, std::make_unique<CheckInViewController>(
                             f.context, QByteArray("\xFF\xD8 placeholder \xFF\xD9"))) {}
    void fill() override {
        // Types a distinct text into every input CheckInFields lists, so leftovers can spot any
        // single input that survives.
        for (const CheckInFields::Entry& entry : CheckInFields::entries)
            m_screen->setField(QString::fromLatin1(entry.input.data()),
                               "typed " + QString::fromLatin1(entry.field.data()));
        // Any segment other than 0 is reported as "smoking" in leftovers.
        m_screen->setSegmentSmoke(1);
        m_f.camera.nextPhoto = cardPhoto;
        // showCamera takes nextPhoto as the card photo, which adds one to pictures, as the
        // mid-journey test checks.
        m_screen->showCamera();
    }
    void succeed() override { send(ok("1")); }
    void fail() override { send(noConnection()); }
    QStringList leftovers() const override {
        QStringList left;
        for (const CheckInFields::Entry& entry : CheckInFields::entries)
            note(left, entry.input.data(), m_screen->field(QString::fromLatin1(entry.input.data())));
        if (m_screen->segmentSmoke() != 0)
            left << QStringLiteral("smoking");
        if (m_screen->photo())
            left << QStringLiteral("photo held");
        note(left, "photo shown", m_screen->imgCC());
        return left;
    }
};

/// The group check-in: first name, last name and room.
class GroupCheckInJourney : public FormJourney<GroupCheckInViewController> {
public:
    explicit GroupCheckInJourney(test::ScreenFixture& f)
        : FormJourney(f, std::make_unique<GroupCheckInViewController>(f.context)) {}
    void fill() override {
        m_screen->setTextFieldFirstName(QStringLiteral("Ann"));
        m_screen->setTextFieldLastName(QStringLiteral("Lee"));
        m_screen->setTextFieldRoomNumber(QStringLiteral("412"));
    }
    void succeed() override { send(ok("1")); }
    // Here the failing end is the service answering "0" instead of "1", not a transport error.
    void fail() override { send(ok("0")); }
    QStringList leftovers() const override {
        QStringList left;
        note(left, "first name", m_screen->textFieldFirstName());
        note(left, "last name", m_screen->textFieldLastName());
        note(left, "room", m_screen->textFieldRoomNumber());
        return left;
    }
};

/// Prints the page from a new viewer of the kind: the view renders it (unless the viewer closes first),
/// then the viewer closes.
template <typename Viewer>
void printThenClose(const PageViewer::Environment& environment, const std::optional<Image>& rendered) {
    // The viewer is destroyed when this function returns, and that is what closes it.
    auto viewer = std::make_unique<Viewer>(environment);
    viewer->printBtnClick();
    // Without a render the viewer closes before its page exists, so nothing should be written or
    // sent.
    if (rendered)
        viewer->pageRendered(QVariant::fromValue(*rendered));
}

struct GuestJourneysEndCleanTest : ::testing::Test, test::ScreenFixture {
    // The settings and images the screens read while opening are set up before any journey is
    // built.
    GuestJourneysEndCleanTest() {
        settings.setObject(Value("Zede-Dezur-001"), SettingsKeys::MenuName);
        settings.setObject(Value("grand"), SettingsKeys::CheckoutHotelName);
        resources.createFolder();
        for (const char* name : {"bar-Corvanabar-bg.png", "mb-minibar-bg.png"})
            EXPECT_TRUE(resources.saveRequestImage(Image::filled(8, 8, 0xff804020), name,
                                                   ImageEncoding::PreferencePng));
    }

    struct Kind {
        const char* name;
        std::function<std::unique_ptr<Journey>(GuestJourneysEndCleanTest&)> open;
    };

    static const std::vector<Kind>& journeys() {
        // Built once and shared by every test; each open builds a fresh journey and screen on the
        // fixture it is given.
        static const std::vector<Kind> kinds{
            {"dining cart",
             [](GuestJourneysEndCleanTest& t) -> std::unique_ptr<Journey> {
                 return std::make_unique<CartJourney<DiningViewController>>(
                     t, std::make_unique<DiningViewController>(
                            DiningViewController::Environment{t.context, t.resources, t.maker}));
             }},
            {"bar cart", [](GuestJourneysEndCleanTest& t) { return t.barCart(MenuType::bar); }},
            {"mini-bar cart", [](GuestJourneysEndCleanTest& t) { return t.barCart(MenuType::miniBar); }},
            {"housekeeping",
             [](GuestJourneysEndCleanTest& t) -> std::unique_ptr<Journey> {
                 return std::make_unique<RequestJourney>(
                     t, std::make_unique<HouseCleanViewController>(t.context, t.bridge), [] {});
             }},
            {"bell desk",
             [](GuestJourneysEndCleanTest& t) -> std::unique_ptr<Journey> {
                 auto screen = std::make_unique<BellDeskViewController>(t.context);
                 // The raw pointer stays valid after the move, because the journey owns the screen
                 // and calls fillDetail only from its own fill.
                 BellDeskViewController* bell = screen.get();
                 return std::make_unique<RequestJourney>(t, std::move(screen), [bell] {
                     bell->setTextFieldTicketNumber(QStringLiteral("T-77"));
                     bell->tableViewDidSelectRow(0);
                 });
             }},
            {"remote print",
             [](GuestJourneysEndCleanTest& t) -> std::unique_ptr<Journey> {
                 return std::make_unique<RemotePrintJourney>(t);
             }},
            {"check-in",
             [](GuestJourneysEndCleanTest& t) -> std::unique_ptr<Journey> {
                 return std::make_unique<CheckInJourney>(t);
             }},
            {"group check-in",
             [](GuestJourneysEndCleanTest& t) -> std::unique_ptr<Journey> {
                 return std::make_unique<GroupCheckInJourney>(t);
             }},
        };
        return kinds;
    }

    std::unique_ptr<Journey> barCart(std::string_view type) {
        return std::make_unique<CartJourney<BarViewController>>(
            *this, std::make_unique<BarViewController>(
                       BarViewController::Environment{context, resources, maker, type, nullptr}));
    }

    // Declared before resources because members are built in declaration order, and resources
    // takes this directory's path.
    test::TempDataDir resourcesDir;
    ContentStore resources{resourcesDir.path() + "/resources", codec};
    FlatTileMaker maker;
    // Built from the connection and dispatcher of ScreenFixture, a base, which are set up before
    // any member.
    HotsosWebService bridge{connection, dispatcher};
};

TEST_F(GuestJourneysEndCleanTest, AJourneyThatEndsLeavesTheScreenAsItOpens) {
    for (const Kind& kind : journeys()) {
        SCOPED_TRACE(kind.name);
        const std::unique_ptr<Journey> journey = kind.open(*this);
        journey->fill();
        // Checks that fill left something, so an empty list after succeed shows that the ending
        // cleared it.
        ASSERT_FALSE(journey->leftovers().isEmpty()) << "the guest filled nothing";
        journey->succeed();
        EXPECT_EQ(listed(journey->leftovers()), "");
        // pictures counts the photos still stored; a journey's own photo must be gone once it
        // succeeds.
        EXPECT_EQ(pictures.count(), 0) << "a photo outlived the journey";
    }
}

TEST_F(GuestJourneysEndCleanTest, AJourneyThatFailsKeepsEverythingForAnotherTry) {
    for (const Kind& kind : journeys()) {
        SCOPED_TRACE(kind.name);
        const std::unique_ptr<Journey> journey = kind.open(*this);
        journey->fill();
        // The leftovers and photo count after fill are the baseline a failure must leave
        // unchanged.
        const std::string filled = listed(journey->leftovers());
        const int picturesHeld = pictures.count();
        journey->fail();
        EXPECT_EQ(listed(journey->leftovers()), filled);
        EXPECT_EQ(pictures.count(), picturesHeld);
    }
}

// A screen that goes mid-journey (Home, the idle return, another screen) takes the guest's photos with it,
// also while its send is still out.
TEST_F(GuestJourneysEndCleanTest, AScreenThatGoesMidJourneyTakesItsPhotosAlong) {
    // In the first case the screen goes right after the photo; in the second it goes after submit,
    // with its answer queued but not yet drained.
    const struct {
        const char* name;
        bool sendOut;
    } cases[] = {{"photo taken", false}, {"send out", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = std::make_unique<CheckInViewController>(context, QByteArray("\xFF\xD8 p \xFF\xD9"));
        camera.nextPhoto = cardPhoto;
        screen->showCamera();
        ASSERT_EQ(pictures.count(), 1);
        if (c.sendOut) {
            transport.queueAnswer(200, "1");
            screen->submitBtnClick();
        }
        const std::size_t alertsBefore = alerts.alerts().size();
        screen.reset();
        // Draining after the reset lets any answer to the send arrive while the screen is gone; it
        // must raise no alert and leave no photo.
        dispatcher.drain();
        EXPECT_EQ(pictures.count(), 0);
        EXPECT_EQ(alerts.alerts().size(), alertsBefore);
    }
}

// A page printed from the content page viewer or the item pop-up is written to the temporary folder only
// for its upload: it is gone afterwards whatever the print service did, and a viewer that closes before
// its page was rendered writes nothing.
TEST_F(GuestJourneysEndCleanTest, PrintFilesNeverOutliveTheirPrintJob) {
    QtPdfPageWriter pdfWriter;
    ContentStore webpages = content.webpagesStore();
    // Points the viewers at the fixture's temporary folder, which is checked for files after each
    // print.
    const PageViewer::Environment environment{
        scheduler, settings, webpages, bundle, identity, connection, pdfWriter, dir.temporaryPath(), &alerts};
    const struct {
        const char* name;
        std::function<void(const PageViewer::Environment&, const std::optional<Image>&)> printThenClose;
    } viewers[] = {
        {"content page", printThenClose<PopViewController>},
        {"item pop-up", printThenClose<BarPopViewController>},
    };
    const struct {
        const char* name;
        std::optional<TransportResult> answer;
    } outcomes[] = {
        {"submitted", ok("1")},
        {"refused", HttpAnswer{500, {}, "error"}},
        {"no connection", noConnection()},
        {"closed before the page was rendered", std::nullopt},
    };
    // The page image the view hands back as rendered.
    const Image page = Image::filled(300, 500, 0xff336699);
    for (const auto& viewer : viewers) {
        for (const auto& outcome : outcomes) {
            SCOPED_TRACE(std::string(viewer.name) + ", " + outcome.name);
            const std::size_t requestsBefore = transport.requestCount();
            // An answer is queued only for outcomes where the page renders; the last outcome pairs
            // no answer with no render.
            if (outcome.answer)
                transport.queueResult(*outcome.answer);
            viewer.printThenClose(environment, outcome.answer ? std::optional(page) : std::nullopt);
            // One upload for each rendered page, and none when the viewer closed first.
            ASSERT_EQ(transport.requestCount(), requestsBefore + (outcome.answer ? 1 : 0));
            if (outcome.answer) {
                // "%PDF" marks the start of a PDF file, so finding it shows the body carried the
                // written page.
                EXPECT_NE(transport.lastRequest().body->find("%PDF"), std::string::npos)
                    << "the page was written and sent";
            }
            const QStringList files = QDir(dir.temporaryPath()).entryList(QDir::Files);
            // Whether the upload succeeded, was refused or found no connection, the temporary
            // folder must hold no files.
            EXPECT_TRUE(files.isEmpty()) << files.join(", ").toStdString();
        }
    }
}

} // namespace
} // namespace hallwise
