/*
 * Drives the check-in pages of a simulator started fresh for each test by the fixture's SetUp. The
 * fixture posts forms either through the kiosk connection, which yields text or a transport
 * failure, or through postRaw, which yields the raw status and body. Records are read back from
 * the single or group list as JSON arrays. A record's Date_Time, as text, serves as the id for
 * every per-record page. Tests rely on seeded check-ins already being present and compare whole
 * lists before and after refused requests to show that nothing was stored.
 */
#include "CheckInPages.h"
#include "DemoCheckIns.h"
#include "DemoSite.h"
#include "FormValues.h"
#include "RunningSimulator.h"
#include "UnixTime.h"
#include "forms/FormField.h"
#include "forms/MultipartForm.h"
#include "net/Endpoints.h"
#include "json/JsonConvenience.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace hallwise;
using namespace hallwise::services;

// The check-in host's pages, run in this process and reached through the kiosk's own access point and
// CurlTransport, with the fields in the order the kiosk sends them.

namespace {

using Fields = std::vector<FormField>;

const std::string location(DemoSite::siteName);
const std::string directory = "demo";
const std::string device = "kiosk-lobby-1";
// A JPEG as the kiosk encodes it, with bytes a careless form reader would trip over.
const std::string cardPhoto = std::string("\xff\xd8\xff\xe0", 4) +
                              std::string("\0\r\n--0xSbGiHwHaDfJwS--\r\n", 24) + "card of Ève Smétana";
const std::string identityPhoto = std::string("\x89PNG\r\n\x1a\n", 8) + "identity document";

// Anything that is not a string, including null and numbers, reads as "", so a null field and an
// empty string compare alike; status_by is therefore also checked with isNull.
std::string textIn(const Value& value) {
    return value.isString() ? value.toString() : std::string();
}

// The guest's form with every text given; `change` replaces or removes (empty value) fields by name.
Fields guestForm(const std::map<std::string, std::optional<std::string>>& change = {}) {
    // The order of this list is the order of the parts on the wire; names absent from `change`
    // keep these values.
    std::vector<std::pair<std::string, std::string>> texts{{"A888", device},
                                                           {"location", location},
                                                           {"nameFirst1", "Ève"},
                                                           {"nameLast1", "Smétana"},
                                                           {"nameFirst2", "Jonas"},
                                                           {"nameLast2", "Weiß"},
                                                           {"nameFirst3", ""},
                                                           {"nameLast3", ""},
                                                           {"address", "5 Rue Émile Zola"},
                                                           {"city", "Nîmes"},
                                                           {"state", ""},
                                                           {"zip", "30000"},
                                                           {"phone", "+33 4 66 00 00 00"},
                                                           {"nights", "3"},
                                                           {"email", "eve@example.fr"},
                                                           {"special1", "Feather-free pillows"},
                                                           {"special2", ""},
                                                           {"special3", ""},
                                                           {"smoking", "1"}};
    Fields fields;
    for (const auto& [name, value] : texts) {
        const auto changed = change.find(name);
        if (changed == change.end()) {
            fields.push_back(FormField::text(name, value));
        } else if (changed->second) {
            fields.push_back(FormField::text(name, *changed->second));
        }
    }
    const auto photo = change.find("theFile");
    if (photo == change.end()) {
        fields.push_back(FormField::file("theFile", "cc.jpg", cardPhoto));
    } else if (photo->second) {
        fields.push_back(FormField::file("theFile", "cc.jpg", *photo->second));
    }
    return fields;
}

class CheckInPagesTest : public ::testing::Test {
protected:
    // A failed start stops the test here; `error` holds a message only on failure.
    void SetUp() override {
        const auto error = m_simulator.start();
        ASSERT_FALSE(error) << *error;
    }

