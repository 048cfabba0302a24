// Makes the open save refuse its writes one at a time, to show that an action is saved whole or not at all.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <SQLiteCpp/Database.h>
#include <functional>
#include <string>
#include <utility>

#include "store/sql/sql_connection.h"
#include "store/user/snapshot_store.h"

namespace game {

// While it lives, makes the open store refuse one statement that writes or commits.
class FailingWrite {
public:
    explicit FailingWrite(int writesBefore) : _writesLeft(writesBefore) {
        sqlite3_set_authorizer(Handle(), Judge, this);
        sqlite3_trace_v2(Handle(), SQLITE_TRACE_STMT, JudgeAgain, this);
    }
    ~FailingWrite() {
        sqlite3_trace_v2(Handle(), 0, nullptr, nullptr);
        sqlite3_set_authorizer(Handle(), nullptr, nullptr);
    }

    bool Happened() const { return _writesLeft < 0; }

private:
    static sqlite3* Handle() { return SnapshotStore::RequireOpen().Database().getHandle(); }

    // A statement is judged as it is compiled, and the save keeps its statements compiled. Setting the judge again as
    // one starts has every statement compiled, and judged, again before it next runs, so that each of its runs counts.
    static int JudgeAgain(unsigned, void* self, void* statement, void*) {
        sqlite3_set_authorizer(sqlite3_db_handle(static_cast<sqlite3_stmt*>(statement)), Judge, self);
        return 0;
    }

    static int Judge(void* self, int action, const char* subject, const char*, const char*, const char*) {
        auto& failure = *static_cast<FailingWrite*>(self);
        if (action == SQLITE_READ) return SQLITE_OK;
        // An update is judged once for each of its columns.
        const bool isNextColumn =
            std::exchange(failure._lastAction, action) == SQLITE_UPDATE && action == SQLITE_UPDATE;
        const bool writes = action == SQLITE_INSERT || action == SQLITE_UPDATE || action == SQLITE_DELETE ||
                            (action == SQLITE_SAVEPOINT && subject == std::string_view("RELEASE"));
        return writes && !isNextColumn && failure._writesLeft-- == 0 ? SQLITE_DENY : SQLITE_OK;
    }

    int _writesLeft;
    int _lastAction = 0;
};

struct FailEachWrite {
    std::function<void()> startOver;  // back to the same save
    std::function<bool()> act;        // false, or a StoreError, when it reports that it saved nothing
    std::function<std::string()> state;
};

// Runs the action whole, then again with each of its writes refused in turn. Each attempt must leave the state as it
// was before or as the whole action leaves it, and say which; what stands must have raised the revision that gets it
// pushed. Answers how many attempts were undone.
inline int FailEachWriteInTurn(const FailEachWrite& run) {
    const auto revision = [] { return SnapshotStore::LoadSnapshotMeta().LocalRev; };
    run.startOver();
    const std::string none = run.state();
    const std::int64_t revisionBefore = revision();
    EXPECT_TRUE(run.act());
    const std::string all = run.state();
    EXPECT_NE(all, none);
    EXPECT_GT(revision(), revisionBefore);

    run.startOver();
    int undone = 0;
    for (int write = 0;; ++write) {
        bool stood = false;
        {
            const FailingWrite failure(write);
            try {
                stood = run.act();
            } catch (const StoreError&) {
            }
            if (!failure.Happened()) break;
        }
        EXPECT_EQ(run.state(), stood ? all : none) << "write " << write;
        if (stood) EXPECT_GT(revision(), revisionBefore) << "write " << write;
        if (::testing::Test::HasFailure()) break;
        if (stood) {
            run.startOver();
        } else {
            ++undone;
        }
    }
    return undone;
}

}  // namespace game
