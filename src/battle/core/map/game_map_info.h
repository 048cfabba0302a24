// How well each lane is defended. A weak lane makes the top bar remind the player of the power-ups.
#pragma once

#include <array>

#include "core/singleton.h"

namespace game {

class BrekGameMapInfo : public RunLongManager<BrekGameMapInfo> {
public:
    static constexpr int kLanes = 5;

    Event<> OnRemindUsePowerUp;

    void OnCreate() override { RegisterInScene(); }

    // A lane outside the map is ignored, and holds nothing.
    void AddTowerToLane(int laneIndex);
    void RemoveTowerFromLane(int laneIndex);
    int GetTowerInLane(int laneIndex) const;
    void AddPredator(int laneIndex);
    void LostPredator(int laneIndex);
    int GetPredatorInLane(int laneIndex) const;  // 1 or 0
    int GetCountLostPredator() const { return _countLostPredator; }

private:
    std::array<int, kLanes> _towerInLanes{};
    std::array<int, kLanes> _predatorInLanes{1, 1, 1, 1, 1};
    int _countLostPredator = 0;
};

}  // namespace game
