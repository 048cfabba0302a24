/*
 * Keeps a single start time and ad mark in a global that lasts until the next MarkStart or Clear.
 * MarkStart replaces both at once, so the ad has to be marked after it.
 */
#include "offline/logic/reward_portal_play_session.h"

#include "base/global.h"
#include "base/math.h"

namespace game::RewardPortalPlaySession {
namespace {

struct Play {
    std::optional<base::DateTime> startedAt;
    bool adWatched = false;
};

Play& Current() {
    return base::Global<Play>();
}

}  // namespace

void MarkStart() {
    Current() = {base::UtcNow()};
}

void MarkStartRewardAdWatched() {
    Current().adWatched = true;
}

void Clear() {
    Current() = {};
}

std::optional<base::DateTime> StartedAtUtc() {
    return Current().startedAt;
}

bool StartRewardAdWatched() {
    return Current().adWatched;
}

int ElapsedSeconds() {
    return StartedAtUtc() ? ComputeElapsedSeconds(*StartedAtUtc(), base::UtcNow()) : 0;
}

int ComputeElapsedSeconds(base::DateTime startUtc, base::DateTime nowUtc) {
    // A play of 59.9 seconds counts as 59, and a clock that was set back gives 0.
    return std::max(base::TruncateToInt(base::SecondsBetween(startUtc, nowUtc)), 0);
}

}  // namespace game::RewardPortalPlaySession