    // Returns the connection's result unchecked, for the cases where a transport failure is the
    // expected outcome.
    NetResult<std::string> send(const Endpoint& page, const Fields& fields) const {
        return m_simulator.connection().post(page, fields, {directory});
    }
    // On failure it records a nonfatal failure and returns "", so the caller's comparison also
    // fails readably instead of reading an empty result.
    std::string post(const Endpoint& page, const Fields& fields) const {
        const auto answer = send(page, fields);
        EXPECT_TRUE(answer.ok()) << page.path;
        return answer.ok() ? answer.value() : std::string();
    }
    // Builds the list request in kiosk order: the device in A888, the optional stamp in B888,
    // groupDisplay only for the group list, then location. A body that is not a JSON array adds a
    // failure and yields an empty array.
    Array list(CheckInKind kind, std::optional<std::string> since = std::nullopt) const {
        Fields fields{FormField::text("A888", device)};
        if (since) {
            fields.push_back(FormField::text("B888", *since));
        }
        if (kind == CheckInKind::Group) {
            fields.push_back(FormField::text("groupDisplay", "1"));
        }
        fields.push_back(FormField::text("location", location));
        const auto answer = JSONValue(
            post(kind == CheckInKind::Group ? Endpoints::groupCheckInList : Endpoints::checkInList, fields));
        if (!answer || !answer->asArray()) {
            ADD_FAILURE() << "a list answered no array";
            return {};
        }
        return answer->toArray();
    }
    // The newest check-in of the kind (lists are newest first).
    Dictionary newest(CheckInKind kind) const {
        const Array all = list(kind);
        return all.empty() ? Dictionary() : all.front().toDictionary();
    }
    // Scans the list for the record whose Date_Time text equals `id`; an empty dictionary means no
    // such record on that list, which the group test relies on.
    Dictionary withId(CheckInKind kind, const std::string& id) const {
        for (const Value& record : list(kind)) {
            if (textIn(record["Date_Time"]) == id) {
                return record.toDictionary();
            }
        }
        return {};
    }
    // The answer's bytes as they came (the kiosk's text reading would repair a photo's bytes as UTF-8).
    test::RunningSimulator::RawAnswer rawById(const Endpoint& page, const std::string& id,
                                              Fields more) const {
        Fields fields{FormField::text("A888", device), FormField::text("id", id)};
        fields.insert(fields.end(), more.begin(), more.end());
        return m_simulator.postRaw(page, fields, directory);
    }
    std::string byId(const Endpoint& page, const std::string& id, Fields more = {}) const {
        const auto answer = rawById(page, id, std::move(more));
        EXPECT_EQ(answer.status, 200) << page.path;
        return answer.body;
    }
    // A request the page refuses: its status; the body is "0", or empty on the photo pages.
    int refusal(const Endpoint& page, const std::string& id, Fields more = {}) const {
        const auto answer = rawById(page, id, std::move(more));
        EXPECT_TRUE(answer.body == "0" || answer.body.empty()) << page.path;
        return answer.status;
    }
    int refusal(const Endpoint& page, const Fields& fields) const {
        const auto answer = m_simulator.postRaw(page, fields, directory);
        EXPECT_EQ(answer.body, "0") << page.path;
        return answer.status;
    }
    Fields groupChange(const std::string& first, const std::string& last) const {
        return {FormField::text("firstname", first), FormField::text("lastname", last),
                FormField::file("theFileCC", "cc.jpg", cardPhoto),
                FormField::file("theFileID", "id.jpg", identityPhoto)};
    }
    std::string insertGroup(const std::string& first, const std::string& last,
                            const std::string& room) const {
        return post(Endpoints::groupCheckInInsert,
                    {FormField::text("A888", device), FormField::text("firstname", first),
                     FormField::text("lastname", last), FormField::text("room", room),
                     FormField::text("location", location)});
    }

    test::RunningSimulator m_simulator;
};

// A missing or non-integer value becomes -1, which fails the later comparisons against real stamps
// instead of passing silently.
std::int64_t numberIn(const Value& value) {
    return value.integer().value_or(-1);
}

} // namespace

