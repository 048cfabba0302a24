// The clock of the mini-game play in progress, for the event that reports its reward.
#pragma once

#include <optional>

#include "base/calendar.h"

namespace game::RewardPortalPlaySession {

void MarkStart();  // also forgets the ad of the play before
void MarkStartRewardAdWatched();
void Clear();

std::optional<base::DateTime> StartedAtUtc();
bool StartRewardAdWatched();
int ElapsedSeconds();                                                       // 0 without a start
int ComputeElapsedSeconds(base::DateTime startUtc, base::DateTime nowUtc);  // whole seconds, never negative

}  // namespace game::RewardPortalPlaySession
