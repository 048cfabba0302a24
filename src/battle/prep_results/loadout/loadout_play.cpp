/*
 * Takes a press on Play through to the start of the battle. OnClickedPlay runs the checks and
 * reports the choice, then either offers an ad or goes straight to CallBackPlaygame, which pays
 * the energy and hands over to StartBattle. Three flags carry the state between attempts: one
 * blocks a second commit, one remembers that the energy is paid, one holds a head start not yet
 * granted. The button's pulse runs beside this and is worked out afresh whenever something it
 * depends on changes.
 */
#include "battle/prep_results/loadout/loadout_play.h"

#include "base/log.h"
#include "battle/core/game_play_manager.h"
#include "battle/hud/ads/panel_reward_ads_begin_game.h"
#include "battle/prep_results/level_detail/level_lookup.h"
#include "battle/prep_results/loadout/loadout_level.h"
#include "battle/prep_results/loadout/loadout_tutorial.h"
#include "battle/prep_results/loadout/popup_select_tower_power_up.h"
#include "battle/prep_results/loadout/power_ups/loadout_power_ups.h"
#include "battle/prep_results/loadout/towers/loadout_towers.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/player/level_map_info.h"
#include "core/text/texts.h"
#include "core/tutorials/tutorial_event_bus.h"
#include "core/units/power_up.h"
#include "core/units/tower.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/widgets/button.h"
#include "rewards/ads/ads_manager.h"
#include "telemetry/analytics_manager.h"
#include "ui/loadout_signals.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using enum engine::Ease;
namespace Animator = BrekSelectTowerPolishAnimator;

BrekUserData& User() {
    return *BrekDataManager::Instance()->GetUserData();
}

// A level that cannot be found costs 0, so it passes the energy check.
int EnergyCost() {
    const auto level = FindLevelDetail(LevelBeingPlayed());
    return level ? level->gamePlayCostByEnergy : 0;
}

}  // namespace

REGISTER_COMPONENT(LoadoutPlay);

void LoadoutPlay::OnCreate() {
    btnPlay->onClick.Subscribe(this, &LoadoutPlay::OnClickedPlay);
}

void LoadoutPlay::Update() {
    const bool blocked = IsPlayBlockedByTutorialStep();
    // The tutorial's block is polled, and the pulse is refreshed only in the frame where the
    // answer changes.
    if (blocked != std::exchange(_playBlockedByTutorial, blocked)) RefreshPlayButtonPulse();
}

void LoadoutPlay::OnDisable() {
    // The flag must fall with the animation, or the next refresh would take the pulse for running
    // and not start it again.
    _isPulsing = false;
    Animator::StopScale(*btnPlay->GetNode(), _motion);
}

void LoadoutPlay::SetPanels(Node* selectTower, PanelRewardAdsBeginGame* rewardBegin) {
    _objSelectTower = selectTower;
    _objRewardBegin = rewardBegin;
}

void LoadoutPlay::OnClickedPlay() {
    // _playCommitted stays true while a payment is pending and after a successful start, so
    // further presses are ignored until a failure lowers it.
    if (!Get<BrekPopupSelectTowerPowerUp>()->IsReady() || _playCommitted || IsPlayBlockedByTutorialStep()) return;
    PlayPressAnimation();
    // Hidden before the checks, so each check that fails has to bring it back.
    _topViewUI->SetActive(false);
    if (!PassesChecks()) return;
    ReportChoice();

    // A level being taught skips the offer, and an ad-free player gets no head start from this
    // press.
    if (IsLevelBeingTaught()) return CallBackPlaygame();
    // The offer is skipped for a head start kept from an earlier attempt, or for a player without
    // ads. Both reach the next line, which leaves the first as it was and gives the second one.
    if (!_headStart && !User().IsRemovedAds()) return OfferReward();
    _headStart = true;
    CallBackPlaygame();
}

// The energy is paid first: a battle that the disk would not pay for does not start, and the loadout stays.
void LoadoutPlay::CallBackPlaygame() {
    if (std::exchange(_playCommitted, true)) return;
    // An earlier attempt paid but failed to start. Going straight to the start keeps the player
    // from paying twice.
    if (_energyPaid) return StartBattle();
    Economy().PayBattleEnergy(EnergyCost(), {.done =
                                                 [self = Ref(this)](const UserProperty& balances) {
                                                     EconomyApplier::Apply(balances);
                                                     if (!self) return;
                                                     self->_energyPaid = true;
                                                     self->StartBattle();
                                                 },
                                             .refused = base::Owned(this, [this](const EconomyRefusal& refusal) {
                                                 LogRefusal(refusal, "[LoadoutPlay] the energy was not paid: {}",
                                                            refusal.why);
                                                 // Lowered so that Play can be pressed again;
                                                 // _energyPaid is still false, so the next attempt
                                                 // pays.
                                                 _playCommitted = false;
                                                 ShowLoadoutAgain();
                                             })});
}