TEST_F(CheckInPagesTest, TheGuestsFormIsListedWithEveryFieldAndItsCardPhotoComesBackByteForByte) {
    // Taken before the submit, so Date_Time >= before shows that the record's stamp is in Unix
    // seconds at or after the submit.
    const std::int64_t before = UnixTime::now();
    EXPECT_EQ(post(Endpoints::checkInSubmit, guestForm()), "1");
    const Dictionary record = newest(CheckInKind::Single);
    // The page joins nameFirstN and nameLastN with a space into Guest_NameN and stores zip as
    // zipcode; the third pair is empty on both sides and stays "".
    const std::map<std::string, std::string> expected{{"Guest_Name", "Ève Smétana"},
                                                      {"Guest_Name2", "Jonas Weiß"},
                                                      {"Guest_Name3", ""},
                                                      {"address", "5 Rue Émile Zola"},
                                                      {"city", "Nîmes"},
                                                      {"state", ""},
                                                      {"zipcode", "30000"},
                                                      {"phone", "+33 4 66 00 00 00"},
                                                      {"email", "eve@example.fr"},
                                                      {"special1", "Feather-free pillows"},
                                                      {"special2", ""},
                                                      {"special3", ""},
                                                      {"smoking", "1"},
                                                      {"nights", "3"},
                                                      {"status", "0"},
                                                      {"status_comment", ""},
                                                      {"roomNumber", ""}};
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(textIn(record[key]), value) << key;
    }
    EXPECT_TRUE(record["status_by"].isNull());
    EXPECT_TRUE(record["status_timestamp"].isNull());
    EXPECT_FALSE(record.contains("nameFirst_1")) << "only group records carry the first guest apart";
    EXPECT_GE(numberIn(record["Date_Time"]), before);
    EXPECT_GE(numberIn(record["updateTime"]), numberIn(record["Date_Time"]));

    // The Date_Time text is the id that the image and staff pages take.
    const std::string id = textIn(record["Date_Time"]);
    EXPECT_EQ(byId(Endpoints::checkInImage, id), cardPhoto);
    EXPECT_EQ(refusal(Endpoints::checkInImage, "1"), 404) << "no check-in, no picture";
    // The same id with a valid photo type but the wrong kind of check-in gives 404, whereas an
    // unknown type gives 400 below.
    EXPECT_EQ(refusal(Endpoints::groupCheckInImage, id, {FormField::text("type", "cc")}), 404)
        << "a guest's check-in is not a group check-in";
    EXPECT_EQ(refusal(Endpoints::groupCheckInImage, id, {FormField::text("type", "passport")}), 400);
}

TEST_F(CheckInPagesTest, AFormWithNothingTypedIsKeptButOneWithoutACardPhotoOrLocationIsRefused) {
    // Blanks every text field except the device, the location and the photo, which the page
    // requires.
    std::map<std::string, std::optional<std::string>> empty;
    for (const FormField& field : guestForm()) {
        if (field.name != "A888" && field.name != "location" && field.name != "theFile") {
            empty[field.name] = "";
        }
    }
    EXPECT_EQ(post(Endpoints::checkInSubmit, guestForm(empty)), "1");
    EXPECT_EQ(textIn(newest(CheckInKind::Single)["Guest_Name"]), "");
    // An empty smoking field is stored as "0".
    EXPECT_EQ(textIn(newest(CheckInKind::Single)["smoking"]), "0");

    const Array kept = list(CheckInKind::Single);
    const struct {
        const char* name;
        std::map<std::string, std::optional<std::string>> change;
    } refused[] = {
        {"no photo", {{"theFile", std::nullopt}}},
        {"a photo that is no picture", {{"theFile", std::string("GIF89a")}}},
        {"an empty photo", {{"theFile", std::string()}}},
        {"no location", {{"location", std::nullopt}}},
        {"an empty location", {{"location", std::string()}}},
        {"a text above the limit", {{"special2", std::string(FormValues::longestText + 1, 'x')}}},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusal(Endpoints::checkInSubmit, guestForm(c.change)), 400);
    }
    // A part named theFile that carries text rather than a file is refused even though the photo
    // bytes are present.
    Fields textInsteadOfFile = guestForm({{"theFile", std::nullopt}});
    textInsteadOfFile.push_back(FormField::text("theFile", cardPhoto));
    EXPECT_EQ(refusal(Endpoints::checkInSubmit, textInsteadOfFile), 400);

    // The body is largestPhoto bytes plus the photo's own length, so it exceeds the limit whatever
    // the size of the photo. Through the kiosk connection this shows up as an HttpError, and
    // through postRaw it shows up as status 413.
    const auto tooLarge =
        send(Endpoints::checkInSubmit,
             guestForm({{"theFile", cardPhoto + std::string(CheckInPages::largestPhoto, 'x')}}));
    ASSERT_FALSE(tooLarge.ok()) << "a photo above the limit is refused with an error status";
    EXPECT_EQ(tooLarge.failure().kind, TransportErrorKind::HttpError);
    EXPECT_EQ(refusal(Endpoints::checkInSubmit,
                      guestForm({{"theFile", cardPhoto + std::string(CheckInPages::largestPhoto, 'x')}})),
              413);
    EXPECT_EQ(list(CheckInKind::Single), kept);
}

