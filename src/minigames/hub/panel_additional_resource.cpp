/*
 * Runs the bonus offer as a small state machine on two flags, _open and _waitingForAd. Show stores
 * the callbacks and starts the count; Update drains it and closes the panel below zero. A press on
 * the ad holds the count until the answer, which grants the bonus if earned and then closes by the
 * same path as the skip button and the time-out.
 */
#include "minigames/hub/panel_additional_resource.h"

#include <algorithm>
#include <cmath>

#include "core/util/platform_utils.h"
#include "engine/scene/register.h"
#include "engine/time/clock.h"
#include "rewards/ads/ads_manager.h"

namespace game {

REGISTER_COMPONENT(PanelAdditionalResource);

void PanelAdditionalResource::OnCreate() {
    btnWatchAd->onClick.Subscribe(this, &PanelAdditionalResource::OnClickedWatchAd);
    btnClose->onClick.Subscribe(this, &PanelAdditionalResource::OnClickedClose);
}

void PanelAdditionalResource::Show(std::string title, float time, Action onClose, Action onDoneWatchAds,
                                   Action onClickedWatchAds, BrekMiniGame miniGame) {
    GetNode()->SetActive(true);
    txtTitle->SetText(title);
    // The full length is kept beside the running count, as the ring needs the ratio of the two.
    count = _length = time;
    this->onClose = std::move(onClose);
    this->onDoneWatchAds = std::move(onDoneWatchAds);
    this->onClickedWatchAds = std::move(onClickedWatchAds);
    this->miniGame = miniGame;
    _waitingForAd = false;
    _open = true;
    ShowTimer();
    // A TV has no touch: the remote starts on the ad, and its arrows lead to the skip.
    if (PlatformUtils::IsTV()) btnWatchAd->Select();
}

void PanelAdditionalResource::Update() {
    if (!_open || _waitingForAd) return;
    count -= engine::DeltaTime();
    ShowTimer();
    if (count < 0) OnClickedClose();
}

void PanelAdditionalResource::ShowTimer() {
    // With 5 seconds set and 2.5 left, the text is "2" and the ring half full. From exactly 1 down
    // the text is "0", though the panel closes only once the count is below zero.
    txtTimer->SetPlainText(count > 1 ? std::to_string(static_cast<int>(std::floor(count))) : "0");
    if (imgTimerRing) imgTimerRing->fillAmount = _length > 0 ? std::clamp(count / _length, 0.0f, 1.0f) : 0;
}

void PanelAdditionalResource::OnClickedWatchAd() {
    if (!_open || _waitingForAd) return;
    // Set before any callback or ad call, so a second press or a time-out cannot get in between.
    _waitingForAd = true;
    if (onClickedWatchAds) onClickedWatchAds();
    std::optional<std::string> rewardItem;
    if (miniGame != BrekMiniGame::NONE) rewardItem = std::string(base::EnumName(miniGame));
    BrekAdsManager::Instance()->ShowRewardedAds(base::Owned(this,
                                                            [this](bool rewarded) {
                                                                BrekAdsManager::Instance()->ReportAnswer(rewarded);
                                                                // The flag must fall before OnClickedClose, which
                                                                // refuses to close while an ad is awaited. The bonus
                                                                // is granted before the close callback runs.
                                                                _waitingForAd = false;
                                                                if (rewarded && onDoneWatchAds) onDoneWatchAds();
                                                                OnClickedClose();
                                                            }),
                                                BrekConstant::AdsTrackingFunction::START_REWARD_PORTAL, rewardItem, 0);
}

void PanelAdditionalResource::OnClickedClose() {
    if (!_open || _waitingForAd) return;
    // The panel is marked closed and onClose emptied before the callback runs, so a close called
    // from inside it returns at once.
    _open = false;
    if (Action close = std::exchange(onClose, {})) close();
    GetNode()->SetActive(false);
}

}  // namespace game
