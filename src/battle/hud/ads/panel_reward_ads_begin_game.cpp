/*
 * Puts up the offer for the chosen mode and turns its three endings, a tap outside, the countdown
 * running out and the ad's answer, into one call of CallBack. CoreGameplay picks the row of the
 * table, OnEnable starts the countdown, and each ending goes through BeginBattle. Asking for the
 * ad stops the countdown and shuts out the tap outside, so from then on the answer alone decides.
 */
#include "battle/hud/ads/panel_reward_ads_begin_game.h"

#include "battle/core/game_play_manager.h"
#include "core/audio/audio_manager.h"
#include "core/audio/haptic_feedback_controller.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "rewards/ads/ads_manager.h"

namespace game {
namespace {

constexpr float kCheerDelaySeconds = 0.1f;  // real time

struct Offer {
    BrekCoreGamePlay mode;
    const char* titleKey;
    const char* item;
    int amount;
    const char* icon;
};

// The item and amount are what the ad request names as the reward; nothing here pays them out. The
// title key carries its own number, so a changed amount needs a matching title.
constexpr Offer kOffers[] = {
    {BrekCoreGamePlay::CORE_GAMEPLAY_1, "START_LEVEL_WITH_300", "POLLEN", 300, "ic_pollen"},
    {BrekCoreGamePlay::CORE_GAMEPLAY_2, "START_LEVEL_WITH_1000", "POLLEN", 1000, "ic_pollen"},
    {BrekCoreGamePlay::CORE_GAMEPLAY_3, "BEGIN_GAME_5_TOWERS", "TOWER", 5, "ic_towers"},
    {BrekCoreGamePlay::CORE_GAMEPLAY_4, "BEGIN_GAME_5_POWER_UP", "POWER-UP", 5, "ic_power_ups"},
};

void Cheer() {
    HapticFeedbackController::Instance()->PlayLightVibration();
    BrekAudioManager::Instance()->PlaySfx(AudioName::Reward);
}

}  // namespace

REGISTER_COMPONENT(PanelRewardAdsBeginGame);

void PanelRewardAdsBeginGame::CoreGameplay(BrekCoreGamePlay mode) {
    _coreGameplay = mode;
    const Offer* offer = std::ranges::find(kOffers, mode, &Offer::mode);
    // A mode without a row blanks the title and leaves the icon, item and amount as they were.
    if (offer == std::end(kOffers)) return _txtTitleAds->SetText("");
    _txtTitleAds->SetKey(offer->titleKey);
    _icon->picture = offer->icon;
    _rewardItem = offer->item;
    _rewardAmount = offer->amount;
}

// Raises a flag on the battle and adds no pollen, tower or power-up itself. The cheer belongs to
// the whole run, so it does not depend on this panel staying alive.
void PanelRewardAdsBeginGame::GrantReward() {
    engine::DelayedCall(Owner::WholeRun(), kCheerDelaySeconds, &Cheer);
    BrekGamePlayManager::Instance()->rewardAdsBegin = true;
}

void PanelRewardAdsBeginGame::OnCreate() {
    _btnOverlay->onClick.Subscribe(this, &PanelRewardAdsBeginGame::OnClickOverPlay);
    _btnShowReward->onClick.Subscribe(this, &PanelRewardAdsBeginGame::OnClickShowReward);
}

void PanelRewardAdsBeginGame::OnEnable() {
    // Reset at each activation, or a panel shown again would ignore both buttons.
    _showRewardBegin = false;
    _countDown = Run(CountDown());
}

engine::Routine PanelRewardAdsBeginGame::CountDown() {
    // With 5 in the data it shows 5, 4, 3, 2, 1 for a game second each and then begins the battle;
    // 0 or less begins it without showing a number.
    for (int left = _dataRewardAdsData->TimeCountDown; left > 0; --left) {
        _txtCountDown->SetKey("SECONDS_SHORT", {std::to_string(left)});
        co_await engine::GameSeconds(1);
    }
    BeginBattle();
}

void PanelRewardAdsBeginGame::OnClickOverPlay() {
    if (_showRewardBegin) return;  // once asked for, the ad's answer decides
    BrekAudioManager::Instance()->PlaySfx(AudioName::Button);
    BeginBattle();
}

void PanelRewardAdsBeginGame::OnClickShowReward() {
    // CallBack is tested first, so a press without one does not mark the ad as asked for. A second
    // press finds the flag set and stops here.
    if (!CallBack || std::exchange(_showRewardBegin, true)) return;
    BrekAudioManager::Instance()->PlaySfx(AudioName::Button);
    // Otherwise the countdown could begin the battle while the ad is still playing.
    _countDown.Stop();
    BrekAdsManager::Instance()->ShowRewardedAds(base::Owned(this, [this](bool watched) { OnAdAnswered(watched); }),
                                                BrekAdsManager::Placement::START_GAME_REWARD, _rewardItem,
                                                _rewardAmount, std::nullopt,
                                                std::string(base::EnumName(_coreGameplay)));
}

// Both answers begin the battle; an unwatched ad merely loses the head start.
void PanelRewardAdsBeginGame::OnAdAnswered(bool watched) {
    BrekAdsManager::Instance()->ReportAnswer(watched);
    BrekAudioManager::Instance()->PlaySfx(AudioName::Button);
    BeginBattle(watched);
}

void PanelRewardAdsBeginGame::BeginBattle(bool headStart) {
    _countDown.Stop();
    // The member is emptied before the call, so a later ending, or one raised from inside the
    // callback, finds nothing to run.
    if (CallBack) std::exchange(CallBack, nullptr)(headStart);
}

}  // namespace game
