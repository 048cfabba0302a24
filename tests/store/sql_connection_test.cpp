#include "store/sql/sql_connection.h"

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <optional>
#include <thread>

#include "base/files.h"
#include "base/log.h"
#include "base/ref.h"
#include "play/cut_short_write.h"
#include "store/sql/refused_calls.h"
#include "store_test.h"
#include "support/full_disk.h"
#include "support/small_disk.h"

namespace game {
namespace {

using SqlConnectionTest = StoreTest;

// A link at a database's name would have the game write another file, or read another account's garden: it is
// refused, for the file's sake and not the disk's, and the file it leads to stays as it was. The folders on the way may
// be links: a data folder moved to another disk and linked back is still the player's.
TEST_F(SqlConnectionTest, ALinkAtTheFilesNameIsRefusedAndLinkedFoldersAreNot) {
    namespace fs = std::filesystem;
    const fs::path outside = folder.Path() / "outside.db", real = folder.Path() / "real";
    SqlConnection(outside).ExecuteScript("CREATE TABLE pot (seed TEXT);");
    const std::string before = base::ReadFile(outside).value();
    fs::create_directories(real);
    fs::create_symlink(outside, real / "linked.db");
    try {
        SqlConnection linked(real / "linked.db");
        ADD_FAILURE() << "opened through the link";
    } catch (const StoreError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("is a link"));
        EXPECT_FALSE(error.trouble);
    }
    EXPECT_EQ(base::ReadFile(outside), before);

