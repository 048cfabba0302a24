// For a test that stands in for what the player did: counts it towards the missions as that action would, inside a
// transaction of the save of its own.
#pragma once

#include <string_view>

#include "offline/missions/mission_service.h"
#include "store/user/snapshot_store.h"

namespace support {

inline void CountAction(std::string_view actionCode, int amount = 1) {
    game::SnapshotStore::RunInTransaction(game::WriteKind::PlayersAction, [&](const game::SaveTransaction& action) {
        game::MissionService::IncrementCounter(action, actionCode, amount);
    });
}

}  // namespace support
