/*
 * Puts the rows of the starting towers back to the values that NewGarden lists. ResetAll rewrites
 * the whole list in one transaction, while ResetOne looks up one code in the same list and
 * rewrites that row alone. Both go through Write.
 */
#include "offline/towers/default_tower_seeder.h"

#include <algorithm>

#include "base/log.h"
#include "store/logic/tower_catalog.h"
#include "store/user/new_garden.h"
#include "store/user/snapshot_store.h"

namespace game::DefaultTowerSeeder {
namespace {

using NewGarden::StartingTower;

void Write(const StartingTower& tower) {
    const std::string code(tower.code);
    // Nothing in the game resets a tower by itself: a reset is only ever asked for, so it is told as an action.
    SnapshotStore::MutateTower(WriteKind::PlayersAction, code, [&](UserTowerLocal& row) {
        // The whole row is assigned, so a field not named here falls back to its default. That is
        // what clears skill levels and boosts, and it will also reset a field added to the record
        // later.
        row = {.TowerCode = code,
               .Type = TowerCatalog::GetType(code),
               .CurrentLevel = tower.level,
               .Status = tower.status};
    });
}

void WriteAll() {
    // One transaction around the list, so a failure part way does not leave some towers reset and
    // others not.
    SnapshotStore::RunInTransaction(WriteKind::PlayersAction,
                                    [] { std::ranges::for_each(NewGarden::StartingTowers(), Write); });
}

}  // namespace

void ResetAll() {
    if (!SnapshotStore::IsOpen()) return;
    WriteAll();
    base::Log("[DefaultTowerSeeder] ResetAll: {} tower rows forced back to seed defaults.",
              NewGarden::StartingTowers().size());
}

bool ResetOne(std::string_view code) {
    if (!SnapshotStore::IsOpen() || code.empty()) return false;
    const auto towers = NewGarden::StartingTowers();
    // The code is compared as given, with no change of letter case.
    const auto tower = std::ranges::find(towers, code, &StartingTower::code);
    if (tower == towers.end()) {
        base::LogWarning("[DefaultTowerSeeder] ResetOne({}) — not a seeded default tower; no-op.", code);
        return false;
    }
    Write(*tower);
    base::Log("[DefaultTowerSeeder] ResetOne({}) -> lvl={} status={}, skill-tree + booster cleared.", code,
              tower->level, tower->status);
    return true;
}

}  // namespace game::DefaultTowerSeeder
