// The pests that a level starts with, and the regrowth of its nests: once all are gone they come back, one a minute,
// on free cells of the far half of the garden.
#pragma once

#include <map>
#include <memory>

#include "battle/core/map/grid_cell.h"

namespace game {

class BrekGamePlayManager;
enum class EnemyTypeAnimationEspecial;
struct BrekEnemy;

class NestGrowth {
public:
    static constexpr float kRegrowSeconds = 60;  // game time

    explicit NestGrowth(BrekGamePlayManager& battle) : _battle(battle) {}

    void PlacePresets();
    int CountPlaced(EnemyTypeAnimationEspecial kind) const;  // presets and regrown nests

    void Advance(float seconds);
    void CountDown(float seconds);  // whether or not a nest is missing
    bool GrowOnRandomCell();
    bool GrowOn(GridCell cell);
    bool HasLiveNestOn(GridCell cell) const;

private:
    std::shared_ptr<BrekEnemy> PickPresetNest() const;
    void Record(const BrekEnemy& enemy, GridCell cell);

    BrekGamePlayManager& _battle;
    std::map<EnemyTypeAnimationEspecial, int> _placed;
    int _presetNests = 0;
    bool _isRegrowing = false;
    float _secondsToNext = kRegrowSeconds;
};

}  // namespace game
