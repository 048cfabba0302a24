/*
 * Places the level's preset enemies, then grows nests back once they have all been eaten or
 * killed. Advance drives the regrowth: it compares the live obstacles with the preset number of
 * nests, and counts down to each new nest. Presets and regrown nests both pass through Record, so
 * the totals and the grid's covered cells stay in step.
 */
#include "battle/core/map/nest_growth.h"

#include "base/random.h"
#include "battle/core/game_play_manager.h"
#include "battle/core/wave_manager.h"
#include "battle/enemies/enemy_controller.h"
#include "core/units/enemy_wave_list.h"

namespace game {
namespace {

constexpr int kFirstRegrowthColumn = 4;

}  // namespace

void NestGrowth::PlacePresets() {
    _placed.clear();
    int nests = 0;
    for (const BrekEnemyLevelSetting& preset : _battle.EnemyWaveList()->enemyFromSettings) {
        if (!preset.enemy) continue;
        _battle.WaveManager()->SpawnEnemy(preset.enemy, preset.position, false, false);
        Record(*preset.enemy, GridCell::Of(preset.position));
        // All presets are recorded, but only nests raise the number that regrowth aims for. With
        // none, Advance does nothing.
        if (NestKindOf(preset.enemy->type)) ++nests;
    }
    _presetNests = nests;
}

int NestGrowth::CountPlaced(EnemyTypeAnimationEspecial kind) const {
    const auto count = _placed.find(kind);
    return count == _placed.end() ? 0 : count->second;
}

void NestGrowth::Advance(float seconds) {
    if (!_battle.WaveManager() || _presetNests < 1) return;
    const int live = _battle.WaveManager()->ActiveObstacleCount();
    // With 3 preset nests, regrowth starts at 0 live and goes on through 1 and 2 until 3 stand. If
    // one is then lost, 2 live leaves the flag off until all are gone.
    if (live < 1) _isRegrowing = true;
    if (live >= _presetNests) _isRegrowing = false;
    if (_isRegrowing) CountDown(seconds);
}

void NestGrowth::CountDown(float seconds) {
    _secondsToNext -= seconds;
    // The timer restarts only after a nest has grown. If no cell is free or the spawn fails, the
    // next countdown step tries again at once.
    if (_secondsToNext <= 0 && GrowOnRandomCell()) _secondsToNext = kRegrowSeconds;
}

bool NestGrowth::GrowOnRandomCell() {
    std::vector<GridCell> free;
    for (int x = kFirstRegrowthColumn; x <= BattleGrid::kLastTowerColumn; ++x) {
        for (int y = 0; y < _battle.MaxHeight(); ++y) {
            // In a blocked lane not even its eater could reach it.
            if (_battle.Grid().IsInBlockedLane({x, y})) continue;
            // Live nests are looked up among the wave manager's obstacles, not in the grid's own
            // nest records.
            if (!_battle.CheckDuplicatePosition(x, y) && !HasLiveNestOn({x, y})) free.push_back({x, y});
        }
    }
    return !free.empty() && GrowOn(base::Random().Pick(free));
}

bool NestGrowth::GrowOn(GridCell cell) {
    const std::shared_ptr<BrekEnemy> nest = PickPresetNest();
    // Recorded only after a successful spawn, so a failed one neither hides the cell nor raises
    // the total.
    if (!nest || !_battle.WaveManager()->SpawnEnemy(nest, cell.Center(), true, false)) return false;
    Record(*nest, cell);
    return true;
}

bool NestGrowth::HasLiveNestOn(GridCell cell) const {
    return std::ranges::any_of(_battle.WaveManager()->EnemiesObstacles(), [cell](const auto& nest) {
        return nest && GridCell::Of(nest->GetNode()->Position()) == cell;
    });
}

// Each preset entry is one ticket: a nest listed twice among three entries is picked two times in
// three.
std::shared_ptr<BrekEnemy> NestGrowth::PickPresetNest() const {
    std::vector<std::shared_ptr<BrekEnemy>> nests;
    for (const BrekEnemyLevelSetting& preset : _battle.EnemyWaveList()->enemyFromSettings) {
        if (preset.enemy && NestKindOf(preset.enemy->type)) nests.push_back(preset.enemy);
    }
    return nests.empty() ? nullptr : base::Random().Pick(nests);
}

void NestGrowth::Record(const BrekEnemy& enemy, GridCell cell) {
    ++_placed[enemy.type];
    _battle.Grid().CoverWithEnemy(cell, enemy.type);
}

}  // namespace game
