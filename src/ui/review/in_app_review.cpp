/*
 * Runs the store's rating dialog in two awaited steps, a request that fetches the review info and
 * a launch that uses it up. ShowInAppReview goes through PromptIfDue, which tests only the saved
 * date; the level count and the score are for callers to test first. RateUs goes through
 * PromptNow, which neither reads nor moves that date and reports the outcome through its
 * callbacks. The date and the count are kept in saved values under the class's keys.
 */
#include "ui/review/in_app_review.h"

#include "base/log.h"
#include "base/wait_clock.h"
#include "core/saved_values.h"
#include "platform/ports.h"
#include "platform/review_port.h"

namespace game {
namespace {

// What the wall clock shows by the wait clock: the days between prompts count the time that passes while the game
// runs, not the clock's being set.
base::DateTime WaitLocalNow() {
    // The zone offset is added so that the result compares directly with the saved stamps, which
    // are in local time too.
    return base::FromUnixMs(base::WaitNowMs()) + base::LocalTimeZone().offset;
}

// Yields a date only for a stamp of exactly 14 digits, so an empty or damaged value counts as
// none. The pieces are put together by position: a stamp that ends in 093000 gives a time of
// T09:30:00.
std::optional<base::DateTime> ParseStamp(const std::string& stamp) {
    const auto isDigit = [](char letter) { return letter >= '0' && letter <= '9'; };
    if (stamp.size() != std::strlen(BrekInAppReview::DATETIME_FORMAT) || !std::ranges::all_of(stamp, isDigit))
        return {};
    return base::ParseTime(fmt::format("{}-{}-{}T{}:{}:{}", stamp.substr(0, 4), stamp.substr(4, 2), stamp.substr(6, 2),
                                       stamp.substr(8, 2), stamp.substr(10, 2), stamp.substr(12, 2)));
}

}  // namespace

BrekInAppReview* BrekInAppReview::Instance() {
    return &base::Global<BrekInAppReview>();
}

// The count goes back to zero whether or not the prompt turned out to be due.
void BrekInAppReview::ShowInAppReview(bool clearConditionCheck) {
    engine::Spawn(this, PromptIfDue());
    if (clearConditionCheck) BrekUtils::SetIntValue(FINISH_LEVEL_COUNT, 0);
}

void BrekInAppReview::RateUs(Action callbackFailed, Action callbackSucceed) {
    engine::Spawn(this, PromptNow(std::move(callbackFailed), std::move(callbackSucceed)));
}

engine::Routine BrekInAppReview::PromptIfDue() {
    const base::DateTime now = WaitLocalNow();
    // A date that the clock's going back left more than the repeat ahead waits the repeat from now instead.
    if (GetLastReviewDate() > now + std::chrono::days(DAY_REPEAT)) SetNextReviewDate(now);
    // With no readable stamp the date is the earliest there is, so the first prompt is due at
    // once. A stamp just reset above lies three days ahead and stops here.
    if (GetLastReviewDate() > now) co_return;
    co_await RequestReviewFlowAsync();
    co_await LaunchInAppReview();
    // The time is read again because the dialog may have been open for a while. The results of
    // both steps are ignored, so the wait starts over even if no dialog came up.
    SetNextReviewDate(WaitLocalNow());
}

engine::Routine BrekInAppReview::PromptNow(Action callbackFailed, Action callbackSucceed) {
    co_await RequestReviewFlowAsync();
    co_await LaunchInAppReviewToGetReward(callbackFailed, callbackSucceed);
}

engine::Task<bool> BrekInAppReview::RequestReviewFlowAsync() {
    engine::Future<std::optional<platform::ReviewInfo>> answer;
    platform::Use<platform::ReviewPort>().RequestFlow([answer](auto info) { answer.Set(std::move(info)); });
    const std::optional<platform::ReviewInfo> info = co_await answer;
    // A failed request leaves any info from an earlier one in place.
    if (info) _playReviewInfo = info;
    base::Log("RequestReviewFlowAsync {}", info.has_value());
    co_return info.has_value();
}

engine::Task<bool> BrekInAppReview::LaunchInAppReview() {
    bool success = false;
    if (_playReviewInfo) {
        engine::Future<bool> answer;
        platform::Use<platform::ReviewPort>().LaunchFlow(*_playReviewInfo, [answer](bool done) { answer.Set(done); });
        success = co_await answer;
        // Info serves for one launch, so the next launch needs a new request. Without info the
        // port is not called and the result is false.
        _playReviewInfo.reset();
    }
    base::Log("LaunchInAppReview {}", success);
    co_return success;
}

engine::Task<bool> BrekInAppReview::LaunchInAppReviewToGetReward(Action callbackFailed, Action callbackSucceed) {
    const bool success = co_await LaunchInAppReview();
    // Both choices are lvalues of the same type, so the reference binds to the chosen one without
    // a copy. An empty callback is skipped.
    if (const Action& callback = success ? callbackSucceed : callbackFailed) callback();
    co_return success;
}

std::string BrekInAppReview::GetReviewString() const {
    return BrekUtils::GetStringSave(USER_REVIEW_KEY);
}

void BrekInAppReview::SetReviewString(std::string_view text) {
    BrekUtils::SetStringSave(USER_REVIEW_KEY, text);
}

// Despite the name, this is the date from which the next prompt is allowed, since
// SetNextReviewDate stores its argument plus three days.
base::DateTime BrekInAppReview::GetLastReviewDate() const {
    return ParseStamp(GetReviewString()).value_or(base::DateTime::min());
}

void BrekInAppReview::SetNextReviewDate(base::DateTime from) {
    SetReviewString(base::FormatTime(from + std::chrono::days(DAY_REPEAT), DATETIME_FORMAT));
}

void BrekInAppReview::IncreaseCountRun() {
    BrekUtils::SetIntValue(FINISH_LEVEL_COUNT, BrekUtils::GetIntValue(FINISH_LEVEL_COUNT) + 1);
}

// Holds from the fifth counted level on, and stays true until ShowInAppReview is called with
// clearConditionCheck.
bool BrekInAppReview::IsRunTimeSatisfied() const {
    return BrekUtils::GetIntValue(FINISH_LEVEL_COUNT) >= COMPLETE_FINISH_LEVEL_COUNT;
}

}  // namespace game
