/*
 * Seeds a check-in store with a fixed demo day by replaying each entry through the store's own
 * steps, so the records carry the states and timestamps that real use would produce. Entries are
 * taken oldest first. For each one, replay adds the form, then opens, modifies and completes it 5,
 * 10 and 15 minutes after arrival, stopping at the entry's target status. seed stops at the first
 * step that does not succeed and undoes nothing already stored.
 */
#include "DemoCheckIns.h"

#include "DemoSite.h"
#include "PictureMaker.h"

#include <array>

namespace hallwise::services {

namespace {

// Seconds per minute; every time in this file is in seconds.
constexpr std::int64_t minute = 60;

// One scripted check-in: when it came in, what the guest filled in, and the status it ends in.
struct DemoCheckIn {
    std::int64_t minutesAgo;
    CheckInKind kind;
    std::array<const char*, 6> names; // first and last name of up to three guests
    const char* address;
    const char* city;
    const char* state;
    const char* zip;
    const char* phone;
    const char* email;
    const char* nights;
    const char* special;
    bool smoking;
    bool photo;
    // Compared against the CheckInStatus constants to decide how many replay steps run.
    std::int64_t status;
    const char* room; // given by staff from modified on (group check-ins: from the form)
    const char* note;
};

// Oldest first; each one's changes (5, 10 and 15 minutes after it came in) end before the next comes in.
constexpr DemoCheckIn day[] = {
    {600,
     CheckInKind::Single,
     {"Amélie", "Durand", "Paul", "Durand", "", ""},
     "14 Rue des Lilas",
     "Lyon",
     "",
     "69003",
     "+33 4 72 00 14 15",
     "amelie.durand@example.fr",
     "3",
     "Late check-out please",
     false,
     true,
     CheckInStatus::done,
     "512",
     "Keys handed over"},
    {540,
     CheckInKind::Group,
     {"Kenji", "Watanabe", "", "", "", ""},
     "",
     "",
     "",
     "",
     "",
     "",
     "",
     "",
     false,
     false,
     CheckInStatus::done,
     "1204",
     ""},
    {480,
     CheckInKind::Single,
     {"Jürgen", "Weiß", "", "", "", ""},
     "Hauptstraße 7",
     "München",
     "BY",
     "80331",
     "+49 89 123456",
     "j.weiss@example.de",
     "2",
     "",
     true,
     true,
     CheckInStatus::modified,
     "318",
     "Room ready at 3 pm"},
    {420,
     CheckInKind::Group,
     {"Zoë", "Fontaine", "", "", "", ""},
     "",
     "",
     "",
     "",
     "",
     "",
     "",
     "",
     false,
     false,
     CheckInStatus::modified,
     "1410",
     ""},
    {360,
     CheckInKind::Single,
     {"Siobhán", "O'Brien", "Liam", "O'Brien", "Niamh", "O'Brien"},
     "3 Quay Street",
     "Galway",
     "",
     "H91 X2Y3",
     "+353 91 555 010",
     "siobhan@example.ie",
     "5",
     "Cot for the baby",
     false,
     true,
     CheckInStatus::open,
     "",
     ""},
    {300,
     CheckInKind::Group,
     {"Mateus", "Araújo", "", "", "", ""},
     "",
     "",
     "",
     "",
     "",
     "",
     "",
     "",
     false,
     false,
     CheckInStatus::open,
     "615",
     ""},
    {240,
     CheckInKind::Single,
     {"Grace", "Okafor", "", "", "", ""},
     "221 Elm Avenue",
     "Austin",
     "TX",
     "78701",
     "+1 512 555 0199",
     "grace.okafor@example.com",
     "1",
     "",
     false,
     false,
     CheckInStatus::newCheckIn,
     "",
     ""},
    {180,
     CheckInKind::Group,
     {"Ingrid", "Björk", "", "", "", ""},
     "",
     "",
     "",
     "",
     "",
     "",
     "",
     "",
     false,
     false,
     CheckInStatus::newCheckIn,
     "707",
     ""},
    {120,
     CheckInKind::Single,
     {"Chloé", "Lefèvre", "Hugo", "Martin", "", ""},
     "8 Avenue Foch",
     "Paris",
     "",
     "75116",
     "+33 1 44 00 00 01",
     "chloe.lefevre@example.fr",
     "4",
     "Quiet room, high floor",
     false,
     true,
     CheckInStatus::newCheckIn,
     "",
     ""},
    {45,
     CheckInKind::Single,
     {"Thảo", "Nguyễn", "", "", "", ""},
     "12 Lê Lợi",
     "Hồ Chí Minh",
     "",
     "700000",
     "+84 28 3823 0000",
     "thao.nguyen@example.vn",
     "2",
     "",
     false,
     true,
     CheckInStatus::newCheckIn,
     "",
     ""},
};

// Generates the card photo, and also the identity photo when asked, as PNGs labelled with the
// first guest's name, at fixed sizes of 400×252 for the card and 300×400 for the identity.
std::map<CheckInPhoto, std::string> photosOf(const DemoCheckIn& demo, bool identityToo) {
    const std::string guest = std::string(demo.names[0]) + " " + demo.names[1];
    std::map<CheckInPhoto, std::string> photos{
        {CheckInPhoto::Card, PictureMaker::png("card " + guest, 400, 252)}};
    if (identityToo) {
        photos.emplace(CheckInPhoto::Identity, PictureMaker::png("identity " + guest, 300, 400));
    }
    return photos;
}

// Builds only the form the guest submits; a single check-in's room is not set here but arrives
// later with staff's modification.
CheckIn formOf(const DemoCheckIn& demo) {
    CheckIn checkIn;
    checkIn.kind = demo.kind;
    checkIn.location = DemoSite::siteName;
    // A group form carries its room and first guest only; the entry's address, contact and request
    // fields are ignored.
    if (demo.kind == CheckInKind::Group) {
        checkIn.roomNumber = demo.room;
        checkIn.fields = {{"nameFirst1", demo.names[0]}, {"nameLast1", demo.names[1]}};
        return checkIn;
    }
    const char* names[] = {"nameFirst1", "nameLast1", "nameFirst2", "nameLast2", "nameFirst3", "nameLast3"};
    // All six name fields are written, empty ones included, so a one-guest form still has
    // nameFirst2 through nameLast3 as empty text.
    for (std::size_t index = 0; index < demo.names.size(); ++index) {
        checkIn.fields.emplace(names[index], demo.names[index]);
    }
    // Only the first special request comes from the entry; special2 and special3 are always empty,
    // and smoking becomes "1" or "0".
    checkIn.fields.insert({{"address", demo.address},
                           {"city", demo.city},
                           {"state", demo.state},
                           {"zip", demo.zip},
                           {"phone", demo.phone},
                           {"email", demo.email},
                           {"nights", demo.nights},
                           {"special1", demo.special},
                           {"special2", ""},
                           {"special3", ""},
                           {"smoking", demo.smoking ? "1" : "0"}});
    return checkIn;
}

// Staff's modification: a room and a note, or a group check-in's names and photos.
CheckInChange modificationOf(const DemoCheckIn& demo) {
    // The room and note go only to single check-ins; a group's room was already fixed on its form.
    CheckInChange change;
    if (demo.kind == CheckInKind::Group) {
        change.fields = {{"nameFirst1", demo.names[0]}, {"nameLast1", demo.names[1]}};
        change.photos = photosOf(demo, true);
    } else {
        change.roomNumber = demo.room;
        change.statusComment = demo.note;
    }
    return change;
}

bool replay(CheckInStore& store, const DemoCheckIn& demo, std::int64_t now) {
    // Example: the first entry, 600 minutes ago, comes in at now − 36000 s, is opened at now −
    // 35700, modified at now − 35400 and done at now − 35100, all before the next entry arrives at
    // now − 32400.
    const std::int64_t cameIn = now - demo.minutesAgo * minute;
    // A guest's own upload is at most the card photo; the identity photo appears only in a group's
    // modification.
    const auto photos = demo.photo ? photosOf(demo, false) : std::map<CheckInPhoto, std::string>();
    CheckIn added;
    // The stored record's dateTime is the key for every later step, so nothing else runs unless
    // the add reports Added.
    if (store.add(formOf(demo), photos, cameIn, &added) != CheckInStore::Added::Added) {
        return false;
    }
    if (demo.status == CheckInStatus::newCheckIn) {
        return true;
    }
    const std::string_view desk = DemoCheckIns::deskDevice;
    // The same desk device opens, modifies and completes every seeded check-in.
    if (!store.openCheckIn(demo.kind, added.dateTime, desk, cameIn + 5 * minute)) {
        return false;
    }
    if (demo.status == CheckInStatus::open) {
        return true;
    }
    CheckInChange change = modificationOf(demo);
    if (store.change(demo.kind, added.dateTime, change, desk, cameIn + 10 * minute) !=
        CheckInStore::Changed::Changed) {
        return false;
    }
    if (demo.status == CheckInStatus::modified) {
        return true;
    }
    // The done step resends the whole modification with status done, so the room, note or group
    // photos are passed again.
    change.status = CheckInStatus::done;
    return store.change(demo.kind, added.dateTime, change, desk, cameIn + 15 * minute) ==
           CheckInStore::Changed::Changed;
}

} // namespace

bool DemoCheckIns::seed(CheckInStore& store, std::int64_t now) {
    // Entries are replayed in array order, which keeps each one's change times ahead of the next
    // entry's arrival.
    for (const DemoCheckIn& demo : day) {
        if (!replay(store, demo, now)) {
            return false;
        }
    }
    return true;
}

} // namespace hallwise::services
