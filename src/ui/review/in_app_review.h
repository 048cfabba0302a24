// Asks the store to show its rating dialog: at a happy moment, at most once in three days, or when the player asks.
#pragma once

#include <optional>
#include <string>

#include "base/calendar.h"
#include "engine/time/routine.h"

namespace game {

class BrekInAppReview : public base::Tracked {
public:
    static constexpr int DAY_REPEAT = 3;
    static constexpr char DATETIME_FORMAT[] = "yyyyMMddHHmmss";
    static constexpr char USER_REVIEW_KEY[] = "USER_REVIEW_KEY";
    static constexpr char FINISH_LEVEL_COUNT[] = "FINISH_LEVEL_COUNT";
    static constexpr float SCORE_THRESHOLD = 1000;
    static constexpr int COMPLETE_FINISH_LEVEL_COUNT = 5;

    static BrekInAppReview* Instance();

    // ---- Both start a flow and return ----
    void ShowInAppReview(bool clearConditionCheck = false);  // when it is due
    void RateUs(Action callbackFailed, Action callbackSucceed);

    // ---- The steps of a flow ----
    engine::Task<bool> RequestReviewFlowAsync();
    engine::Task<bool> LaunchInAppReview();
    engine::Task<bool> LaunchInAppReviewToGetReward(Action callbackFailed, Action callbackSucceed);

    // ---- When the next prompt is due, in local time ----
    std::string GetReviewString() const;
    void SetReviewString(std::string_view text);
    base::DateTime GetLastReviewDate() const;  // the earliest date there is, when none can be read
    void SetNextReviewDate(base::DateTime from);

    // ---- Signs of a player who may want to rate the game ----
    void IncreaseCountRun();
    bool IsRunTimeSatisfied() const;
    bool IsScoreSatisfied(float score) const { return score >= SCORE_THRESHOLD; }

private:
    engine::Routine PromptIfDue();
    engine::Routine PromptNow(Action callbackFailed, Action callbackSucceed);

    std::optional<std::string> _playReviewInfo;
};

}  // namespace game