void LoadoutPlay::StartBattle() {
    // Cleared as it is granted, so a retry after a failed start does not grant it twice.
    if (std::exchange(_headStart, false)) PanelRewardAdsBeginGame::GrantReward();
    TutorialEventBus::Publish(TutorialEventType::PlayClicked);
    // The guarded block's result becomes the commit flag: a failure inside reopens Play, with the
    // energy still marked as paid. The selection is saved before the start signal goes out.
    _playCommitted = base::Guarded("BrekPopupSelectTowerPowerUp/CallBackPlaygame", [this] {
        BrekAdsManager::Instance()->UpdateTimeToShowInterstitialAds(1);
        Get<LoadoutPowerUps>()->SaveListPowerUpSelected();
        Get<LoadoutTowers>()->ForgetRentedCodes();
        engine::SendSignal(LoadoutSignal::kCategory, LoadoutSignal::kStartBattle);
    });
    if (!_playCommitted) ShowLoadoutAgain();
}

bool LoadoutPlay::PassesChecks() {
    auto& popups = *BrekPopupManager::Instance();
    // A towerless level has no towers to choose, so an empty selection is accepted there.
    if (!IsTowerlessLevel() && Get<LoadoutTowers>()->Selected().empty()) {
        popups.ShowMessage(Tr("NOTICE"), Tr("AT_LEAST_1_TOWER"), BrekConstant::ButtonMessage::Ok, {}, false,
                           base::Owned(this, [this] { _topViewUI->SetActive(true); }));
        return false;
    }
    if (User().Energy() < EnergyCost()) {
        popups.ShowPopUpOfferBuyResource(BrekConstant::CurrencyType::ENERGY);
        _topViewUI->SetActive(true);
        return false;
    }
    return true;
}

void LoadoutPlay::ReportChoice() const {
    const auto report = [](const std::string& code) {
        // The tower's or power-up's code itself serves as the event name.
        BrekAnalyticsManager::Instance()->AnalyticWithOneParam(code, AnalyticParam::LEVEL_NUMBER,
                                                               std::to_string(LevelBeingPlayed()));
    };
    for (const auto& tower : Get<LoadoutTowers>()->Selected()) report(tower->towerCode);
    for (const auto& powerUp : Get<LoadoutPowerUps>()->Selected()) report(powerUp->powerUpCode);
}

void LoadoutPlay::OfferReward() {
    _objSelectTower->SetActive(false);
    _objRewardBegin->CoreGameplay(LoadoutCoreMode());
    _objRewardBegin->CallBack = base::Owned(this, [this](bool headStart) {
        // Refusing the offer does not take away a head start already held.
        _headStart = _headStart || headStart;
        CallBackPlaygame();
    });
    _objRewardBegin->GetNode()->SetActive(true);
}

void LoadoutPlay::ShowLoadoutAgain() {
    _objRewardBegin->GetNode()->SetActive(false);
    _objSelectTower->SetActive(true);
    _topViewUI->SetActive(true);
}

void LoadoutPlay::SetPlayEnabled(bool enabled) {
    btnPlay->SetEnabled(enabled);
    RefreshPlayButtonPulse();
}

bool LoadoutPlay::IsPlayReadyForPulse() const {
    return IsActiveAndEnabled() && btnPlay->IsEnabled() && !IsPlayBlockedByTutorialStep() &&
           (IsTowerlessLevel() || !Get<LoadoutTowers>()->Selected().empty());
}

void LoadoutPlay::RefreshPlayButtonPulse() {
    const bool ready = IsPlayReadyForPulse();
    // While the press animation plays the test stops before the exchange, so _isPulsing is left
    // alone and the refresh at the end of the press still sees a change.
    if (_press.IsPlaying() || ready == std::exchange(_isPulsing, ready)) return;
    if (!ready) return Animator::StopScale(*btnPlay->GetNode(), _motion);
    Animator::PlayScaleSteps(*btnPlay->GetNode(),
                             {{1.065f, 0.58f, InOutSine}, {0.985f, 0.42f, InOutSine}, {1, 0.28f, OutSine}}, _motion)
        .SetLoops(engine::kForever);
}

void LoadoutPlay::PlayPressAnimation() {
    // The press takes over the same _motion as the pulse, so the pulse counts as stopped and can
    // be started again afterwards.
    _isPulsing = false;
    _press = Animator::PlayScaleSteps(
        *btnPlay->GetNode(),
        {{0.86f, 0.055f, OutQuad}, {1.16f, 0.12f, OutBack}, {0.98f, 0.055f, InOutSine}, {1, 0.08f, OutSine}}, _motion);
    _press.OnComplete(this, [this] {
        // Cleared first, so that the refresh does not find the press still playing and return
        // early.
        _press = {};
        RefreshPlayButtonPulse();
    });
}

}  // namespace game