TEST_F(CheckInPagesTest, TheIncrementalStampListsExactlyWhatChangedAfterIt) {
    const Array all = list(CheckInKind::Single);
    ASSERT_FALSE(all.empty());
    // Largest updateTime among the records present before this test changes anything.
    std::int64_t newestStamp = 0;
    for (const Value& record : all) {
        newestStamp = std::max(newestStamp, numberIn(record["updateTime"]));
    }
    // The stamp is exclusive: asking after the largest stamp returns nothing, and asking after one
    // second less returns exactly one record, so only one record holds the largest stamp.
    EXPECT_EQ(list(CheckInKind::Single, std::to_string(newestStamp)), Array{});
    EXPECT_EQ(list(CheckInKind::Single, std::to_string(newestStamp - 1)).size(), 1u);

    // A new check-in and a change to an old one, within the same second: both come after the stamp.
    ASSERT_EQ(post(Endpoints::checkInSubmit, guestForm()), "1");
    // The list is newest first, so back() is the oldest record and front() the newest.
    const std::string oldId = textIn(all.back()["Date_Time"]);
    // The 409 refusal must not touch updateTime; otherwise the incremental list would return three
    // records instead of two.
    ASSERT_EQ(refusal(Endpoints::checkInModify, oldId,
                      {FormField::text("roomNumber", "1204"), FormField::text("notes", "moved")}),
              409)
        << "the oldest seeded check-in is done";
    const std::string openId = textIn(all.front()["Date_Time"]);
    ASSERT_EQ(byId(Endpoints::checkInInProgress, openId), "1");
    // Both the new submission and the opened record must come after the stamp, each with its own
    // updateTime, even when both happen within the same second.
    const Array changed = list(CheckInKind::Single, std::to_string(newestStamp));
    ASSERT_EQ(changed.size(), 2u);
    std::set<std::int64_t> stamps;
    for (const Value& record : changed) {
        EXPECT_GT(numberIn(record["updateTime"]), newestStamp);
        stamps.insert(numberIn(record["updateTime"]));
    }
    EXPECT_EQ(stamps.size(), 2u) << "no two changes share a stamp";
    // The new submission has the larger Date_Time and sorts first, so the opened record is at
    // index 1 with status 1.
    EXPECT_EQ(textIn(changed[1]["Date_Time"]), openId) << "newest first by Date_Time";
    EXPECT_EQ(textIn(changed[1]["status"]), "1");

    // An empty stamp, letters, a negative number, a leading space and a number beyond 64 bits are
    // each refused with 400 and an empty JSON array.
    for (const char* malformed : {"", "abc", "-1", " 7", "99999999999999999999"}) {
        const auto answer = m_simulator.postRaw(
            Endpoints::checkInList, {FormField::text("A888", device), FormField::text("B888", malformed),
                                     FormField::text("location", location)});
        EXPECT_EQ(answer.status, 400) << malformed;
        EXPECT_EQ(answer.body, "[]") << malformed;
    }
    // A stamp 260000 seconds back must precede every record present: all.size() + 1 covers the
    // earlier records and the submission made above.
    EXPECT_EQ(list(CheckInKind::Single, std::to_string(UnixTime::now() - 260000)).size(), all.size() + 1)
        << "the board's first poll gets the seeded day and the new one";
}

