// Spreads one group of a wave over the lanes: at random, but perhaps converging on a few lanes or in single file, and
// never crowding one lane while another stands empty.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

namespace base {
class RandomGenerator;
}

namespace game {

struct WaveLaneConstraints {
    int ConvergenceGroupId = -1;
    int ConvergenceLaneCount = 0;  // 0: every lane
    bool FollowsPreviousTank = false;
    int AntiClumpMaxPerLane = 0;  // 0: the builder's default
    float AntiClumpWindowSeconds = 0;
};

struct LaneSpawnEntry {
    static constexpr int FreeLaneGroup = -1;

    float Time = 0;  // seconds after the group begins
    int ConvergenceGroupId = FreeLaneGroup;
    bool FollowsPreviousTank = false;
};

struct LaneResolveRequest {
    int LaneCount = 0;
    std::vector<LaneSpawnEntry> Entries;
    int DefaultConvergenceCount = 1;
    std::map<int, int> ConvergenceCountByGroup;
    int AntiClumpMaxPerLane = 0;
    float AntiClumpWindowSeconds = 0;
};

struct WaveLaneRequestBuilder {
    static constexpr int DefaultLaneCount = 5;
    static constexpr int DefaultAntiClumpMaxPerLane = 3;
    static constexpr float DefaultAntiClumpWindowSeconds = 2;

    static LaneResolveRequest Build(int enemyCount, float offsetSeconds, const WaveLaneConstraints& constraints,
                                    int laneCount = DefaultLaneCount);
};

struct LaneAssignmentResolver {
    using Lanes = std::vector<int>;

    // One lane, counted from 0, for each entry.
    static Lanes Resolve(const LaneResolveRequest& request, base::RandomGenerator& rng);

    // ---- Its steps ----
    static std::optional<int> TryFindTankLane(std::span<const LaneSpawnEntry> entries, const Lanes& result, int index);
    static Lanes ResolveEligibleLanes(const LaneSpawnEntry& entry, const LaneResolveRequest& request, int laneCount,
                                      std::map<int, Lanes>& groupLanes, base::RandomGenerator& rng);
    static int ResolveConvergenceCount(int groupId, const LaneResolveRequest& request, int laneCount);
    static Lanes RollDistinctLanes(int laneCount, int k, base::RandomGenerator& rng);
    static int PickLane(const Lanes& eligible, float time, const std::vector<std::vector<float>>& laneTimes,
                        bool guardEnabled, int cap, float window, base::RandomGenerator& rng);
    static int LaneLoad(std::span<const float> times, float time, float window);
    static Lanes AllLanes(int laneCount);
};

}  // namespace game
