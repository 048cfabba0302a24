/*
 * Picks a wave, an enemy and a lane from rolls that the caller supplies, so the same inputs give
 * the same choice. Separately, it passes force-spawn requests to one shared provider and turns the
 * outcome into text. The provider and its epoch live in a single global Bridge, which registering
 * changes and the other bridge calls only read.
 */
#include "battle/core/logic/difficulty/forced_elites.h"

#include "base/global.h"
#include "base/math.h"

namespace game {
namespace {

struct Bridge {
    EliteForceSpawnBridge::Provider provider;
    int epoch = 0;
};

int PickIndexWhere(int count, double roll, const std::function<bool(int)>& qualifies) {
    std::vector<int> pool;
    for (int i = 0; i < count; ++i) {
        if (qualifies(i)) pool.push_back(i);
    }
    return pool.empty() ? -1 : pool[ForcedEliteSpawnPlanner::OrdinalFromRoll(roll, std::ssize(pool))];
}

}  // namespace

int ForcedEliteSpawnPlanner::ResolveWaveIndex(int waveIndex, int waveCount) {
    return waveCount < 1 ? -1 : std::clamp(waveIndex, 0, waveCount - 1);
}

// A roll of 1 would land on count itself, hence the upper clamp; a count of 0 gives -1.
int ForcedEliteSpawnPlanner::OrdinalFromRoll(double roll, int count) {
    return std::min(std::max(base::TruncateToInt(roll * count), 0), count - 1);
}

int ForcedEliteSpawnPlanner::PickEnemyIndex(const std::vector<bool>& isObstacle, const std::vector<bool>& isRanged,
                                            double roll) {
    if (isObstacle.size() != isRanged.size()) return -1;
    const int count = std::ssize(isObstacle);
    const int melee = PickIndexWhere(count, roll, [&](int i) { return !isObstacle[i] && !isRanged[i]; });
    return melee >= 0 ? melee : PickIndexWhere(count, roll, [&](int i) { return !isObstacle[i]; });
}

int ForcedEliteSpawnPlanner::PickLane(int laneCount, const std::vector<bool>& laneBlocked, double roll) {
    if (laneCount < 1) return -1;
    // The flags count only when there is one per lane. Otherwise, or when every lane is blocked,
    // the roll covers all lanes.
    if (std::ssize(laneBlocked) == laneCount) {
        const int open = PickIndexWhere(laneCount, roll, [&](int lane) { return !laneBlocked[lane]; });
        if (open >= 0) return open;
    }
    return OrdinalFromRoll(roll, laneCount);
}

void EliteForceSpawnBridge::SetRequestProvider(Provider provider) {
    Bridge& bridge = base::Global<Bridge>();
    bridge.provider = std::move(provider);
    // Unregistering counts too, since it also comes through here.
    ++bridge.epoch;
}

int EliteForceSpawnBridge::RegistrationEpoch() {
    return base::Global<Bridge>().epoch;
}

bool EliteForceSpawnBridge::Available() {
    return base::Global<Bridge>().provider != nullptr;
}

std::string EliteForceSpawnBridge::Request(EliteAffix affix) {
    // The copy keeps the function alive even if the call itself registers another.
    const Provider provider = base::Global<Bridge>().provider;
    if (!provider) return "No gameplay session.";
    try {
        const std::string detail = provider(affix);
        return detail.empty() ? "Force-spawn requested (no detail reported)." : detail;
    } catch (const std::exception& error) {
        return std::string("Force-spawn failed: ") + error.what();
    }
}

}  // namespace game