TEST_F(CheckInPagesTest, StaffOpenCloseModifyAndCompleteACheckIn) {
    ASSERT_EQ(post(Endpoints::checkInSubmit, guestForm()), "1");
    const std::string id = textIn(newest(CheckInKind::Single)["Date_Time"]);
    // Each row is applied in order to the same check-in and states the status, room and note the
    // record must show afterwards. The transitions seen are: opening sets 1, closing restores the
    // prior 0 or 3, modifying sets 3, and completing sets 2. Once a record is at 2, a modify gets
    // 409 and an open changes nothing.
    const struct {
        const char* step;
        const Endpoint* page;
        Fields more;
        int answer; // the HTTP status; the body is "1" when taken, else "0"
        const char* status;
        const char* room;
        const char* note;
    } steps[] = {
        {"open", &Endpoints::checkInInProgress, {}, 200, "1", "", ""},
        {"open again", &Endpoints::checkInInProgress, {}, 200, "1", "", ""},
        {"close unchanged", &Endpoints::checkInCancelEdit, {}, 200, "0", "", ""},
        {"close when not open", &Endpoints::checkInCancelEdit, {}, 200, "0", "", ""},
        {"a room that is no number",
         &Endpoints::checkInModify,
         {FormField::text("roomNumber", "12A"), FormField::text("notes", "x")},
         400,
         "0",
         "",
         ""},
        {"modify",
         &Endpoints::checkInModify,
         {FormField::text("roomNumber", "1204"), FormField::text("notes", "Cot in the room")},
         200,
         "3",
         "1204",
         "Cot in the room"},
        {"open the modified one", &Endpoints::checkInInProgress, {}, 200, "1", "1204", "Cot in the room"},
        {"close it", &Endpoints::checkInCancelEdit, {}, 200, "3", "1204", "Cot in the room"},
        {"complete",
         &Endpoints::checkInUpdate,
         {FormField::text("roomNumber", "1204"), FormField::text("notes", "Keys handed over")},
         200,
         "2",
         "1204",
         "Keys handed over"},
        {"a done one is not changed",
         &Endpoints::checkInModify,
         {FormField::text("roomNumber", "512"), FormField::text("notes", "late")},
         409,
         "2",
         "1204",
         "Keys handed over"},
        {"nor reopened", &Endpoints::checkInInProgress, {}, 200, "2", "1204", "Keys handed over"},
    };
    // The record is re-read after every step, so a step that wrongly changes the status, room or
    // note fails at that row.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        const auto answer = rawById(*step.page, id, step.more);
        EXPECT_EQ(answer.status, step.answer);
        EXPECT_EQ(answer.body, step.answer == 200 ? "1" : "0");
        const Dictionary record = withId(CheckInKind::Single, id);
        EXPECT_EQ(textIn(record["status"]), step.status);
        EXPECT_EQ(textIn(record["roomNumber"]), step.room);
        EXPECT_EQ(textIn(record["status_comment"]), step.note);
    }
    // The device that sent the staff requests is recorded as status_by.
    EXPECT_EQ(textIn(withId(CheckInKind::Single, id)["status_by"]), device);
    // For every staff page, an id with no check-in gives 404, and an id that is not all digits
    // gives 400.
    for (const Endpoint* page : {&Endpoints::checkInInProgress, &Endpoints::checkInCancelEdit,
                                 &Endpoints::checkInModify, &Endpoints::checkInUpdate}) {
        SCOPED_TRACE(page->path);
        EXPECT_EQ(refusal(*page, "1", {FormField::text("roomNumber", ""), FormField::text("notes", "")}),
                  404);
        EXPECT_EQ(refusal(*page, "x" + id, {FormField::text("roomNumber", ""), FormField::text("notes", "")}),
                  400);
    }
}

