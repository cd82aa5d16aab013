/*
 * Checks SettingsStore on a fresh temporary folder for each test, mostly by writing through one
 * store and reading through another opened on the same folder, as after a restart. Three layers
 * are in play: defaults registered in memory, persistent values in the settings file, and hashes
 * of secret keys kept in the DefaultSecretHashes file. The tests also cover unreadable files being
 * set aside, the nesting limit, writes racing from several threads, and which text may reach the
 * log. Secret keys only ever appear as argon2id hashes.
 */
#include "settings/SettingsStore.h"
#include "foundation/ValueArchive.h"
#include "settings/DefaultSecretHashes.h"
#include "settings/SettingsKeys.h"

#include "TempDataDir.h"

#include <QDir>
#include <QLoggingCategory>

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

using namespace hallwise;
using hallwise::test::TempDataDir;

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    // Each call builds a new store, so two calls give two independent stores that share one
    // settings file.
    std::unique_ptr<SettingsStore> open() const { return std::make_unique<SettingsStore>(m_dir.path()); }
    // The raw bytes are read directly so a test can check what actually reached disk, not what the
    // store reports.
    QByteArray fileBytes() const { return m_dir.readFile(SettingsFile::fileName); }
    // Both files and directories match, so a set-aside entry is counted whatever its form.
    QStringList setAsideFiles() const {
        return QDir(m_dir.path())
            .entryList({QStringLiteral("settings.store.corrupt-*")}, QDir::Files | QDir::Dirs);
    }

    // Each test gets its own empty folder, so no test starts with a settings file or kept hashes.
    TempDataDir m_dir;
};

// Exact comparison: the same kind, the same decimal text, the same key order.
bool sameExactly(const std::optional<Value>& a, const Value& b) {
    // An empty optional never matches, so a stored null must come back as a present null.
    // Comparing encodings also separates values that share their text, such as the number 0 and
    // the text "0".
    return a && ValueArchive::encode(*a) == ValueArchive::encode(b);
}

// Collects every log line written while it lives, whatever its category and level.

} // namespace

// Neighbouring cases differ only by kind, for example text "0", number 0 and bytes "0". The
// decimal "1.50" must keep its trailing zero, and the inner dictionary must keep "z" ahead of "a".
TEST_F(SettingsStoreTest, ValuesKeepTheirKindAcrossAReopen) {
    const struct {
        const char* key;
        Value value;
    } cases[] = {
        {"text zero", Value("0")},
        {"number zero", Value(0)},
        {"bytes zero", Value(Bytes{"0"})},
        {"flag", Value(true)},
        {"null", Value()},
        {"decimal", Value::number("1.50")},
        {"time", Value(std::int64_t{1718000000})},
        {"list", Value(Array{"a", 1, Value(Dictionary{{"z", 1}, {"a", 2}})})},
        {"record",
         Value(Dictionary{{"Title", "Spa"}, {"Price", Value::number("4.50")}, {"Image", Bytes{"\x89PNG"}}})},
    };
    {
        // The store is destroyed at the end of this block, so the reopened store can only have
        // read the file.
        auto store = open();
        for (const auto& c : cases)
            ASSERT_TRUE(store->setObject(c.value, c.key)) << c.key;
    }
    auto reopened = open();
    for (const auto& c : cases)
        EXPECT_TRUE(sameExactly(reopened->objectForKey(c.key), c.value)) << c.key;
    // Nine cases must give exactly nine keys, so the reopen adds no key and loses none.
    EXPECT_EQ(reopened->keys().size(), std::size(cases));
}

