// When a cinematic starts and when it is given up. One must never hang the game: a black frame is acceptable, a stuck
// screen is not. Times are real seconds since it was asked for.
#pragma once

#include "base/named_enum.h"

namespace game {

NAMED_ENUM(CinematicPlaybackDecision, KeepWaiting, StartPlayback, AbortAndComplete, CompleteNormally);
NAMED_ENUM(CinematicCompletionReason, NotFinished, WatchedToEnd, Skipped, Failed, Stalled, Interrupted);

// What has happened to one run so far.
struct CinematicProgress {
    bool hasErrored = false;
    bool skipRequested = false;
    bool hasReachedEnd = false;
    bool hasStartedPlayback = false;
};

namespace CinematicPlaybackPolicy {

inline constexpr float PrepareTimeoutSeconds = 8;
inline constexpr float AbsolutePlaybackSlackSeconds = 15;
inline constexpr float FallbackExpectedDurationSeconds = 120;

CinematicPlaybackDecision Decide(bool isPrepared, float elapsedUnscaledSeconds, float expectedDurationSeconds,
                                 const CinematicProgress& run);
CinematicCompletionReason ResolveCompletionReason(CinematicPlaybackDecision decision, const CinematicProgress& run);
bool IsTerminal(CinematicPlaybackDecision decision);

float AbsoluteCapSeconds(float expected);
float HardDeadlineSeconds(float expected);
float SanitizeDuration(float expected);
float SanitizeElapsed(float elapsed);

}  // namespace CinematicPlaybackPolicy
}  // namespace game
