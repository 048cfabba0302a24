// Whenever the main menu may have come into sight, at most one thing takes the screen next. In order: the welcome-back
// popup, the daily reward board, a menu tutorial, the login promotion, the world map. Each run looks at everything
// afresh, so running it again does no harm.
#pragma once

#include <functional>
#include <optional>

#include "backend/records/reward_records.h"
#include "base/fields.h"
#include "core/economy/day_check_in.h"
#include "core/tutorials/logic/menu_stage_priority_rule.h"
#include "engine/scene/component.h"

namespace game {

class MainMenuView;

class MenuRewardChain : public engine::Component {
public:
    static constexpr float DAILY_REFRESH_REOPEN_DELAY = 0.5f;  // real seconds
    static constexpr float HEADER_REVEAL_VISIBLE_GAP = 0.8f;

    FIELDS(_menu, mask);

    void CheckReward();
    void ResolvePendingCheckinReward(PendingCheckinTrigger trigger);
    bool TryStartFirstLaunchMenuTutorial();
    bool IsMasked() const { return mask->IsActive(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    using Claim = std::optional<DayRewardClaim>;  // none when nothing was claimed now

    void CheckIn(PendingCheckinTrigger trigger, std::function<void(Claim)> then);
    bool TryRollOverTheDay();
    void RunPopupFlow(const Claim& claim);
    bool TryShowOwedRewards(const Claim& claim);
    void RunLowerStages();
    bool TryStartTutorial(MenuStage stage);
    bool TryShowPromotion();
    void TryShowMap();
    bool MustPromotionWait() const;

    Ref<MainMenuView> _menu;
    Ref<Node> mask;  // takes the touches while the daily ladder is fetched
};

}  // namespace game