TEST_F(SettingsStoreTest, RegisteredValuesShowOnlyWhileNoPersistentValueExists) {
    auto store = open();
    store->registerDefaults(
        Dictionary{{"useCachedWebPages", "0"}, {"IPAddress", "http://property.example.com"}});
    EXPECT_EQ(store->stringForKey("useCachedWebPages"), "0");

    ASSERT_TRUE(store->setObject("1", "useCachedWebPages"));
    EXPECT_EQ(store->stringForKey("useCachedWebPages"), "1");
    // Removing the stored value falls back to the registered "0" rather than to absence.
    ASSERT_TRUE(store->removeObject("useCachedWebPages"));
    EXPECT_EQ(store->stringForKey("useCachedWebPages"), "0");

    // A later registration of the same key replaces the registered value only.
    store->registerDefaults(Dictionary{{"IPAddress", "http://other.example.com"}});
    EXPECT_EQ(store->stringForKey("IPAddress"), "http://other.example.com");

    // The registration layer is not persisted.
    EXPECT_TRUE(store->keys().empty());
    // A new store registers nothing, so it finds no value for the key.
    EXPECT_FALSE(open()->objectForKey("IPAddress"));
    EXPECT_FALSE(fileBytes().contains("property.example.com"));
}

TEST_F(SettingsStoreTest, ListingSeparatesTheLayersAndAbsenceIsDistinct) {
    auto store = open();
    store->registerDefaults(Dictionary{{"A", "registered"}, {"B", "registered"}});
    ASSERT_TRUE(store->setObject("stored", "B"));
    ASSERT_TRUE(store->setObject(Value(), "C")); // a stored null is a value, not an absence

    // Only persistent keys are listed. A is registered but never stored, so it is left out.
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(store->persistentDictionary(), (Dictionary{{"B", "stored"}, {"C", Value()}}));
    // In the merged view the stored "stored" for B hides its registered value.
    EXPECT_EQ(store->dictionaryRepresentation(),
              (Dictionary{{"A", "registered"}, {"B", "stored"}, {"C", Value()}}));
    EXPECT_TRUE(store->objectForKey("C"));
    EXPECT_FALSE(store->objectForKey("D"));
    // D is in neither layer, so both accessors return an empty optional.
    EXPECT_FALSE(store->readSettingsData("D"));
}

TEST_F(SettingsStoreTest, TypedAccessors) {
    auto store = open();
    store->registerDefaults(Dictionary{{"text", "abc"},
                                       {"textNumber", "17"},
                                       {"number", Value::number("42")},
                                       {"decimal", Value::number("2.50")},
                                       {"flag", true},
                                       {"bytes", Bytes{"7"}},
                                       {"list", Value(Array{"1"})}});
    // text is what both string accessors must return, and integer is what integerForKey must
    // return, with 0 where there is no integer reading. For example, "decimal" reads as "2.50" but
    // as integer 0, not 2. The flag true reads as "1" and 1, "17" as text parses to 17, and bytes,
    // lists and absent keys have no text form.
    const struct {
        const char* key;
        std::optional<std::string> text;
        std::int64_t integer;
    } cases[] = {
        {"text", "abc", 0},        {"textNumber", "17", 17},
        {"number", "42", 42},      {"decimal", "2.50", 0},
        {"flag", "1", 1},          {"bytes", std::nullopt, 0},
        {"list", std::nullopt, 0}, {"absent", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(store->stringForKey(c.key), c.text) << c.key;
        EXPECT_EQ(store->readSettingsData(c.key), c.text) << c.key;
        EXPECT_EQ(store->integerForKey(c.key), c.integer) << c.key;
    }
}

// The write must be on disk once it returns, because the second store reads it with no flush or
// close in between.
TEST_F(SettingsStoreTest, WriteSettingsDataIsOnDiskWhenItReturns) {
    auto store = open();
    ASSERT_TRUE(store->writeSettingsData("72", "DelayedDisplay"));
    // Another store on the folder (as after a restart) reads it without any further call.
    EXPECT_EQ(open()->readSettingsData("DelayedDisplay"), "72");
}

// A read through one store sees writes and removals made through another store on the same folder.
TEST_F(SettingsStoreTest, StoresOnOneFolderSeeEachOthersWrites) {
    auto kiosk = open();
    auto admin = open();
    ASSERT_TRUE(kiosk->setObject("1", "RevealPassword"));
    ASSERT_TRUE(admin->setObject("http://10.0.0.5", "IPAddress"));
    EXPECT_EQ(kiosk->stringForKey("IPAddress"), "http://10.0.0.5");
    EXPECT_EQ(admin->stringForKey("RevealPassword"), "1");
    ASSERT_TRUE(admin->removeObject("RevealPassword"));
    EXPECT_FALSE(kiosk->objectForKey("RevealPassword"));
    EXPECT_EQ(kiosk->keys(), std::vector<std::string>{"IPAddress"});
}

// Four threads each write 25 distinct keys, two threads per store, so writes contend both inside
// one store and across the shared file.
TEST_F(SettingsStoreTest, ThreadsOnTwoStoresLoseNoUpdate) {
    constexpr int threads = 4;
    constexpr int writesPerThread = 25;
    auto first = open();
    auto second = open();
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // Odd thread numbers use the first store and even ones the second.
        SettingsStore* store = t % 2 ? first.get() : second.get();
        workers.emplace_back([store, t] {
            for (int i = 0; i < writesPerThread; ++i)
                store->setObject(t * 1000 + i, "t" + std::to_string(t) + "-" + std::to_string(i));
        });
    }
    for (auto& worker : workers)
        worker.join();
    auto reopened = open();
    // 4 × 25 = 100 keys must survive; a write based on a stale copy of the file would drop the
    // other store's keys.
    EXPECT_EQ(reopened->keys().size(), std::size_t(threads * writesPerThread));
    for (int t = 0; t < threads; ++t) {
        for (int i = 0; i < writesPerThread; ++i)
            EXPECT_EQ(reopened->integerForKey("t" + std::to_string(t) + "-" + std::to_string(i)),
                      t * 1000 + i);
    }
}

