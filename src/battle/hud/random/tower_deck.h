// The towers that the random-tower mode draws from: groups by role, each with its weight, holding what the player
// owns. A drawn tower leaves its group until the group has run out, so that all of them come round.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/units/enemy_wave_list.h"
#include "core/units/tower_kind.h"

namespace game {

class TowerDeck {
public:
    using CountInBar = std::function<int(const std::string& towerCode)>;

    explicit TowerDeck(const BrekEnemyWaveList& level);

    // At the player's level and skills. Null when this draw gives nothing.
    std::shared_ptr<BrekTower> Draw(const CountInBar& countInBar, int attempt = 0);
    void Refill() { _groups = _fullGroups; }

private:
    struct Group {
        int weight = 0;
        std::vector<std::shared_ptr<BrekTower>> towers;
    };

    void Discard(size_t group, int index);
    bool IsMaxConsumeTower(TowerKind kind);
    bool IsWithinLimits(const std::string& towerCode, const CountInBar& countInBar);

    std::vector<Group> _fullGroups;
    std::vector<Group> _groups;
    int _maxOfOneTower = 0;
    std::map<TowerKind, int> _towerUIRandomInit;  // how often each was drawn
    std::string _cacheTowerCodeRandom;            // the last granted
    int _countMaxOneTowerCanRandom = 0;           // and how often again in a row
};

}  // namespace game