TEST_F(CheckInPagesTest, AGroupChecksInAndStaffAddTheCardAndIdentityPhotos) {
    // With an empty last name, the record's Guest_Name is the first name alone, with no trailing
    // space.
    EXPECT_EQ(insertGroup("Łucja", "", "1502"), "1") << "the last name may be empty";
    const Dictionary record = newest(CheckInKind::Group);
    EXPECT_EQ(textIn(record["nameFirst_1"]), "Łucja");
    EXPECT_EQ(textIn(record["nameLast_1"]), "");
    EXPECT_EQ(textIn(record["Guest_Name"]), "Łucja");
    EXPECT_EQ(textIn(record["roomNumber"]), "1502");
    EXPECT_EQ(textIn(record["status"]), "0");
    const std::string id = textIn(record["Date_Time"]);
    // Group check-ins appear only on the group list, so the single list has no record with this
    // id.
    EXPECT_TRUE(withId(CheckInKind::Single, id).empty()) << "the guests' board does not list it";

    const auto photo = [&](const char* type) {
        return byId(Endpoints::groupCheckInImage, id, {FormField::text("type", type)});
    };
    EXPECT_EQ(refusal(Endpoints::groupCheckInImage, id, {FormField::text("type", "cc")}), 404)
        << "no photo before staff take one";
    EXPECT_EQ(byId(Endpoints::groupCheckInInProgress, id), "1");
    EXPECT_EQ(textIn(withId(CheckInKind::Group, id)["status"]), "1");
    // groupChange puts the identity photo last, so pop_back leaves the card photo without the
    // identity photo.
    Fields withoutIdentity = groupChange("Łucja", "Kowalczyk");
    withoutIdentity.pop_back();
    EXPECT_EQ(refusal(Endpoints::groupCheckInModify, id, withoutIdentity), 400);
    EXPECT_EQ(refusal(Endpoints::groupCheckInModify, id, groupChange("", "Kowalczyk")), 400);
    // The single-guest modify page answers 404 for a group id, as if the check-in did not exist.
    EXPECT_EQ(refusal(Endpoints::checkInModify, id,
                      {FormField::text("roomNumber", "1502"), FormField::text("notes", "")}),
              404)
        << "the guests' pages do not change a group check-in";
    EXPECT_EQ(byId(Endpoints::groupCheckInModify, id, groupChange("Łucja", "Kowalczyk")), "1");
    const Dictionary modified = withId(CheckInKind::Group, id);
    // A group modify sets status 3, rebuilds Guest_Name from both names and stores both photos,
    // which the image page then returns byte for byte by type.
    EXPECT_EQ(textIn(modified["status"]), "3");
    EXPECT_EQ(textIn(modified["nameLast_1"]), "Kowalczyk");
    EXPECT_EQ(textIn(modified["Guest_Name"]), "Łucja Kowalczyk");
    EXPECT_EQ(photo("cc"), cardPhoto);
    EXPECT_EQ(photo("id"), identityPhoto);
    EXPECT_EQ(refusal(Endpoints::groupCheckInImage, id, {FormField::text("type", "passport")}), 400);
    EXPECT_EQ(byId(Endpoints::groupCheckInUpdate, id, groupChange("Łucja", "Kowalczyk")), "1");
    EXPECT_EQ(textIn(withId(CheckInKind::Group, id)["status"]), "2");
    // A completed group check-in refuses a second completion with 409.
    EXPECT_EQ(refusal(Endpoints::groupCheckInUpdate, id, groupChange("Łucja", "Kowalczyk")), 409);
}

TEST_F(CheckInPagesTest, TheGroupFormRefusesAMissingFirstNameOrARoomThatIsNoNumber) {
    const Array kept = list(CheckInKind::Group);
    // Refused inputs are an empty first name, an empty room, letters, an embedded space, a
    // seven-digit room and a negative room; each must give 400 and leave the group list as it was.
    const struct {
        const char* first;
        const char* room;
    } refused[] = {{"", "1502"},     {"Ana", ""},        {"Ana", "abc"},
                   {"Ana", "15 02"}, {"Ana", "1234567"}, {"Ana", "-1"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.first) + "/" + c.room);
        EXPECT_EQ(refusal(Endpoints::groupCheckInInsert,
                          {FormField::text("A888", device), FormField::text("firstname", c.first),
                           FormField::text("lastname", "Lima"), FormField::text("room", c.room),
                           FormField::text("location", location)}),
                  400);
    }
    EXPECT_EQ(list(CheckInKind::Group), kept);
}