TEST_F(SettingsStoreTest, CorruptFileIsSetAsideAndDefaultsApply) {
    QByteArray valid;
    {
        auto store = open();
        ASSERT_TRUE(store->setObject("kept", "MenuName"));
        valid = fileBytes();
    }
    // Flipping the lowest bit of the final byte keeps the file's length but makes its content
    // differ from what was written.
    QByteArray wrongChecksum = valid;
    wrongChecksum[wrongChecksum.size() - 1] = char(wrongChecksum.back() ^ 1);
    const struct {
        const char* label;
        QByteArray bytes;
    } cases[] = {
        {"garbage", "not a settings file"},
        {"empty", ""},
        {"truncated", valid.left(valid.size() - 3)},
        {"bit flip in a value", wrongChecksum},
        {"header only", valid.left(5)},
    };
    // Each case uses its own folder, so every set-aside count starts from zero.
    for (const auto& c : cases) {
        TempDataDir dir;
        ASSERT_TRUE(dir.writeFile(SettingsFile::fileName, c.bytes));
        SettingsStore store(dir.path());
        store.registerDefaults(Dictionary{{"MenuName", "Zede-Dezur-001"}});
        // Seeing the registered value shows that no persistent value was taken from the damaged
        // file.
        EXPECT_EQ(store.stringForKey("MenuName"), "Zede-Dezur-001") << c.label;
        const QStringList setAside = QDir(dir.path()).entryList({QStringLiteral("settings.store.corrupt-*")});
        ASSERT_EQ(setAside.size(), 1) << c.label;
        EXPECT_EQ(dir.readFile(setAside.front()), c.bytes) << c.label; // kept for inspection
        // After the set-aside the store can write a fresh file, and a new store on the folder
        // reads the new value back.
        EXPECT_TRUE(store.setObject("new", "MenuName")) << c.label;
        EXPECT_EQ(SettingsStore(dir.path()).stringForKey("MenuName"), "new") << c.label;
    }
}