    fs::create_directory_symlink(real, folder.Path() / "moved");
    SqlConnection moved(folder.Path() / "moved/kept.db");
    moved.ExecuteScript("PRAGMA journal_mode = WAL; CREATE TABLE pot (seed TEXT); INSERT INTO pot VALUES ('bean');");
    EXPECT_TRUE(fs::is_regular_file(real / "kept.db"));
}

// A write that a kill cut short, in a folder that the player has made read-only (the file itself may still be
// written): the journal cannot be removed once the write is put back, and the look that only reads is refused in the
// words of a folder that cannot be written, not of a failing disk.
TEST_F(SqlConnectionTest, AWriteCutShortInAFolderThatCannotBeWrittenIsToldAsSuch) {
    namespace fs = std::filesystem;
    constexpr uid_t kNobody = 65534;
    std::string made = (fs::temp_directory_path() / "read-only-XXXXXX").string();
    ASSERT_NE(mkdtemp(made.data()), nullptr);
    const fs::path top = made, saves = top / "users", save = saves / "save.db";
    fs::permissions(top, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::create_directory(saves);
    SqlConnection(save).ExecuteScript("CREATE TABLE pot (seed TEXT); INSERT INTO pot VALUES ('bean');");
    play::CutAWriteShort(save, play::CutShort::HotJournal);
    for (const fs::path& file : {saves, save, fs::path(save.string() + "-journal")}) {
        ASSERT_EQ(chown(file.c_str(), kNobody, kNobody), 0);
    }
    fs::permissions(saves, fs::perms::owner_read | fs::perms::owner_exec);
    const auto look = [&] {
        // The folder's rights hold for an ordinary user only.
        if (geteuid() == 0 && setresuid(kNobody, kNobody, kNobody) != 0) _exit(2);
        try {
            SqlConnection connection(save, SqlConnection::Access::ReadOnly);
            connection.Scalar("SELECT count(*) FROM pot;");
            _exit(3);
        } catch (const StoreError& error) {
            _exit(error.trouble == DiskTrouble::ReadOnly ? 0 : error.trouble == DiskTrouble::Failing ? 4 : 5);
        }
    };
    EXPECT_EXIT(look(), testing::ExitedWithCode(0), "");
    fs::remove_all(top);
}

// A statement is compiled once and kept: each time it is asked again it must start as a new one would.
TEST_F(SqlConnectionTest, AStatementAskedAgainKeepsNothingOfItsLastRun) {
    SqlConnection save(folder.Path() / "kept.db");
    save.ExecuteScript("PRAGMA journal_mode = WAL; CREATE TABLE pot (id INTEGER PRIMARY KEY, seed TEXT);");
    const std::string insert = "INSERT INTO pot VALUES (?, ?)";
    save.Execute(insert, {1, "bean"});
    save.Execute(insert, {2});  // the seed it names no longer
    EXPECT_THROW(save.Execute(insert, {1, "pea"}), StoreError);
    save.Execute(insert, {3, "pea"});
    EXPECT_EQ(save.Query("SELECT id, seed FROM pot ORDER BY id").rows,
              (std::vector<SqlValues>{{1, "bean"}, {2, SqlValue()}, {3, "pea"}}));

    // A query read in part, or whose transaction was undone, holds no read of the file: another connection can
    // fold the whole journal into it.
    EXPECT_EQ(save.Scalar("SELECT seed FROM pot ORDER BY id").AsText(), "bean");
    EXPECT_THROW(save.RunInTransaction(WriteKind::PlayersAction,
                                       [&] {
                                           save.Execute(insert, {4, "oat"});
                                           save.Query("SELECT id FROM pot");
                                           throw StoreError("undone");
                                       }),
                 StoreError);
    SqlConnection other(folder.Path() / "kept.db");
    EXPECT_EQ(other.Query("PRAGMA wal_checkpoint(TRUNCATE)").rows.at(0).at(0), SqlValue(0));  // not busy
    EXPECT_EQ(other.Scalar("SELECT count(*) FROM pot").AsInt(), 3);
}

// A statement kept from before the layout of its table changed reads the table as it is now, its columns by their
// names.
TEST_F(SqlConnectionTest, AStatementKeptAcrossAChangeOfLayoutReadsTheNewOne) {
    SqlConnection save(folder.Path() / "layout.db");
    save.ExecuteScript("CREATE TABLE pot (id INTEGER PRIMARY KEY, seed TEXT, soil TEXT);");
    save.Execute("INSERT INTO pot VALUES (1, 'bean', 'loam')");
    const std::string all = "SELECT * FROM pot";
    const struct {
        const char* change;
        std::vector<std::string> columns;
        SqlValues row;
    } cases[] = {
        {"", {"id", "seed", "soil"}, {1, "bean", "loam"}},
        {"ALTER TABLE pot ADD COLUMN water INTEGER NOT NULL DEFAULT 3;",
         {"id", "seed", "soil", "water"},
         {1, "bean", "loam", 3}},
        {"ALTER TABLE pot DROP COLUMN seed;", {"id", "soil", "water"}, {1, "loam", 3}},
        {"DELETE FROM pot; ALTER TABLE pot DROP COLUMN soil;", {"id", "water"}, {}},
    };
    for (const auto& [change, columns, row] : cases) {
        save.ExecuteScript(change);
        const SqlResult result = save.Query(all);
        EXPECT_EQ(result.columns, columns) << change;
        EXPECT_EQ(result.rows, row.empty() ? std::vector<SqlValues>() : std::vector<SqlValues>{row}) << change;
    }
}

// Over the player's quota the system refuses a call to a file, and the database tells it only as an I/O error: each
// is judged by that call's own error, whichever of the database's ways met it, and told as a full disk.
TEST_F(SqlConnectionTest, ACallRefusedOverTheQuotaIsADiskFullWhereverTheDatabaseMetIt) {
    using Step = std::function<void(SqlConnection & save)>;
    const Step insert = [](SqlConnection& save) {
        save.RunInTransaction(WriteKind::PlayersAction, [&] { save.Execute("INSERT INTO pot VALUES ('pea')"); });
    };
    const struct {
        const char* name;
        void (support::FullDisk::*fill)();
        Step refused;
        bool heldBack = false;  // another reader holds the journal's frames back from the file
    } cases[] = {
        {"a write", &support::FullDisk::FillOverQuota, insert},
        {"a journal write", &support::FullDisk::FillJournalOverQuota, insert},
        {"a commit's sync", &support::FullDisk::FillSyncsOverQuota,
         [](SqlConnection& save) {
             save.ExecuteScript("PRAGMA synchronous = FULL;");  // the journal is synced at each commit
             save.RunInTransaction(WriteKind::PlayersAction, [&] { save.Execute("INSERT INTO pot VALUES ('oat')"); });
         }},
        {"a flush", &support::FullDisk::FillSyncsOverQuota,
         [](SqlConnection& save) { save.RunInTransaction(WriteKind::Aside, [&] { save.PutOnDisk(); }); }},
        {"a flush held back", &support::FullDisk::FillSyncsOverQuota,
         [](SqlConnection& save) { save.RunInTransaction(WriteKind::Aside, [&] { save.PutOnDisk(); }); }, true},
    };
    for (const auto& [name, fill, refused, heldBack] : cases) {
        support::FullDisk disk;
        const std::filesystem::path file = folder.Path() / fmt::format("{}.db", name);
        SqlConnection save(file);
        save.ExecuteScript("PRAGMA journal_mode = WAL; CREATE TABLE pot (seed TEXT); INSERT INTO pot VALUES ('bean');");
        save.PutOnDisk();
        std::optional<SqlConnection> reader;
        if (heldBack) {
            reader.emplace(file);
            reader->ExecuteScript("BEGIN;");
            reader->Scalar("SELECT count(*) FROM pot");
        }
        // waits in the journal
        save.RunInTransaction(WriteKind::PlayersAction, [&] { save.Execute("INSERT INTO pot VALUES ('rye')"); });

        std::vector<DiskTrouble> told;
        const base::Tracked listener;
        base::OnWriteRefused().Subscribe(&listener,
                                         [&](const base::WriteRefusal& refusal) { told.push_back(refusal.trouble); });
        (disk.*fill)();
        try {
            refused(save);
            ADD_FAILURE() << name << " was not refused";
        } catch (const StoreError& error) {
            EXPECT_EQ(error.trouble, DiskTrouble::Full) << name << ": " << error.what();
            EXPECT_TRUE(IsRefusedByAFullDisk(error)) << name;
            EXPECT_THAT(error.what(), testing::HasSubstr("quota")) << name << ": the system's reason";
        }
        base::OnWriteRefused().Unsubscribe(&listener);
        EXPECT_EQ(told, std::vector<DiskTrouble>{DiskTrouble::Full}) << name;
        disk.Free();
        if (reader) reader->ExecuteScript("COMMIT;");
        EXPECT_EQ(save.Scalar("SELECT count(*) FROM pot").AsInt(), 2) << name << ": what was kept before";
    }
}

// A refused call's error answers for that call's failure alone: a failure of another call (a lock, a sync, or one the
// database makes itself) has none of it, nor has a window opened after it, nor another thread's, whose calls are its
// own.
TEST_F(SqlConnectionTest, ARefusedCallsErrorIsThatCallsAlone) {
    support::FullDisk disk;
    const std::unique_ptr<SQLite::Database> save = OpenDatabaseFile(folder.Path() / "save.db");
    save->exec("CREATE TABLE pot (seed TEXT);");
    sqlite3_file* file = nullptr;
    ASSERT_EQ(sqlite3_file_control(save->getHandle(), "main", SQLITE_FCNTL_FILE_POINTER, &file), SQLITE_OK);
    const auto refuseAWrite = [&] {
        const char page[512] = {};
        disk.FillOverQuota();
        const int written = file->pMethods->xWrite(file, page, sizeof page, 1 << 20);
        disk.Free();
        return written;
    };

    const RefusedCalls here;
    int thereError = -1;
    std::thread([&] {
        const RefusedCalls there;
        if (refuseAWrite() == SQLITE_IOERR_WRITE) thereError = there.SystemErrorOf(SQLITE_IOERR_WRITE);
    }).join();
    EXPECT_EQ(thereError, EDQUOT) << "the thread that met it";
    EXPECT_EQ(here.SystemErrorOf(SQLITE_IOERR_WRITE), 0) << "another thread's refusal";

    ASSERT_EQ(refuseAWrite(), SQLITE_IOERR_WRITE);
    EXPECT_EQ(here.SystemErrorOf(SQLITE_IOERR_WRITE), EDQUOT);
    for (const int other : {SQLITE_IOERR, SQLITE_IOERR_LOCK, SQLITE_IOERR_FSYNC, SQLITE_IOERR_SHMLOCK})
        EXPECT_EQ(here.SystemErrorOf(other), 0) << "error " << other;
    EXPECT_EQ(RefusedCalls().SystemErrorOf(SQLITE_IOERR_WRITE), 0) << "a refusal before the window";
}

// A real disk with no room left, whichever file the database was growing: the save's, its journal or its index of
// the journal. Each refusal is a full disk's, and so is a new file's first write, and a new file that the disk has no
// room to hold at all (the database then tries to open it only to read, which finds no such file).
TEST_F(SqlConnectionTest, ARealDiskFilledUpIsToldAsFull) {
    support::SmallDisk disk(256, /*files=*/32);
    if (!disk.IsMade()) GTEST_SKIP() << support::SmallDisk::kNotMade;
    SqlConnection save(disk.Path() / "save.db");
    save.ExecuteScript("PRAGMA journal_mode = WAL; CREATE TABLE pot (seed TEXT); INSERT INTO pot VALUES ('bean');");
    disk.Fill();
    const auto refusalOf = [](const std::function<void()>& write) -> std::optional<DiskTrouble> {
        try {
            write();
        } catch (const StoreError& error) {
            return error.trouble.value_or(DiskTrouble::Failing);
        }
        return std::nullopt;
    };
    EXPECT_EQ(refusalOf([&] {
                  for (int row = 0; row < 1000; ++row) {
                      save.RunInTransaction(WriteKind::PlayersAction, [&] {
                          save.Execute("INSERT INTO pot VALUES (?)", {std::string(1000, 'x')});
                      });
                  }
              }),
              DiskTrouble::Full);
    EXPECT_EQ(refusalOf([&] { SqlConnection(disk.Path() / "new.db").ExecuteScript("CREATE TABLE pot (seed TEXT);"); }),
              DiskTrouble::Full)
        << "a new file, with no room for its first page";
    disk.FillWithFiles();
    EXPECT_EQ(refusalOf([&] { SqlConnection(disk.Path() / "another.db"); }), DiskTrouble::Full)
        << "a new file, with no room for it";
    EXPECT_EQ(save.Scalar("SELECT count(*) FROM pot WHERE seed = 'bean'").AsInt(), 1);
}

// What became of a write is told once, where it is known: by its outermost transaction, as the kind that one says it
// is, whatever its statements were and however many the disk refused. A write aside inside the player's action is the
// action's; one after a kept action is told as a write aside, and the action stays kept.
TEST_F(SqlConnectionTest, AWriteIsToldOnceAsWhatItsOutermostTransactionSaysItIs) {
    using Told = std::vector<base::WriteRefusal>;
    constexpr auto kFull = base::DiskTrouble::Full;
    const auto insert = [](SqlConnection& save, int id) { save.Execute("INSERT INTO pot VALUES (?, NULL)", {id}); };
    // Larger than the pages kept in memory: written to the journal, and refused there, before its transaction ends.
    const auto insertLarge = [](SqlConnection& save, int id) {
        save.Execute("INSERT INTO pot VALUES (?, zeroblob(1000000))", {id});
    };
    support::FullDisk* filled = nullptr;  // the case's, as it runs
    // The player's action with a write aside in it that the disk refuses and the action lets be; the disk may find room
    // again before the action commits.
    const auto tolerating = [&](bool roomAtCommit) {
        return [&, roomAtCommit](SqlConnection& save) {
            save.RunInTransaction(WriteKind::PlayersAction, [&] {
                insert(save, 1);
                try {
                    save.RunInTransaction(WriteKind::Aside, [&] { insertLarge(save, 2); });
                } catch (const StoreError&) {
                }
                if (roomAtCommit) filled->Free();
            });
        };
    };
    const struct {
        const char* name;
        void (*fill)(support::FullDisk&);
        std::function<void(SqlConnection&)> write;
        Told told;
        int kept;  // rows, of the two written
        int keptTold;
    } cases[] = {
        {"the player's action, refused",
         [](support::FullDisk& disk) { disk.Fill(); },
         [&](SqlConnection& save) {
             save.RunInTransaction(WriteKind::PlayersAction, [&] {
                 insert(save, 1);
                 insert(save, 2);
             });
         },
         {{kFull, WriteKind::PlayersAction}},
         0,
         0},
        {"a write aside inside the player's action, refused",
         [](support::FullDisk& disk) { disk.Fill(); },
         [&](SqlConnection& save) {
             save.RunInTransaction(WriteKind::PlayersAction, [&] {
                 insert(save, 1);
                 save.RunInTransaction(WriteKind::Aside, [&] { insertLarge(save, 2); });
             });
         },
         {{kFull, WriteKind::PlayersAction}},
         0,
         0},
        {"a write aside inside the player's action, refused and tolerated",
         [](support::FullDisk& disk) { disk.Fill(); },
         tolerating(false),
         {{kFull, WriteKind::PlayersAction}},
         0,
         0},
        // The refusal undid the whole transaction: the action is refused, however much room its commit finds.
        {"a write aside inside the player's action, refused and tolerated, with room again at its commit",
         [](support::FullDisk& disk) { disk.Fill(); },
         tolerating(true),
         {{kFull, WriteKind::PlayersAction}},
         0,
         0},
        {"a write aside after a kept action, refused",
         [](support::FullDisk& disk) { disk.FillAfterTheNextCommit(); },
         [&](SqlConnection& save) {
             save.RunInTransaction(WriteKind::PlayersAction, [&] { insert(save, 1); });
             save.RunInTransaction(WriteKind::Aside, [&] { insert(save, 2); });
         },
         {{kFull, WriteKind::Aside}},
         1,
         1},
        {"a paid order's crediting, refused",
         [](support::FullDisk& disk) { disk.Fill(); },
         [&](SqlConnection& save) { save.RunInTransaction(WriteKind::PaidOrder, [&] { insert(save, 1); }); },
         {{kFull, WriteKind::PaidOrder}},
         0,
         0},
        // Told as the weightiest of its levels, whichever is outermost.
        {"a paid order's crediting inside the player's action, refused",
         [](support::FullDisk& disk) { disk.Fill(); },
         [&](SqlConnection& save) {
             save.RunInTransaction(WriteKind::PlayersAction, [&] {
                 insert(save, 1);
                 save.RunInTransaction(WriteKind::PaidOrder, [&] { insert(save, 2); });
             });
         },
         {{kFull, WriteKind::PaidOrder}},
         0,
         0},
        {"the player's action inside a write aside, refused",
         [](support::FullDisk& disk) { disk.Fill(); },
         [&](SqlConnection& save) {
             save.RunInTransaction(WriteKind::Aside, [&] {
                 insert(save, 1);
                 save.RunInTransaction(WriteKind::PlayersAction, [&] { insert(save, 2); });
             });
         },
         {{kFull, WriteKind::PlayersAction}},
         0,
         0},
        {"a read on a full disk",
         [](support::FullDisk& disk) { disk.Fill(); },
         [](SqlConnection& save) { save.RunInTransaction(WriteKind::PlayersAction, [&] { save.Query("SELECT 1"); }); },
         {},
         0,
         0},
        // Nothing went to the disk, which is no write kept: a notice of the disk's stays quiet.
        {"a write that changes nothing",
         [](support::FullDisk&) {},
         [](SqlConnection& save) {
             save.RunInTransaction(WriteKind::Aside, [&] { save.Execute("DELETE FROM pot WHERE id = 9"); });
         },
         {},
         0,
         0},
        // A statement that writes by itself says nothing of what it is: a fault of the game's, told as nothing,
        // kept or refused.
        {"a write by itself", [](support::FullDisk&) {}, [&](SqlConnection& save) { insert(save, 1); }, {}, 1, 0},
        {"a write by itself, refused",
         [](support::FullDisk& disk) { disk.Fill(); },
         [&](SqlConnection& save) { insert(save, 1); },
         {},
         0,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        support::FullDisk room;
        filled = &room;
        const std::filesystem::path file = folder.Path() / "told.db";
        std::filesystem::remove(file);
        std::optional<SqlConnection> save(std::in_place, file);
        save->ExecuteScript(
            "PRAGMA journal_mode = WAL; PRAGMA cache_size = 8; CREATE TABLE pot (id INTEGER PRIMARY KEY, b BLOB);");
        Told told;
        int kept = 0;
        const base::Tracked listener;
        base::OnWriteRefused().Subscribe(&listener,
                                         [&](const base::WriteRefusal& refusal) { told.push_back(refusal); });
        base::OnWriteKept().Subscribe(&listener, [&] { ++kept; });
        c.fill(room);
        try {
            c.write(*save);
        } catch (const StoreError&) {
        }
        base::OnWriteRefused().Unsubscribe(&listener);
        base::OnWriteKept().Unsubscribe(&listener);
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(kept, c.keptTold);
        room.Free();
        save.reset();
        EXPECT_EQ(SqlConnection(file).Scalar("SELECT count(*) FROM pot").AsInt(), c.kept);
    }
}

// A write aside within the player's action belongs to it; the player's action within a write aside is a writer that
// says the wrong thing of itself, which is a fault of the game's.
TEST_F(SqlConnectionTest, ThePlayersActionWithinAWriteAsideIsAFault) {
    SqlConnection save(folder.Path() / "nested.db");
    save.ExecuteScript("CREATE TABLE pot (id INTEGER);");
    const struct {
        WriteKind outer, inner;
        int faults;
    } cases[] = {
        {WriteKind::PlayersAction, WriteKind::Aside, 0},
        {WriteKind::PaidOrder, WriteKind::PlayersAction, 0},
        {WriteKind::Aside, WriteKind::PaidOrder, 0},
        {WriteKind::Aside, WriteKind::PlayersAction, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} within {}", static_cast<int>(c.inner), static_cast<int>(c.outer)));
        int faults = 0;
        const base::Tracked listener;
        base::OnFailure().Subscribe(&listener, [&](std::string_view, std::string_view) { ++faults; });
        save.RunInTransaction(
            c.outer, [&] { save.RunInTransaction(c.inner, [&] { save.Execute("INSERT INTO pot VALUES (1)"); }); });
        base::OnFailure().Unsubscribe(&listener);
        EXPECT_EQ(faults, c.faults);
    }
}

}  // namespace
}  // namespace game
