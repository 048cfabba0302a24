// The loadout's Play button: the checks, the offer of an ad, and the commit that pays the energy and then starts the
// battle. A payment refused (the disk full) starts nothing, and the loadout stays as it was.
#pragma once

#include "ui/motion/select_tower_polish_animator.h"

namespace engine {
class Button;
}

namespace game {

class PanelRewardAdsBeginGame;

class LoadoutPlay : public engine::Component {
public:
    FIELDS(btnPlay, _topViewUI);

    Ref<engine::Button> btnPlay;

    // The loadout's own panel, and the offer that takes its place.
    void SetPanels(Node* selectTower, PanelRewardAdsBeginGame* rewardBegin);

    void OnClickedPlay();
    void CallBackPlaygame();  // the commit; a second call does nothing

    void SetPlayEnabled(bool enabled);
    void RefreshPlayButtonPulse();

    void OnCreate() override;
    void Update() override;
    void OnDisable() override;

private:
    bool PassesChecks();
    void ReportChoice() const;
    void OfferReward();
    void StartBattle();  // once the energy is paid
    void ShowLoadoutAgain();
    bool IsPlayReadyForPulse() const;
    void PlayPressAnimation();

    Ref<Node> _topViewUI;
    Ref<Node> _objSelectTower;
    Ref<PanelRewardAdsBeginGame> _objRewardBegin;

    bool _playCommitted = false;
    bool _energyPaid = false;  // outlasts a commit that failed
    // The head start earned, by an ad watched or by a player who sees no ads: given as the battle starts, once it is
    // paid for, and kept through a payment that the disk refused, for the next Play.
    bool _headStart = false;
    bool _playBlockedByTutorial = false;
    bool _isPulsing = false;
    engine::Tween _press;
    BrekSelectTowerPolishAnimator::Part _motion;
};

}  // namespace game
