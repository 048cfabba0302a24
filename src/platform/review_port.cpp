/*
 * Answers both steps of the rating flow with a refusal, through a zero-delay timer call rather
 * than inside the request itself.
 */
#include "platform/review_port.h"

#include "engine/time/timer.h"

namespace platform {

void NoStoreReview::RequestFlow(std::function<void(std::optional<ReviewInfo>)> answer) {
    engine::DelayedCall(base::Owner::WholeRun(), 0, [answer] { answer(std::nullopt); });
}

void NoStoreReview::LaunchFlow(const ReviewInfo&, std::function<void(bool)> answer) {
    engine::DelayedCall(base::Owner::WholeRun(), 0, [answer] { answer(false); });
}

}  // namespace platform
