#include "RunningSimulator.h"
#include "ServicesApp.h"
#include "SqlConnection.h"
#include "TempDataDir.h"
#include "forms/FormField.h"
#include "net/Endpoints.h"
#include "settings/PasswordHash.h"
#include "json/JsonConvenience.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

using namespace hallwise;
using namespace hallwise::services;
using hallwise::test::accessMode;

// What the simulator keeps on disk: guests' data, photos and the staff password's hash, in a folder that is
// its owner's alone and that never holds the password itself.

namespace {

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

void expectOwnerOnly(const QString& folder) {
    EXPECT_EQ(accessMode(folder), 0700) << "octal " << std::oct << accessMode(folder);
    const QStringList files = filesIn(folder);
    EXPECT_TRUE(files.contains("front-desk.sqlite3")) << files.join(' ').toStdString();
    // The files SQLite keeps beside a database while it is open hold guests' data too.
    EXPECT_TRUE(
        std::any_of(files.begin(), files.end(), [](const QString& name) { return name.endsWith("-wal"); }));
    EXPECT_TRUE(
        std::any_of(files.begin(), files.end(), [](const QString& name) { return name.endsWith("-shm"); }));
    for (const QString& name : files) {
        const int mode = accessMode(QDir(folder).filePath(name));
        EXPECT_EQ(mode, 0600) << name.toStdString() << " (octal " << std::oct << mode << ")";
    }
}

void loosen(const QString& folder) {
    namespace fs = std::filesystem;
    fs::permissions(folder.toStdString(), fs::perms(0755));
    for (const QString& name : filesIn(folder))
        fs::permissions(QDir(folder).filePath(name).toStdString(), fs::perms(0644));
    ASSERT_EQ(accessMode(folder), 0755);
}

class ServicesDataFolder : public ::testing::Test {
protected:
    void start(const QByteArray& staffPassword) {
        QFile file(m_secrets.filePath("staff-password"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(staffPassword + "\n"), staffPassword.size() + 1);
        file.close();
        ServicesOptions options;
        options.staffPasswordFile = file.fileName().toStdString();
        const auto error = m_simulator.start(options);
        ASSERT_FALSE(error) << *error;
    }

    // The password record the gate gets when it holds nothing yet.
    Dictionary passwordRecord() const {
        const auto answer = m_simulator.connection().post(Endpoints::staffPasswordCheck,
                                                          {FormField::text("UID", "kiosk-lobby-1"),
                                                           FormField::text("Location", "Zede-Dezur-001"),
                                                           FormField::text("UpdateTime", "0")});
        const auto parsed = answer.ok() ? JSONValue(answer.value()) : std::nullopt;
        if (!parsed || !parsed->asArray() || parsed->toArray().size() != 1 ||
            !parsed->toArray()[0].asDictionary()) {
            ADD_FAILURE() << "the password page answered no record";
            return {};
        }
        return parsed->toArray()[0].toDictionary();
    }

    // The data folder's files that hold the text, side files included.
    QStringList filesHolding(const QByteArray& text) const {
        QStringList holding;
        for (const QString& name : filesIn(m_simulator.dataDir())) {
            QFile file(QDir(m_simulator.dataDir()).filePath(name));
            if (!file.open(QIODevice::ReadOnly) || file.readAll().contains(text))
                holding << name;
        }
        return holding;
    }

    void expectHashedOnly(const QByteArray& staffPassword) {
        const auto kept = m_simulator.app().frontDesk().staffPassword();
        ASSERT_TRUE(kept);
        EXPECT_TRUE(PasswordHash::verify(kept->hash, staffPassword.toStdString())) << kept->hash;
        EXPECT_EQ(filesHolding(staffPassword), QStringList{});
    }

    QTemporaryDir m_secrets;
    test::RunningSimulator m_simulator;
};

// A database as the earlier version left it: the password as text, and in its free space the text of the
// one it replaced (as SQLite leaves deleted data where it is built without secure delete, unlike Debian's).
void writeEarlierFrontDesk(const QString& folder) {
    std::string error;
    const auto earlier = SqlConnection::open(QDir(folder).filePath("front-desk.sqlite3").toStdString(), R"sql(
PRAGMA journal_mode = WAL;
PRAGMA secure_delete = OFF;
CREATE TABLE staff_password (
    only INTEGER PRIMARY KEY CHECK (only = 1),
    password TEXT NOT NULL,
    update_time INTEGER NOT NULL
);
INSERT INTO staff_password (only, password, update_time) VALUES (1, 'Ancien-secret 1, longer than the next', 1700000000);
INSERT OR REPLACE INTO staff_password (only, password, update_time) VALUES (1, 'Ancien-secret 2', 1700000100);
)sql",
                                             &error);
    ASSERT_TRUE(earlier) << error;
}

} // namespace

TEST_F(ServicesDataFolder, TheFolderAndEveryFileInItAreTheOwnersAlone) {
    QTemporaryDir root;
    ServicesOptions options;
    options.dataDir = root.filePath("hotel/data").toStdString();
    const QString folder = root.filePath("hotel/data");

    ServicesApp first(options);
    const auto error = first.start();
    ASSERT_FALSE(error) << *error;
    {
        SCOPED_TRACE("a new folder");
        expectOwnerOnly(folder);
    }

    // Modes an earlier version left (folder 0755, files 0644; the side files are there while the first
    // run holds its databases open) are tightened by the next start.
    loosen(folder);
    ServicesApp second(options);
    const auto secondError = second.start();
    ASSERT_FALSE(secondError) << *secondError;
    {
        SCOPED_TRACE("a folder left open to everyone");
        expectOwnerOnly(folder);
    }
    second.stop();
    first.stop();
}

TEST_F(ServicesDataFolder, TheDatabaseKeepsAHashOfThePasswordNeverItsText) {
    start("Sésame, ouvre-toi 42");
    EXPECT_EQ(passwordRecord()["PWD"], Value("Sésame, ouvre-toi 42")) << "the gate still gets the text";
    expectHashedOnly("Sésame, ouvre-toi 42");
    start("Sésame, ouvre-toi 42"); // the first run's log is written into its database as it closes
    expectHashedOnly("Sésame, ouvre-toi 42");
}

TEST_F(ServicesDataFolder, APasswordAnEarlierVersionKeptAsTextIsReplacedByItsHashWithItsStamp) {
    writeEarlierFrontDesk(m_simulator.dataDir());
    for (const char* kept : {"Ancien-secret 1", "Ancien-secret 2"})
        ASSERT_EQ(filesHolding(kept), QStringList{"front-desk.sqlite3"}) << "the test's premise: " << kept;

    start("Ancien-secret 2");
    const Dictionary record = passwordRecord();
    EXPECT_EQ(record["PWD"], Value("Ancien-secret 2"));
    EXPECT_EQ(record["UpdateTime"], Value("1700000100")) << "the same password keeps its stamp";
    expectHashedOnly("Ancien-secret 2");
    EXPECT_EQ(filesHolding("Ancien-secret 1"), QStringList{}) << "nor the text it replaced, in free space";

    start("Nouveau-secret 3");
    EXPECT_GT(passwordRecord()["UpdateTime"].integer().value_or(0), 1700000100);
    expectHashedOnly("Nouveau-secret 3");
}