TEST_F(CheckInPagesTest, TheSeededDayHasEveryStatusOnBothBoardsAndPhotosWhereTheyBelong) {
    for (const CheckInKind kind : {CheckInKind::Single, CheckInKind::Group}) {
        SCOPED_TRACE(kind == CheckInKind::Group ? "group" : "guests");
        std::set<std::string> statuses;
        std::set<std::string> ids;
        int withCard = 0;
        // Starting at the maximum, each later Date_Time must be strictly smaller, which proves the
        // list is newest first and also that ids are unique.
        std::int64_t previous = std::numeric_limits<std::int64_t>::max();
        for (const Value& record : list(kind)) {
            statuses.insert(textIn(record["status"]));
            const std::string id = textIn(record["Date_Time"]);
            ids.insert(id);
            EXPECT_LT(numberIn(record["Date_Time"]), previous) << "newest first";
            previous = numberIn(record["Date_Time"]);
            const std::string status = textIn(record["status"]);
            // Records at status 2 or 3 must have a room and must name DemoCheckIns::deskDevice as
            // status_by.
            if (status == "2" || status == "3") {
                EXPECT_FALSE(textIn(record["roomNumber"]).empty()) << id;
                EXPECT_EQ(textIn(record["status_by"]), DemoCheckIns::deskDevice);
            }
            const Endpoint& image =
                kind == CheckInKind::Group ? Endpoints::groupCheckInImage : Endpoints::checkInImage;
            // A check-in without a photo answers an empty refusal.
            const std::string card = rawById(image, id, {FormField::text("type", "cc")}).body;
            // Counts records whose card photo body is non-empty; the bool adds 0 or 1.
            withCard += !card.empty();
            // A group record holds both photos exactly when its status is 2 or 3, matching the
            // modify step that stores them.
            if (kind == CheckInKind::Group) {
                const bool photosHeld = status == "2" || status == "3";
                EXPECT_EQ(!card.empty(), photosHeld) << id;
                EXPECT_EQ(!rawById(image, id, {FormField::text("type", "id")}).body.empty(), photosHeld)
                    << id;
            }
        }
        EXPECT_EQ(statuses, (std::set<std::string>{"0", "1", "2", "3"}));
        EXPECT_EQ(ids.size(), list(kind).size());
        EXPECT_GT(withCard, 0);
        // On the single list some, but not all, seeded records have a card photo.
        if (kind == CheckInKind::Single) {
            EXPECT_LT(withCard, static_cast<int>(ids.size())) << "some seeded check-ins came without a photo";
        }
    }
    const Array guests = list(CheckInKind::Single);
    // At least one record on the single list has a third guest name filled in.
    EXPECT_TRUE(std::any_of(guests.begin(), guests.end(), [](const Value& record) {
        return textIn(record["Guest_Name3"]) != "";
    })) << "one form names three guests";
}

TEST_F(CheckInPagesTest, TheRequestLogNamesThePagesButNeverAGuestsDataOrPhoto) {
    ASSERT_EQ(post(Endpoints::checkInSubmit, guestForm()), "1");
    const std::string id = textIn(newest(CheckInKind::Single)["Date_Time"]);
    ASSERT_EQ(byId(Endpoints::checkInImage, id), cardPhoto);
    // Set once any log line contains the update.php path under the demo directory; at the end it
    // shows the log names pages at all.
    bool named = false;
    // Every log line is searched for fragments of the submitted name, email, photo bytes and
    // special request, none of which may appear.
    for (const std::string& line : m_simulator.logLines()) {
        for (const std::string& secret : {std::string("Smétana"), std::string("eve@example.fr"),
                                          std::string("card of"), std::string("Feather")}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
        named |= line.find("/demo/update.php") != std::string::npos;
    }
    EXPECT_TRUE(named);
}
