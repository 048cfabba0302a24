/*
 * Pure rules without state that turn the flags and the clock of one run into its next step. Decide
 * is asked first, and its answer goes to ResolveCompletionReason with the same flags to name the
 * ending. Both times are cleaned before they are compared, so a NaN clock or an infinite duration
 * cannot keep a run waiting forever.
 */
#include "boot/cinematics/logic/cinematic_playback_policy.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game::CinematicPlaybackPolicy {

CinematicPlaybackDecision Decide(bool isPrepared, float elapsedUnscaledSeconds, float expectedDurationSeconds,
                                 const CinematicProgress& run) {
    using enum CinematicPlaybackDecision;
    if (run.hasErrored) return AbortAndComplete;
    if (run.hasReachedEnd || run.skipRequested) return run.hasStartedPlayback ? CompleteNormally : AbortAndComplete;
    const float elapsed = SanitizeElapsed(elapsedUnscaledSeconds);
    if (run.hasStartedPlayback) {
        // For a film expected to last 30 s the cap is 45 s, and the time spent preparing counts
        // towards it.
        return elapsed >= AbsoluteCapSeconds(expectedDurationSeconds) ? CompleteNormally : KeepWaiting;
    }
    // Tested before isPrepared, so a film that becomes ready only at 8 s is still aborted.
    if (elapsed >= PrepareTimeoutSeconds) return AbortAndComplete;
    return isPrepared ? StartPlayback : KeepWaiting;
}

CinematicCompletionReason ResolveCompletionReason(CinematicPlaybackDecision decision, const CinematicProgress& run) {
    using enum CinematicCompletionReason;
    if (!IsTerminal(decision)) return NotFinished;
    if (run.hasErrored) return Failed;
    if (run.hasReachedEnd) return run.hasStartedPlayback ? WatchedToEnd : Failed;
    if (run.skipRequested) return Skipped;
    return run.hasStartedPlayback ? Stalled : Failed;
}

bool IsTerminal(CinematicPlaybackDecision decision) {
    using enum CinematicPlaybackDecision;
    return decision == AbortAndComplete || decision == CompleteNormally;
}

float AbsoluteCapSeconds(float expected) {
    return SanitizeDuration(expected) + AbsolutePlaybackSlackSeconds;
}

float HardDeadlineSeconds(float expected) {
    return std::max(AbsoluteCapSeconds(expected), PrepareTimeoutSeconds);
}

float SanitizeDuration(float expected) {
    return std::isfinite(expected) && expected > 0 ? expected : FallbackExpectedDurationSeconds;
}

float SanitizeElapsed(float elapsed) {
    // NaN becomes the largest float, which reaches every limit and so ends the wait.
    return std::isnan(elapsed) ? std::numeric_limits<float>::max() : std::max(elapsed, 0.0f);
}

}  // namespace game::CinematicPlaybackPolicy
