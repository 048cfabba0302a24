#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/preferences/preferences.h"
#include "platform/disk_flush.h"
#include "store/device/app_meta_rebuild.h"
#include "store/device/app_meta_store.h"
#include "store/schema/migration.h"
#include "store/schema/schema_bootstrap.h"
#include "store_test.h"

namespace game {
namespace {

using SchemaTest = StoreTest;

SqlResult LayoutOf(SqlConnection& database) {
    return database.Query("SELECT type, name, sql FROM sqlite_master ORDER BY name;");
}

// Made with its new garden, which is one change for the back end to hear of.
TEST_F(SchemaTest, ANewSaveIsJournalledAtTheLastVersionAndHoldsItsGarden) {
    SnapshotStore::OpenForUser("new.db");
    SqlConnection& save = SnapshotStore::RequireOpen();
    EXPECT_EQ(save.Scalar("PRAGMA journal_mode;").AsText(), "wal");
    EXPECT_EQ(save.Scalar("PRAGMA synchronous;").AsInt(), 1);  // NORMAL, once it is made
    EXPECT_EQ(save.Scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table';").AsInt(), 30);
    EXPECT_EQ(SnapshotStore::LoadSnapshotMeta().SchemaVersion, 29);
    EXPECT_EQ(SnapshotStore::LoadSnapshotMeta().LocalRev, 1);
    EXPECT_EQ(Property().Flower, 50);
}

TEST_F(SchemaTest, ASaveOfEveryOlderVersionIsBroughtForwardWithItsRows) {
    const SqlResult current = LayoutOf(*SchemaBootstrap::OpenUserDb("new.db"));
    const auto steps = MigrationRegistry::PerUser();
    for (size_t count = 1; count < steps.size(); ++count) {
        const int version = steps[count - 1].Version;
        SCOPED_TRACE(version);
        const std::string name = fmt::format("v{}.db", version);
        const bool hasSlotList = version >= 3 && version < 7;
        {
            SqlConnection old(SchemaBootstrap::UserDbPath(name));
            SchemaMigrations::Run(old, steps.first(count), "old", SchemaMigrations::Made::Before);
            old.ExecuteScript(
                "INSERT INTO user_property_local (id, nectar) VALUES (1, 1234);"
                "INSERT INTO user_info_local (id, language_code) VALUES (1, 'THAI');"
                "INSERT INTO user_flags_local (id, rated_app) VALUES (1, 1);");
            if (hasSlotList) old.Execute("UPDATE user_flags_local SET slot_rewards_received_csv = ' 3,x,5,,7';");
        }
        SnapshotStore::OpenForUser(name);
        EXPECT_EQ(LayoutOf(SnapshotStore::RequireOpen()), current);
        EXPECT_EQ(Property().Nectar, 1234);
        EXPECT_EQ(SnapshotStore::ReadSingleton<UserFlagsLocal>()->RatedApp, 1);
        EXPECT_EQ(SnapshotStore::ReadSingleton<UserInfoLocal>()->LanguageCode, version < 11 ? "th_TH" : "THAI");
        EXPECT_EQ(SnapshotStore::ReadAll<UserSlotRewardLocal>().size(), hasSlotList ? 3u : 0u);
        // Its balances are its own, and what its build had yet to give it is given.
        EXPECT_EQ(Property().Flower, 0);
        EXPECT_EQ(SnapshotStore::ReadAll<UserTowerLocal>().size(), 14u);
        EXPECT_EQ(SnapshotStore::ReadAll<UserAlchemyPotLocal>().size(), 12u);
        EXPECT_EQ(SnapshotStore::ReadCurrentLevel(), 1);
        SnapshotStore::Close();
    }
}

TEST_F(SchemaTest, ADeviceDatabaseOfEveryOlderVersionIsBroughtForwardWithItsAccounts) {
    const SqlResult current = LayoutOf(*SchemaBootstrap::OpenAppMeta());
    const auto steps = MigrationRegistry::AppMeta();
    for (size_t count = 1; count < steps.size(); ++count) {
        SCOPED_TRACE(steps[count - 1].Version);
        std::filesystem::remove(SchemaBootstrap::AppMetaPath());
        {
            SqlConnection old(SchemaBootstrap::AppMetaPath());
            SchemaMigrations::Run(old, steps.first(count), "old", SchemaMigrations::Made::Before);
            old.Execute("INSERT INTO user_account (external_id, user_type, db_name) VALUES ('me', 'GUEST', 'me.db');");
        }
        EXPECT_EQ(LayoutOf(AppMetaStore::Open()), current);
        EXPECT_EQ(AppMetaStore::Resolve("me", "GUEST")->DbName, "me.db");
        if (steps[count - 1].Version < 30)
            EXPECT_EQ(AppMetaStore::Resolve("me", "GUEST")->SaveMade, 1)
                << "its save was made, as its build took it to be";
        AppMetaStore::Close();
    }
}

// Who is signed in is the device's session from now on: a device that an older build signed out in its preferences
// alone (a change of environment, a session taken over elsewhere) stays signed out, and one signed in stays so, in the
// account that its preferences signed in, of the two of one back-end user (a guest, and the Google account it was
// linked to on another device) that its session named by their shared id alone.
TEST_F(SchemaTest, ADeviceSignedOutByAnOlderBuildStaysSignedOut) {
    const auto steps = MigrationRegistry::AppMeta();
    struct Case {
        float login;
        const char* signedIn;
        const char* save;
    };
    for (const auto& [login, signedIn, save] :
         {Case{-2.0f, "", ""}, Case{0.0f, "me", "guest.db"}, Case{3.0f, "me", "google.db"}}) {
        SCOPED_TRACE(login);
        std::filesystem::remove(SchemaBootstrap::AppMetaPath());
        {
            SqlConnection old(SchemaBootstrap::AppMetaPath());
            const auto before = std::ranges::count_if(steps, [](const Migration& step) { return step.Version < 31; });
            SchemaMigrations::Run(old, steps.first(before), "old", SchemaMigrations::Made::Before);
            old.ExecuteScript(
                "INSERT INTO user_account (external_id, user_type, db_name, user_id) "
                "VALUES ('device', 'GUEST', 'guest.db', 'me'), ('g-1', 'GOOGLE', 'google.db', 'me');"
                "INSERT INTO active_session (id, user_id) VALUES (1, 'me');");
        }
        engine::Preferences::SetFloat("KEY_SAVE_LOGIN_BY", login);
        EXPECT_EQ(AppMetaStore::GetActiveUserId(), signedIn);
        EXPECT_EQ(AppMetaStore::ResolveActiveDbName(), save);
        AppMetaStore::Close();
    }
}

// A kill while a new save is made leaves its draft, which the next opening makes again; an older build left the save
// itself journalled and without tables, which the opening brings forward. Both hold the whole new garden.
TEST_F(SchemaTest, ASaveCutOffAsItWasMadeOpensWhole) {
    std::filesystem::create_directories(SchemaBootstrap::UsersDirPath());
    SqlConnection(SchemaBootstrap::UserDbPath("cut.db")).ExecuteScript("PRAGMA journal_mode = WAL;");
    base::ReplaceFile(SchemaBootstrap::UserDbPath("drafted.db.new"), "half a save");
    const SqlResult whole = LayoutOf(*SchemaBootstrap::OpenUserDb("new.db"));
    for (const std::string name : {"cut.db", "drafted.db"}) {
        SnapshotStore::OpenForUser(name);
        EXPECT_EQ(LayoutOf(SnapshotStore::RequireOpen()), whole);
        EXPECT_EQ(SnapshotStore::LoadSnapshotMeta().SchemaVersion, 29);
        EXPECT_EQ(Property().Flower, 50);
        EXPECT_EQ(SnapshotStore::ReadAll<UserTowerLocal>().size(), 14u);
        EXPECT_EQ(SnapshotStore::ReadAll<UserAlchemyPotLocal>().size(), 12u);
        SnapshotStore::Close();
    }
    EXPECT_FALSE(std::filesystem::exists(SchemaBootstrap::UserDbPath("drafted.db.new")));
}

// A new save, and the device's database, take their names only once they are whole, and the names are on the disk
// before either is used: a power cut then leaves the whole file under its name, never a draft that passes for none.
TEST_F(SchemaTest, ANewDatabasesNameIsOnTheDiskBeforeItIsUsed) {
    using Flushes = std::vector<std::filesystem::path>;
    platform::RecordDiskFlushes(true);
    SchemaBootstrap::OpenUserDb("new.db");
    EXPECT_EQ(platform::TakeDiskFlushes(), Flushes{SchemaBootstrap::UsersDirPath()});
    SchemaBootstrap::OpenAppMeta();
    EXPECT_EQ(platform::TakeDiskFlushes(), Flushes{SchemaBootstrap::AppMetaPath().parent_path()});
    SchemaBootstrap::OpenUserDb("new.db");  // made already
    EXPECT_EQ(platform::TakeDiskFlushes(), Flushes{});
    platform::RecordDiskFlushes(false);
}

TEST_F(SchemaTest, AFailingStepLeavesNoTraceAndStopsThoseAfterIt) {
    const Migration steps[] = {
        {1, "", [](SqlConnection& c) { c.ExecuteScript("CREATE TABLE kept (a);"); }},
        {2, "", [](SqlConnection& c) { c.ExecuteScript("CREATE TABLE half (a); nonsense;"); }},
        {3, "", [](SqlConnection& c) { c.ExecuteScript("CREATE TABLE later (a);"); }},
    };
    SqlConnection database(folder.Path() / "steps.db");
    EXPECT_THROW(SchemaMigrations::Run(database, steps, "test", SchemaMigrations::Made::Before), StoreError);
    EXPECT_EQ(database.Scalar("SELECT group_concat(name) FROM sqlite_master;").AsText(), "schema_migrations,kept");
    EXPECT_EQ(database.Scalar("SELECT MAX(version) FROM schema_migrations;").AsInt(), 1);
}

// Its layout may have changed in ways this build cannot know, and the newer version would find it written so: it is
// neither opened nor set aside.
TEST_F(SchemaTest, ASaveOrDeviceDatabaseFromANewerBuildIsLeftAsItIs) {
    SchemaBootstrap::OpenUserDb("newer.db")->Execute("INSERT INTO schema_migrations VALUES (99, 0, 'the future');");
    SchemaBootstrap::OpenAppMeta()->Execute("INSERT INTO schema_migrations VALUES (99, 0, 'the future');");
    const std::filesystem::path save = SchemaBootstrap::UserDbPath("newer.db");
    const std::filesystem::path meta = SchemaBootstrap::AppMetaPath();
    const std::optional<std::string> saveBytes = base::ReadFile(save);
    const std::optional<std::string> metaBytes = base::ReadFile(meta);

    EXPECT_THROW(SnapshotStore::OpenForUser("newer.db"), MadeByNewerVersion);
    EXPECT_FALSE(SnapshotStore::IsOpen());
    EXPECT_THROW(AppMetaRebuild::RefuseANewerLayout(), MadeByNewerVersion);
    EXPECT_THROW(AppMetaStore::Open(), MadeByNewerVersion);
    EXPECT_EQ(base::ReadFile(save), saveBytes);
    EXPECT_EQ(base::ReadFile(meta), metaBytes);
    EXPECT_FALSE(std::filesystem::exists(meta.string() + ".damaged-1"));
    EXPECT_FALSE(std::filesystem::exists(save.string() + ".damaged-1"));
}

// Another kind of database where the device's is holds none of its records, and is set aside as a damaged one is.
TEST_F(SchemaTest, ASaveAtTheDeviceDatabasesNameIsSetAsideAndTheDatabaseMadeAgain) {
    SchemaBootstrap::OpenUserDb("put.db");
    const std::optional<std::string> save = base::ReadFile(SchemaBootstrap::UserDbPath("put.db"));
    base::ReplaceFile(SchemaBootstrap::AppMetaPath(), *save);
    EXPECT_TRUE(AppMetaStore::GetAccounts().empty());
    EXPECT_TRUE(AppMetaRebuild::TakeNotice());
    EXPECT_EQ(base::ReadFile(SchemaBootstrap::AppMetaPath().string() + ".damaged-1"), save);
}

TEST_F(SchemaTest, ADamagedSaveIsNamedAndLeftAlone) {
    SchemaBootstrap::OpenUserDb("whole.db");
    const std::string whole = base::ReadFile(SchemaBootstrap::UserDbPath("whole.db")).value();
    constexpr size_t kHeaderBytes = 100;
    for (const size_t intact : {size_t{0}, kHeaderBytes}) {
        const std::string damaged = whole.substr(0, intact) + std::string(whole.size() - intact, 'x');
        base::ReplaceFile(SchemaBootstrap::UserDbPath("broken.db"), damaged);
        EXPECT_THAT([] { SchemaBootstrap::OpenUserDb("broken.db"); },
                    testing::ThrowsMessage<StoreError>(testing::HasSubstr("broken.db' is damaged")));
        EXPECT_TRUE(base::ReadFile(SchemaBootstrap::UserDbPath("broken.db")) == damaged);
    }
}

// A damaged database goes aside with both of its journals, under the first name free: none is left beside the name
// that a copy or a new save takes next, where it would be read into it, and no database set aside before is written
// over.
TEST_F(SchemaTest, ADatabaseSetAsideTakesItsJournalsAndWritesOverNoEarlierOne) {
    const std::string file = SchemaBootstrap::UserDbPath("broken.db").string();
    base::ReplaceFile(file + ".damaged-1", "set aside before");
    // A journal left without its save went aside alone.
    base::ReplaceFile(file + ".damaged-2-wal", "a journal set aside before");
    const std::pair<const char*, const char*> parts[] = {
        {"", "the save"}, {"-wal", "its journal"}, {"-shm", "the journal's index"}};
    for (const auto& [ending, bytes] : parts) base::ReplaceFile(file + ending, bytes);
    const std::filesystem::path aside = SchemaBootstrap::SetAside(file);
    EXPECT_EQ(aside.filename(), "broken.db.damaged-3");
    for (const auto& [ending, bytes] : parts) {
        EXPECT_EQ(base::ReadFile(aside.string() + ending), bytes) << ending;
        EXPECT_FALSE(std::filesystem::exists(file + ending)) << ending;
    }
    EXPECT_EQ(base::ReadFile(file + ".damaged-1"), "set aside before");
    EXPECT_EQ(base::ReadFile(file + ".damaged-2-wal"), "a journal set aside before");
}

// What the sign-in tells the player of: the disk's trouble, not a damaged save, and no exception of the folder's.
TEST_F(SchemaTest, AFolderThatRefusesANewSaveIsTheDisksTrouble) {
    base::ReplaceFile(SchemaBootstrap::UsersDirPath(), "a file where the folder should be");
    try {
        SnapshotStore::OpenForUser("new.db");
        ADD_FAILURE() << "opened";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.trouble, DiskTrouble::Failing);
    }
    EXPECT_FALSE(SnapshotStore::IsOpen());
}

TEST_F(SchemaTest, ASaveNameCannotLeadOutOfItsFolder) {
    EXPECT_THROW(SnapshotStore::WipeUser("../app_meta.db"), std::invalid_argument);
    EXPECT_THROW(SnapshotStore::OpenForUser(""), std::invalid_argument);
}

}  // namespace
}  // namespace game