TEST_F(SettingsStoreTest, FileCorruptedWhileRunningIsSetAsideOnTheNextRead) {
    auto store = open();
    ASSERT_TRUE(store->setObject("stored", "CheckoutHotelName"));
    // The file is replaced by a rename behind the store's back, so the store has no chance to
    // notice the change as it happens.
    ASSERT_TRUE(m_dir.writeFile(QStringLiteral("settings.store.new"), "garbage"));
    std::filesystem::rename(m_dir.filePath("settings.store.new").toStdString(),
                            m_dir.filePath(SettingsFile::fileName).toStdString()); // as another process would
    // The store reads the file again on access, finds garbage and reports the key as absent
    // instead of a cached "stored".
    EXPECT_FALSE(store->objectForKey("CheckoutHotelName"));
    EXPECT_EQ(setAsideFiles().size(), 1);
}

// Whatever the store accepts, a later start can read back: the file's dictionary is one level above
// every value, so a value may nest one level less than the archive reads.
TEST_F(SettingsStoreTest, NestingIsAcceptedExactlyAsFarAsTheFileCanBeReadBack) {
    // The deepest value allowed is accepted, and one more level is refused.
    const struct {
        int levels;
        bool accepted;
    } cases[] = {{SettingsFile::maxValueDepth, true}, {SettingsFile::maxValueDepth + 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levels);
        TempDataDir dir;
        Value deep("leaf");
        // Each pass wraps the value in one more array, so levels counts the arrays above the leaf.
        for (int i = 0; i < c.levels; ++i)
            deep = Value(Array{std::move(deep)});
        SettingsStore store(dir.path());
        ASSERT_TRUE(store.setObject("kept", "MenuName"));
        EXPECT_EQ(store.setObject(deep, "deep"), c.accepted);

        SettingsStore reopened(dir.path());
        // A refused value leaves the existing keys untouched in the file.
        EXPECT_EQ(reopened.stringForKey("MenuName"), "kept");
        // After a reopen, the deep value is present and equal only in the accepted case.
        EXPECT_EQ(reopened.objectForKey("deep") == deep, c.accepted);
        // Neither case leaves a file that a later start must set aside.
        EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("settings.store.corrupt-*")}).isEmpty());
    }
}

TEST_F(SettingsStoreTest, PasswordsAreStoredAsHashesAndVerify) {
    const std::string password = "Correct-Horse-42";
    {
        auto store = open();
        ASSERT_TRUE(store->setObject(password, "AdminPassword"));
        const auto stored = store->stringForKey("AdminPassword");
        ASSERT_TRUE(stored);
        // The stored form is an encoded argon2id hash, never the password itself.
        EXPECT_TRUE(stored->starts_with("$argon2id$"));
        EXPECT_NE(stored, password);
    }
    EXPECT_FALSE(fileBytes().contains(QByteArray::fromStdString(password)));
    auto reopened = open();
    EXPECT_TRUE(reopened->verifyPassword("AdminPassword", password));
    // Verification is exact, so a password that differs only by letter case fails.
    EXPECT_FALSE(reopened->verifyPassword("AdminPassword", "correct-horse-42"));
    EXPECT_FALSE(reopened->verifyPassword("AdminPassword", ""));
    // A secret key with nothing stored or registered verifies no password.
    EXPECT_FALSE(reopened->verifyPassword("ConciergePassword", password)); // nothing stored there
}

TEST_F(SettingsStoreTest, SameSecretHashesDifferently) {
    auto store = open();
    ASSERT_TRUE(store->setObject("qzv", "AdminPassword"));
    ASSERT_TRUE(store->setObject("qzv", "ConciergePassword"));
    // The same password stored under two keys gives two different hashes because each hash gets
    // its own salt.
    EXPECT_NE(store->stringForKey("AdminPassword"), store->stringForKey("ConciergePassword")); // salted
}

