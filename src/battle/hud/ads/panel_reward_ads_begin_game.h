// The offer before a battle: watch an ad and begin with a bonus. It stands for a few seconds, and however it ends the
// battle begins. The head start that the ad earns is the battle's to give, once the battle is paid for.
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

    // Begins the battle, with the head start when the ad was watched; it runs once.
    std::function<void(bool headStart)> CallBack;

    // Call it, and set CallBack, before activating the panel.
    void CoreGameplay(BrekCoreGamePlay mode);

    // The head start given, with its cheer, as a battle that is paid for starts.
    static void GrantReward();

    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Routine CountDown();
    void OnClickOverPlay();
    void OnClickShowReward();
    void OnAdAnswered(bool watched);
    void BeginBattle(bool headStart = false);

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
