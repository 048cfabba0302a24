#include "store/user/save_copy_worker.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <semaphore>
#include <thread>

namespace game {
namespace {

// Most of a second of the database's own work when nothing breaks it off.
constexpr char kLongStatement[] =
    "WITH RECURSIVE counted(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM counted WHERE n < 2000000) "
    "SELECT count(*) FROM counted;";

// A stop that comes while none of the watched connection's statements runs (the copy is opening its save, or between
// two statements) breaks off the next statement as it starts: a wipe that waits for the copy never waits for a whole
// check of the save.
TEST(SaveCopyWorkerTest, AStopAskedWhileNoStatementRunsBreaksOffTheNextOne) {
    for (const bool watchedFirst : {false, true}) {
        SCOPED_TRACE(watchedFirst ? "between two statements" : "before the connection is watched");
        std::binary_semaphore begun{0};
        int ended = SQLITE_OK;
        SaveCopyWorker worker;
        worker.Ask("guest_save.db", [&](CopyStop& stop) {
            sqlite3* database = nullptr;
            sqlite3_open(":memory:", &database);
            if (watchedFirst) {
                stop.Watch(database);
                sqlite3_exec(database, "SELECT 1;", nullptr, nullptr, nullptr);
            }
            begun.release();
            while (!stop.Asked()) std::this_thread::yield();
            if (!watchedFirst) stop.Watch(database);
            ended = sqlite3_exec(database, kLongStatement, nullptr, nullptr, nullptr);
            stop.Watch(nullptr);
            sqlite3_close(database);
            return CopyOutcome{.end = CopyEnd::Stopped};
        });
        begun.acquire();
        worker.Cancel("guest_save.db");
        EXPECT_EQ(ended, SQLITE_INTERRUPT);
    }
}

}  // namespace
}  // namespace game
