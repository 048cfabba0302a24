// For tuning tools: choosing where an elite is forced into a running battle, and asking the battle for one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/core/logic/difficulty/elite_tuning.h"

namespace game {

// Rolls run from 0 to 1; -1 means that there is nothing to choose from.
struct ForcedEliteSpawnPlanner {
    static int ResolveWaveIndex(int waveIndex, int waveCount);
    static int OrdinalFromRoll(double roll, int count);
    // A melee pest if there is one, else a ranged one; never a nest.
    static int PickEnemyIndex(const std::vector<bool>& isObstacle, const std::vector<bool>& isRanged, double roll);
    static int PickLane(int laneCount, const std::vector<bool>& laneBlocked, double roll);
};

struct EliteForceSpawnBridge {
    using Provider = std::function<std::string(EliteAffix)>;

    static void SetRequestProvider(Provider provider);
    static void Unregister() { SetRequestProvider(nullptr); }
    static int RegistrationEpoch();
    static bool Available();
    static std::string Request(EliteAffix affix);  // a message for the tool's user
};

}  // namespace game
