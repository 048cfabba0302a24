// The firefly that now and then crosses the battle with a gift. Tapping it stops the battle for an ad; then the gift
// is shown, and flies into the top bar: pollen for a thin garden, a power-up for a full one.
#pragma once

#include <optional>
#include <vector>

#include "core/units/ad_reward_data.h"
#include "core/units/asset.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class Image;
class Label;
class Rig;
}  // namespace engine

namespace game {

class AdsFlyingGoblinView : public engine::Component {
public:
    FIELDS(_adsFlyingGoblinData, _btnClickAds, _skeletonGraphic, _rewardView, _overPlay, _rewardImage, _rewardTextValue,
           _cargo, _btnTapToClose, _positionClone, _listPosition1);

    void DoShowAdsFlyingGoblin();  // once a battle: starts the tries
    void ShowAdsFlyingGoblin();    // one try

    void Start() override;

private:
    using Reward = BrekAdsFlyingGoblinReward;

    std::optional<Reward> RollOffer() const;
    void Fly();
    void Park();
    void OnClickAdsButton();
    void OnAdEnded(bool watched);
    void OnClickTapToClose();

    Asset<BrekAdsFlyingGoblinData> _adsFlyingGoblinData;
    Ref<engine::Button> _btnClickAds;
    Ref<engine::Rig> _skeletonGraphic;
    Ref<engine::Image> _cargo;
    Ref<Node> _rewardView;
    Ref<Node> _overPlay;
    Ref<engine::Image> _rewardImage;
    Ref<engine::Label> _rewardTextValue;
    Ref<engine::Button> _btnTapToClose;
    Ref<Node> _positionClone;
    std::vector<Vec2> _listPosition1;  // waypoints, from the middle of the screen

    Reward _reward;
    engine::Tween _sequence;
    bool _isPlayAnimation = false;  // an offer is on screen, or being dealt with
    bool _isComplete = false;       // its ad has answered
};

}  // namespace game