TEST_F(SettingsStoreTest, RegisteredPasswordVerifiesUntilOneIsStored) {
    auto store = open();
    store->registerDefaults(Dictionary{{"MasterPassword", "mossgate!"}});
    const auto registered = store->stringForKey("MasterPassword");
    ASSERT_TRUE(registered);
    // Registering a secret key hashes it at once, so even the registered layer never holds the
    // plain password.
    EXPECT_TRUE(registered->starts_with("$argon2id$")); // present, but only as its hash
    EXPECT_FALSE(store->registeredDefaults().find("MasterPassword")->toString().find("mossgate") !=
                 std::string::npos);
    EXPECT_TRUE(store->verifyPassword("MasterPassword", "mossgate!"));

    // A stored password takes precedence over the registered one, and removing it brings the
    // registered one back.
    ASSERT_TRUE(store->setObject("harbour-light", "MasterPassword"));
    EXPECT_FALSE(store->verifyPassword("MasterPassword", "mossgate!"));
    EXPECT_TRUE(store->verifyPassword("MasterPassword", "harbour-light"));
    ASSERT_TRUE(store->removeObject("MasterPassword"));
    EXPECT_TRUE(store->verifyPassword("MasterPassword", "mossgate!"));
}

// A registered default is hashed once and the hash kept for the next start; a changed default is hashed
// anew, and the kept file never holds the password.
TEST_F(SettingsStoreTest, RegisteredPasswordIsHashedOncePerDefault) {
    // Each call opens a new store, as at a new start, registers one password and returns its hash,
    // or an empty string if there is none.
    const auto registeredHash = [this](const char* password) {
        auto store = open();
        store->registerDefaults(Dictionary{{"MasterPassword", password}});
        EXPECT_TRUE(store->verifyPassword("MasterPassword", password)) << password;
        return store->stringForKey("MasterPassword").value_or(std::string());
    };
    const std::string first = registeredHash("mossgate!");
    // An equal hash shows the second start reused the kept hash and salt instead of hashing again.
    EXPECT_EQ(registeredHash("mossgate!"), first) << "the kept hash (same salt) serves the next start";
    const std::string changed = registeredHash("lanternfish");
    EXPECT_NE(changed, first);
    // A store that registers nothing verifies no default, even though hashes are kept in the
    // folder.
    EXPECT_FALSE(open()->verifyPassword("MasterPassword", "mossgate!"));
    EXPECT_EQ(registeredHash("lanternfish"), changed);
    // The kept file must exist and hold neither the current nor the earlier default password.
    const QByteArray kept = m_dir.readFile(DefaultSecretHashes::fileName);
    EXPECT_FALSE(kept.isEmpty());
    EXPECT_FALSE(kept.contains("lanternfish"));
    EXPECT_FALSE(kept.contains("mossgate"));
}

// The program's own defaults go to disk together, in their order, and a default password prepared
// earlier (during the launch wait) is written with its kept hash: no hashing at the write.
TEST_F(SettingsStoreTest, DefaultsAreWrittenTogetherWithTheirPreparedHashes) {
    // The hashes are prepared ahead of the writes. Only secret keys are kept, so MenuName leaves
    // no trace in the kept file.
    const DefaultSecretHashes kept(m_dir.path());
    kept.prepare(Dictionary{{"ConciergePassword", "7"}, {"MenuName", "not a secret"}});
    {
        auto store = open();
        ASSERT_TRUE(
            store->writeDefaults(Dictionary{{"CheckoutHotelName", "demo"}, {"ConciergePassword", "7"}}));
        // This batch holds a password with no text form, so the whole batch is refused. Portal1 is
        // not written either, as the key list below shows.
        EXPECT_FALSE(store->writeDefaults(Dictionary{{"Portal1", "http://portal.example.com/"},
                                                     {"AdminPassword", Value(Array{"no text form"})}}));
    }
    auto reopened = open();
    EXPECT_EQ(reopened->keys(), (std::vector<std::string>{"CheckoutHotelName", "ConciergePassword"}));
    // The written hash is exactly the prepared one, so the write did no hashing of its own.
    EXPECT_EQ(reopened->stringForKey("ConciergePassword"), kept.hashFor("ConciergePassword", "7"));
    EXPECT_TRUE(reopened->verifyPassword("ConciergePassword", "7"));
    EXPECT_FALSE(m_dir.readFile(DefaultSecretHashes::fileName).contains("not a secret"));
}

