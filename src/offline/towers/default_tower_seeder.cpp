#include "offline/towers/default_tower_seeder.h"

#include <algorithm>

#include "base/log.h"
#include "store/logic/tower_catalog.h"
#include "store/user/snapshot_store.h"

namespace game::DefaultTowerSeeder {
namespace {

struct StartingTower {
    std::string_view code;
    const char* status = TowerRowStatus::Unblocked;
    int level = 1;
};

constexpr StartingTower Defaults[] = {
    {TowerCatalog::PredatorPlantCode, TowerRowStatus::Owning, 0},
    {"TOWER_CATERPILLAR", TowerRowStatus::Owning},
    {"TOWER_MATABELE_ANT_NURSE", TowerRowStatus::Rented},
    {"TOWER_CRICKET_SINGER"},
    {"TOWER_SPIDER_WEAVER"},
    {"TOWER_BEE_NURSE"},
    {"TOWER_BEETLE_TRUMPETER"},
    {"TOWER_STINKBUG_CHEMIST"},
    {"TOWER_LADYBUG_DOCTOR"},
    {"TOWER_CICADAS_DRUMMER"},
    {"TOWER_HAIRY_CATERPILLAR"},
    {"TOWER_DRAGONFLY_PRIEST"},
    {"TOWER_MANTIS_DANCER"},
    {"TOWER_MOTH_ALCHEMIST"},
};

void Write(const StartingTower& tower) {
    const std::string code(tower.code);
    SnapshotStore::MutateTower(WriteKind::Aside, code, [&](UserTowerLocal& row) {
        row = {.TowerCode = code,
               .Type = TowerCatalog::GetType(code),
               .CurrentLevel = tower.level,
               .Status = tower.status};
    });
}

void WriteAll() {
    // The game's own seeding, which the player never asked for.
    SnapshotStore::RunInTransaction(WriteKind::Aside, [] { std::ranges::for_each(Defaults, Write); });
}

}  // namespace

void SeedIfEmpty() {
    if (!SnapshotStore::IsOpen() || !SnapshotStore::ReadAll<UserTowerLocal>().empty()) return;
    WriteAll();
    base::Log(
        "[DefaultTowerSeeder] Seeded {} default towers into empty user_tower_local "
        "(mirror of up_User_Tower_AddTowerInit_V2 v3).",
        std::size(Defaults));
}

void ResetAll() {
    if (!SnapshotStore::IsOpen()) return;
    WriteAll();
    base::Log("[DefaultTowerSeeder] ResetAll: {} tower rows forced back to seed defaults.", std::size(Defaults));
}

bool ResetOne(std::string_view code) {
    if (!SnapshotStore::IsOpen() || code.empty()) return false;
    const auto* tower = std::ranges::find(Defaults, code, &StartingTower::code);
    if (tower == std::end(Defaults)) {
        base::LogWarning("[DefaultTowerSeeder] ResetOne({}) — not a seeded default tower; no-op.", code);
        return false;
    }
    Write(*tower);
    base::Log("[DefaultTowerSeeder] ResetOne({}) -> lvl={} status={}, skill-tree + booster cleared.", code,
              tower->level, tower->status);
    return true;
}

}  // namespace game::DefaultTowerSeeder
