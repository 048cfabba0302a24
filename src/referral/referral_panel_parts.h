// What the referral centre's two tabs share: their analytics, their rows, their scroll and the centre that holds them.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/scene/templates.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "offline/logic/pending_reward_planner.h"
#include "referral/referral_center_view.h"
#include "telemetry/analytics_manager.h"

namespace game::referral_panel {

// Without an analytics manager the event is dropped, so callers need no check of their own.
inline void Report(Analytic event) {
    if (BrekAnalyticsManager* analytics = BrekAnalyticsManager::Instance()) analytics->AnalyticWithCustomKey(event);
}

inline void Report(Analytic event, AnalyticParam param, std::string_view value) {
    if (BrekAnalyticsManager* analytics = BrekAnalyticsManager::Instance())
        analytics->AnalyticWithOneParam(event, param, value);
}

// Rows are reused by position: with 3 children, index 2 returns the third child's T and index 3
// makes a new one. An index further on still adds just one child, so callers have to ask in rising
// order. An empty template name gives null instead of a new row.
template <class T>
T* RowAt(Node& container, int index, const std::string& templateName) {
    if (index < container.ChildCount()) return container.Child(index)->Get<T>();
    if (templateName.empty()) return nullptr;
    return engine::Instantiate<T>(templateName, &container);
}

inline void ScrollToTop(engine::Component& panel, engine::ScrollView* scroll) {
    if (!panel.IsActiveAndEnabled() || !scroll || !scroll->Content()) return;
    // Rebuilt before the position is set, so that the scroll works on the content's new size.
    engine::RebuildLayout(*scroll->GetNode());
    scroll->SetVerticalPosition(1);
}

inline ReferralCenterView* CentreOf(const engine::Component& panel) {
    return panel.GetNode()->GetInParents<ReferralCenterView>();
}

// The search goes up to the centre and then down from it, so a panel outside a centre gets null.
inline ReferralClaimCelebration* CelebrationOf(const engine::Component& panel) {
    ReferralCenterView* centre = CentreOf(panel);
    return centre ? centre->GetNode()->GetInChildren<ReferralClaimCelebration>(true) : nullptr;
}

// An applied group counts only when the key made from its source and group equals this one's.
inline bool IsCredited(const PendingRewardApplyResult& result, const PendingRewardDto& group) {
    const std::string key = PendingRewardPlanner::MakeKey(group.rewardSource, group.rewardGroup);
    return std::ranges::any_of(result.AppliedGroups, [&](const AppliedRewardGroupDto& applied) {
        return PendingRewardPlanner::MakeKey(applied.rewardSource, applied.rewardGroup) == key;
    });
}

}  // namespace game::referral_panel
