// The offer before a battle: watch an ad and begin with a bonus. It stands for a few seconds, and however it ends the
// battle begins.
#pragma once

#include "core/units/ad_reward_data.h"
#include "core/units/asset.h"
#include "core/units/enemy_wave_list.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class PanelRewardAdsBeginGame : public engine::Component {
public:
    FIELDS(_dataRewardAdsData, _btnOverlay, _btnShowReward, _txtCountDown, _txtTitleAds, _icon);

    Action CallBack;  // begins the battle; it runs once

    // Call it, and set CallBack, before activating the panel.
    void CoreGameplay(BrekCoreGamePlay mode);

    static void GrantReward();  // also for a player who has paid to see no ads

    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Routine CountDown();
    void OnClickOverPlay();
    void OnClickShowReward();
    void OnAdAnswered(bool watched);
    void BeginBattle();

    Asset<BrekAdsRewardBeginGame> _dataRewardAdsData;
    Ref<engine::Button> _btnOverlay;
    Ref<engine::Button> _btnShowReward;
    Ref<engine::Label> _txtCountDown;
    Ref<engine::Label> _txtTitleAds;
    Ref<engine::Image> _icon;

    BrekCoreGamePlay _coreGameplay{};
    std::string _rewardItem;
    int _rewardAmount = 0;
    bool _showRewardBegin = false;  // the ad has been asked for
    engine::Job _countDown;
};

}  // namespace game
