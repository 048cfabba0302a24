/*
 * Turns a group's constraints into timed spawn entries, then gives each entry a lane. Entries are
 * handled in order, because a choice depends on the lanes and times already placed. An entry
 * either copies the lane of an earlier leader or draws from its eligible lanes, where a cap per
 * lane over a time window steers it away from busy ones. Lanes rolled for a convergence group are
 * kept for one Resolve call; between calls only the generator's state carries over.
 */
#include "battle/core/logic/difficulty/lane_assignment.h"

#include <algorithm>
#include <numeric>

#include "base/random.h"

namespace game {

using Lanes = LaneAssignmentResolver::Lanes;

LaneResolveRequest WaveLaneRequestBuilder::Build(int enemyCount, float offsetSeconds,
                                                 const WaveLaneConstraints& constraints, int laneCount) {
    int group = LaneSpawnEntry::FreeLaneGroup;
    if (constraints.ConvergenceLaneCount >= 1) {
        // The free group's id would switch convergence off again, so a group that should converge
        // but has no id of its own becomes group 0.
        group = constraints.ConvergenceGroupId == LaneSpawnEntry::FreeLaneGroup ? 0 : constraints.ConvergenceGroupId;
    }
    const int cap = constraints.AntiClumpMaxPerLane;
    const float window = constraints.AntiClumpWindowSeconds;
    LaneResolveRequest request{.LaneCount = laneCount,
                               .DefaultConvergenceCount = std::max(constraints.ConvergenceLaneCount, 1),
                               .AntiClumpMaxPerLane = cap >= 1 ? cap : DefaultAntiClumpMaxPerLane,
                               .AntiClumpWindowSeconds = window > 0 ? window : DefaultAntiClumpWindowSeconds};
    for (int i = 0; i < enemyCount; ++i) {
        // An offset of 0.5 gives times 0, 0.5, 1 and so on. The first entry never follows, so the
        // rest have a leader whose lane they can take.
        request.Entries.push_back({std::max(offsetSeconds, 0.0f) * i, group, i > 0 && constraints.FollowsPreviousTank});
    }
    return request;
}

Lanes LaneAssignmentResolver::Resolve(const LaneResolveRequest& request, base::RandomGenerator& rng) {
    const int laneCount = std::max(request.LaneCount, 1);
    const bool guard = request.AntiClumpWindowSeconds > 0 && request.AntiClumpMaxPerLane > 0;
    std::vector<std::vector<float>> laneTimes(laneCount);
    std::map<int, Lanes> groupLanes;
    Lanes result;
    for (const LaneSpawnEntry& entry : request.Entries) {
        std::optional<int> lane;
        // Result holds one lane per entry handled so far, so its size is the index of the current
        // entry. Following ignores the cap, yet the time is still recorded below and counts
        // against later picks.
        if (entry.FollowsPreviousTank) lane = TryFindTankLane(request.Entries, result, std::ssize(result));
        if (!lane) {
            lane = PickLane(ResolveEligibleLanes(entry, request, laneCount, groupLanes, rng), entry.Time, laneTimes,
                            guard, request.AntiClumpMaxPerLane, request.AntiClumpWindowSeconds, rng);
        }
        result.push_back(*lane);
        laneTimes[*lane].push_back(entry.Time);
    }
    return result;
}

std::optional<int> LaneAssignmentResolver::TryFindTankLane(std::span<const LaneSpawnEntry> entries, const Lanes& result,
                                                           int index) {
    for (int i = index - 1; i >= 0; --i) {
        // Followers are skipped until the nearest entry that chose its own lane, so a whole file
        // shares one lane.
        if (!entries[i].FollowsPreviousTank) return result.at(i);
    }
    return std::nullopt;
}

Lanes LaneAssignmentResolver::ResolveEligibleLanes(const LaneSpawnEntry& entry, const LaneResolveRequest& request,
                                                   int laneCount, std::map<int, Lanes>& groupLanes,
                                                   base::RandomGenerator& rng) {
    const int group = entry.ConvergenceGroupId;
    if (group == LaneSpawnEntry::FreeLaneGroup) return AllLanes(laneCount);
    // The reference writes the roll back into the map, so later entries of the group reuse it.
    // Empty can only mean not rolled yet, as the count is at least 1.
    Lanes& lanes = groupLanes[group];
    if (lanes.empty()) lanes = RollDistinctLanes(laneCount, ResolveConvergenceCount(group, request, laneCount), rng);
    return lanes;
}

int LaneAssignmentResolver::ResolveConvergenceCount(int groupId, const LaneResolveRequest& request, int laneCount) {
    const auto own = request.ConvergenceCountByGroup.find(groupId);
    const int count = own != request.ConvergenceCountByGroup.end() ? own->second : request.DefaultConvergenceCount;
    return std::max(std::min(count, laneCount), 1);
}

Lanes LaneAssignmentResolver::RollDistinctLanes(int laneCount, int k, base::RandomGenerator& rng) {
    Lanes lanes = AllLanes(laneCount);
    k = std::clamp<int>(k, 0, std::ssize(lanes));
    // A partial shuffle: each step fixes one position and draws from those not yet fixed, so no
    // lane repeats. With five lanes and k = 2, draws of 3 and 3 give lanes 3 and 0.
    for (int i = 0; i < k; ++i) std::swap(lanes[i], lanes[rng.Int(i, laneCount)]);
    lanes.resize(k);
    return lanes;
}

int LaneAssignmentResolver::PickLane(const Lanes& eligible, float time,
                                     const std::vector<std::vector<float>>& laneTimes, bool guardEnabled, int cap,
                                     float window, base::RandomGenerator& rng) {
    const auto loadOf = [&](int lane) { return LaneLoad(laneTimes.at(lane), time, window); };
    const int candidate = rng.Pick(eligible);
    if (!guardEnabled || loadOf(candidate) < cap) return candidate;
    // The least loaded eligible lane wins, and the lowest number breaks a tie. When all are full
    // the cap is exceeded rather than the spawn dropped.
    return std::ranges::min(eligible, {}, [&](int lane) { return std::pair(loadOf(lane), lane); });
}

int LaneAssignmentResolver::LaneLoad(std::span<const float> times, float time, float window) {
    // Only the lower edge is tested, and it is inclusive: at time 3 with a window of 2, a spawn at
    // 1 still counts.
    return std::ranges::count_if(times, [=](float placed) { return placed >= time - window; });
}

Lanes LaneAssignmentResolver::AllLanes(int laneCount) {
    Lanes lanes(std::max(laneCount, 0));
    std::iota(lanes.begin(), lanes.end(), 0);
    return lanes;
}

}  // namespace game
