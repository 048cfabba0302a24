#include "menus/main_menu/daily_board_opener.h"

#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "base/log.h"
#include "core/economy/economy_port.h"
#include "core/player/held_rewards.h"
#include "core/player/user_data.h"
#include "engine/time/timer.h"
#include "menus/menu_common.h"
#include "ui/views/ui_view_loader_manager.h"

namespace game::DailyBoardOpener {
namespace {

void ShowNextFrame(Owner owner, Action onNotShown) {
    engine::DelayedCall(owner, 0, [onNotShown] {
        if (!WillShow()) return onNotShown();
        auto* views = BrekUIViewLoaderManager::Instance();
        if (views->IsUIViewOnScreen(BrekConstant::UIView::DailyRewards)) return;
        views->ShowView(BrekConstant::UIView::DailyRewards);
        MenuSignals::DailyRewards.Send();
    });
}

}  // namespace

bool IsPending() {
    const auto player = Menus::Player();
    return !player->DailyReward().detailReward.empty() &&
           (Economy().Rules().daysOnDevice || player->CurrentLevel() > 1);
}

bool WillShow() {
    if (IsPending()) return true;
    HeldRewards::Reveal(HeldRewards::Kind::Daily);
    return false;
}

void Open(Owner owner, Action onNotShown, Action onFetched) {
    if (Economy().Rules().daysOnDevice) return ShowNextFrame(owner, onNotShown);
    const auto giveUp = [=] {
        HeldRewards::Reveal(HeldRewards::Kind::Daily);
        if (onFetched) onFetched();
        onNotShown();
    };
    APIUtils::GetAPI<DailyRewardConfigResponse>(
        owner, nullptr, APIConfig::Instance()->GetURI(RequestString::GET_DAILY_REWARD_CONFIG),
        [=](DailyRewardConfigResponse reply) {
            if (reply.dailyRewardData.empty()) {
                base::LogError("DailyRewardConfigResponse NULL");
                return giveUp();
            }
            if (onFetched) onFetched();
            Menus::Player()->UpdateDailyRewardConfig(std::move(reply.dailyRewardData));
            ShowNextFrame(owner, onNotShown);
        },
        giveUp);
}

}  // namespace game::DailyBoardOpener
