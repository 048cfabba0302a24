// A data folder of its own and a calendar that stands still, with no game around them.
#pragma once

#include <gtest/gtest.h>

#include "base/calendar.h"
#include "base/global.h"
#include "base/log.h"
#include "platform/device.h"
#include "play/temporary_folder.h"
#include "store/user/snapshot_store.h"

namespace game {

class StoreTest : public testing::Test {
protected:
    StoreTest() {
        base::SetConsoleLogEnabled(false);
        base::SetCalendarClock([this] { return base::FromUnixMs(now); });
        platform::Device().dataFolder = folder.Path();
    }
    ~StoreTest() override { base::ResetGlobals(); }

    static std::int64_t Revision() { return SnapshotStore::LoadSnapshotMeta().LocalRev; }
    static UserPropertyLocal Property() { return SnapshotStore::ReadSingleton<UserPropertyLocal>().value(); }
    // A new save with none of its new garden's rows and nothing to push, for the tests of the store's own workings.
    static void OpenWithoutAGarden(const std::string& dbName) {
        SnapshotStore::OpenForUser(dbName);
        SnapshotStore::RunInTransaction(WriteKind::Aside, [] {
            SnapshotStore::RequireOpen().ExecuteScript(
                "DELETE FROM user_property_local; DELETE FROM user_info_local; DELETE FROM "
                "user_level_progression_local;"
                "DELETE FROM user_tower_local; DELETE FROM user_alchemy_pot_local; UPDATE snapshot_meta SET local_rev "
                "= 0;");
        });
    }

    play::TemporaryFolder folder;
    std::int64_t now = 1'781'092'800'000;
};

}  // namespace game