TEST_F(SettingsStoreTest, DamagedOrForeignRegisteredHashesAreMadeAgain) {
    const std::string made = [this] {
        auto store = open();
        store->registerDefaults(Dictionary{{"MasterPassword", "mossgate!"}});
        return store->stringForKey("MasterPassword").value_or(std::string());
    }();
    const QByteArray valid = m_dir.readFile(DefaultSecretHashes::fileName);
    QByteArray otherHash = valid;
    // Replacing the last eight characters of the hash inside the kept bytes leaves an entry that
    // no longer matches its fingerprint.
    otherHash.replace(QByteArray::fromStdString(made.substr(made.size() - 8)), "AAAAAAAA"); // hash changed
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"garbage", "not an archive"}, {"hash that its fingerprint does not match", otherHash}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_dir.writeFile(DefaultSecretHashes::fileName, c.bytes));
        auto store = open();
        store->registerDefaults(Dictionary{{"MasterPassword", "mossgate!"}});
        EXPECT_TRUE(store->verifyPassword("MasterPassword", "mossgate!"));
        // The damaged or unreadable entry is ignored and a new hash is made, with a new salt, that
        // still verifies.
        EXPECT_NE(store->stringForKey("MasterPassword"), made);
    }
}

TEST_F(SettingsStoreTest, SecretEdgeCases) {
    auto store = open();
    // A number (as downloaded settings may carry) is hashed by its text form.
    ASSERT_TRUE(store->setObject(1234, "ConciergePassword"));
    EXPECT_TRUE(store->verifyPassword("ConciergePassword", "1234"));
    // A value without text form cannot be a password and leaves the stored one alone.
    EXPECT_FALSE(store->setObject(Value(Array{"x"}), "ConciergePassword"));
    EXPECT_TRUE(store->verifyPassword("ConciergePassword", "1234"));
    // An empty password is still a password.
    ASSERT_TRUE(store->setObject("", "AdminPassword"));
    EXPECT_TRUE(store->verifyPassword("AdminPassword", ""));
    EXPECT_FALSE(store->verifyPassword("AdminPassword", "x"));
    // Other keys are neither hashed nor verifiable.
    ASSERT_TRUE(store->setObject("1", "RevealPassword"));
    EXPECT_EQ(store->stringForKey("RevealPassword"), "1");
    // A key that is not secret is stored as plain text, and verifyPassword refuses it.
    EXPECT_FALSE(store->verifyPassword("RevealPassword", "1"));
    EXPECT_TRUE(SettingsStore::isSecretKey("AdminPassword"));
    // Secret keys are matched with letter case, so the lower-case name is not secret.
    EXPECT_FALSE(SettingsStore::isSecretKey("adminpassword"));
}

TEST_F(SettingsStoreTest, PasswordsNeverReachTheLog) {
    // Capture starts before the store exists, so lines logged at registration, at a refusal,
    // during verification and when the file is set aside are all collected.
    test::LogCapture log;
    {
        auto store = open();
        store->registerDefaults(Dictionary{{"MasterPassword", "Bundle-Secret-1"}});
        store->setObject("Stored-Secret-2", "AdminPassword");
        store->setObject(Value(Array{"Refused-Secret-3"}), "ConciergePassword");
        store->verifyPassword("AdminPassword", "Candidate-Secret-4");
    }
    // The damaged file makes the next open set it aside and log that it did.
    ASSERT_TRUE(m_dir.writeFile(SettingsFile::fileName, "corrupt"));
    open(); // logs the set-aside file
    const QString text = log.text();
    // The refusal is logged by key name, yet none of the secret texts appear anywhere in the log.
    EXPECT_TRUE(text.contains("ConciergePassword")); // the refusal was logged, by key
    for (const char* secret : {"Bundle-Secret", "Stored-Secret", "Refused-Secret", "Candidate-Secret"})
        EXPECT_FALSE(text.contains(secret)) << secret;
}
