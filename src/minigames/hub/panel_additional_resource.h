// The start bonus that opens every mini-game run: a short count-down during which the player may watch a rewarded ad
// for a bonus. From the ad button's press until the ad's answer the count-down holds and both buttons do nothing, so
// the panel cannot close by time-out under a running ad; `onClose` runs once for each Show.
#pragma once

#include "core/player/mini_game_data.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace game {

class PanelAdditionalResource final : public engine::Component {
public:
    FIELDS(txtTitle, txtTimer, imgTimerRing, btnWatchAd, btnClose);

    Ref<engine::Label> txtTitle;
    Ref<engine::Label> txtTimer;
    Ref<engine::Image> imgTimerRing;  // drains round the stopwatch as the seconds go
    Ref<engine::Button> btnWatchAd;
    Ref<engine::Button> btnClose;

    void Show(std::string title, float time, Action onClose, Action onDoneWatchAds, Action onClickedWatchAds,
              BrekMiniGame miniGame);
    void OnClickedWatchAd();
    void OnClickedClose();

    bool IsWaitingForAd() const { return _waitingForAd; }
    float Count() const { return count; }

    void OnCreate() override;
    void Update() override;

private:
    void ShowTimer();

    float _length = 0;  // of the count-down as shown
    float count = 0;
    Action onClose, onDoneWatchAds, onClickedWatchAds;
    BrekMiniGame miniGame = BrekMiniGame::NONE;
    bool _waitingForAd = false;
    bool _open = false;  // between Show and the close that ends it
};

}  // namespace game
