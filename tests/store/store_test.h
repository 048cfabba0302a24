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

    play::TemporaryFolder folder;
    std::int64_t now = 1'781'092'800'000;
};

}  // namespace game
