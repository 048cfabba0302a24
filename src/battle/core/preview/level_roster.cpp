/*
 * Turns a level's waves and preset pests into three lists without repeats inside the waves' or the
 * obstacles' kinds. Pests are the same kind when their enemyCode matches. The class order in `all`
 * is built before byFrequency is sorted, so within a class the kinds keep their order of first
 * appearance.
 */
#include "battle/core/preview/level_roster.h"

#include "battle/core/session/level_played.h"
#include "core/player/data_manager.h"
#include "core/player/enemy_data.h"
#include "core/units/enemy_wave_list.h"

namespace game {
namespace {

using Kinds = LevelRoster::Kinds;

int CountOf(const Kinds& enemies, const BrekEnemy& kind) {
    return static_cast<int>(std::ranges::count(enemies, kind.enemyCode, &BrekEnemy::enemyCode));
}

// Keeps the first of each code, in the order met.
Kinds Distinct(const Kinds& enemies) {
    Kinds kinds;
    for (const auto& enemy : enemies) {
        if (CountOf(kinds, *enemy) == 0) kinds.push_back(enemy);
    }
    return kinds;
}

void AppendClass(Kinds& to, const Kinds& kinds, std::initializer_list<std::string_view> enemyTypes) {
    for (const auto& kind : kinds) {
        // A kind with no record, or of a type not asked for, is left out.
        const auto record = BrekDataManager::Instance()->GetEnemyData()->GetEnemyByCode(kind->enemyCode);
        if (record && std::ranges::count(enemyTypes, record->enemyType) > 0) to.push_back(kind);
    }
}

}  // namespace

LevelRoster LevelRoster::Of(const BrekEnemyWaveList& level) {
    const Kinds everyPest = WaveEnemiesOf(level);
    LevelRoster roster{.obstacles = Distinct(PresetEnemiesOf(level)), .byFrequency = Distinct(everyPest)};
    if (!level.IsBossWave()) {
        AppendClass(roster.all, roster.byFrequency, {"RANGE"});
        AppendClass(roster.all, roster.byFrequency, {"MELLE", "SPEED_SPECIAL"});
        AppendClass(roster.all, roster.byFrequency, {"TANK"});
        roster.all.insert(roster.all.end(), roster.obstacles.begin(), roster.obstacles.end());
    }
    // Counts come from the full list, as byFrequency holds each kind once. Waves of A, B, B, C
    // give B, A, C: the stable sort keeps ties in order.
    std::ranges::stable_sort(roster.byFrequency, std::greater(), [&](auto& kind) { return CountOf(everyPest, *kind); });
    return roster;
}

}  // namespace game
