// A tower's health, attack and defence, each with room for what a level or a boost adds (template StatTile).
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace game {

class BrekTower;
class TowerData;

class TowerStatRows : public engine::Component {
public:
    FIELDS(_values, _gains);

    void Show(const BrekTower& tower);  // without gains, but for those in flight
    void ShowLevelGains(const BrekTower& tower);
    // With a record, only for the stats that its boost covers.
    void ShowBoostGains(const BrekTower& tower, const TowerData* record = nullptr);

    void FlyGains(float delaySeconds);  // into their stats
    // From what is shown to the tower's present stats. `done` runs even when the rows are given something else to show.
    void CountUp(const BrekTower& tower, float seconds, Action done);

    void OnCreate() override;

private:
    void ResetGains();

    std::array<Ref<engine::Label>, 3> _values;
    std::array<Ref<engine::Label>, 3> _gains;
    std::array<int, 3> _shown{};
    Vec2 _gainRest{};
    float _gainWidth = 0;
};

}  // namespace game
