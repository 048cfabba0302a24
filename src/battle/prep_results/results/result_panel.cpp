/*
 * Holds what the end-of-battle panels have in common: gathering the battle's data for the report,
 * freezing the game while the panel shows, and leaving through the invite and the ad. BeginShow
 * stops time and plays the outcome's clip and jingle, the derived panel decides what a tap leads
 * to, and ShowButtons brings up the exits. Each exit passes through Leave, which lets only one of
 * them happen and sets time running again before the next scene is asked for.
 */
#include "battle/prep_results/results/result_panel.h"

#include "base/log.h"
#include "battle/core/game_play_manager.h"
#include "battle/prep_results/endgame_history_collector.h"
#include "core/audio/audio_manager.h"
#include "core/audio/haptic_feedback_controller.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/units/unit_config_manager.h"
#include "core/util/lists.h"
#include "engine/render/canvas.h"
#include "engine/tween/tweens.h"
#include "referral/referral_streak.h"
#include "rewards/ads/ads_manager.h"
#include "rewards/leaderboard/leaderboard_service.h"
#include "telemetry/analytics_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/system_popup.h"
#include "ui/scenes/scene_manager.h"

namespace game {
namespace {

constexpr float kStepAsideSeconds = 0.35f;
constexpr float kDetailsStartScale = 0.7f;
// Real time. A player who meant to tap the prompt as the panel moved on by itself sees the change late, and taps on:
// this covers that tap too, not only one already on its way.
constexpr float kFreshButtonsSeconds = 0.8f;

// Towers that were brought but never placed are listed too, unless none was placed at all.
void ListUnplacedTowers(std::vector<GamePlayHistoryTower>& rows) {
    const auto codes = BrekUnitConfigManager::Instance()->GetTowerCodes();
    if (!codes || rows.empty()) return;
    for (const std::string& code : *codes) {
        // The added rows have zero counts: with codes A, B and C and only A placed, B and C are
        // added with 0 and 0.
        if (std::ranges::count(rows, code, &GamePlayHistoryTower::towerCode) == 0) rows.emplace_back(code, 0, 0);
    }
}

}  // namespace

void CelebrateReward() {
    HapticFeedbackController::Instance()->PlayLightVibration();
    BrekAudioManager::Instance()->PlaySfx(AudioName::Reward);
}

void ResultPanel::Start() {
    // OnTapToContinue is virtual, so the prompt calls the derived panel's version.
    _tapToContinueButton->onClick.Subscribe(this, &ResultPanel::OnTapToContinue);
    _backToMainMenuButton->onClick.Subscribe(this, &ResultPanel::OnClickBackToMainMenuButton);
    _replayButton->onClick.Subscribe(this, &ResultPanel::OnClickRetryButton);
}

EndGameRequest ResultPanel::BuildRequest(int levelId, std::optional<std::vector<int>> passedMissions) {
    BrekGamePlayManager& battle = *BrekGamePlayManager::Instance();
    // This changes the battle's own list, not a copy. Building the request twice adds nothing
    // more, because by then each code has its row.
    ListUnplacedTowers(battle.historyTowers);
    return {battle.gameplayHistoryId,  battle.GetPollenValue(), levelId,
            std::move(passedMissions), battle.historyTowers,    battle.historyPowerups};
}

void ResultPanel::NoteOutcome() const {
    const BrekGamePlayManager& battle = *BrekGamePlayManager::Instance();
    EndgameHistoryCollector& history = battle.EndgameHistory();
    history.SetTimePlay(battle.GetTimePlaySeconds());
    history.SetRemainingPollen(battle.GetRemainingPollen());
    history.SetPredatorRemaining(battle.GetPredatorRemaining());
    history.SetStatus(_outcome.name);
}

void ResultPanel::RecoverFromTimeOut() {
    BrekPopupManager& popups = *BrekPopupManager::Instance();
    // The time scale is touched only if the pause popup was open. Otherwise a time-out leaves it
    // alone, and with it the freeze of a panel that is showing.
    if (popups.IsShowPopup(BrekConstant::Popup::PopupPauseGame)) {
        popups.HidePopup(BrekConstant::Popup::PopupPauseGame);
        engine::SetTimeScale(1);
    }
}

void ResultPanel::BeginShow() {
    // Stops the battle behind the panel. Leave sets the scale back to 1, so an exit that went
    // around it would carry the freeze into the next scene.
    engine::SetTimeScale(0);
    _currentPlayLevel = BrekDataManager::Instance()->GetUserData()->CurrentPlayLevel();
    _animation->Play(_outcome.clip);
    // Queued behind the outcome's clip, so the idle motion begins when that has played out.
    _animation->Queue("Idle", true);
    BrekAudioManager& audio = *BrekAudioManager::Instance();
    audio.StopMusic();
    audio.StopSfx();
    audio.CheckStopAndRemoveAudioSource();
    // Must come after the stops above, which would cut the jingle off too.
    audio.PlaySfx(_outcome.jingle);
}

// The buttons and the details (a defeat's shortcuts to get stronger among them) come up under a finger that may be
// tapping the prompt, which fills the screen, or tapping as the panel moves on by itself: they take no finger until the
// player has had a moment to see them.
void ResultPanel::ShowButtons() {
    _tapToContinueButton->GetNode()->SetActive(false);
    // Makes a second call harmless: without it a late tap or the timer would block the buttons
    // again and replay the movement.
    if (_buttons->IsActiveSelf()) return;
    _buttons->SetActive(true);
    _details->SetActive(true);
    for (Node* fresh : {_buttons.Get(), _details.Get()}) {
        engine::CanvasGroup* group = fresh->Get<engine::CanvasGroup>();
        // The group is added where the node has none, so neither node has to be set up with one
        // for the block to work.
        if (!group) group = fresh->Add<engine::CanvasGroup>();
        group->blocksRaycasts = false;
        After(kFreshButtonsSeconds, [group = Ref(group)] {
            // The panel may be gone before the 0.8 seconds are over, so the reference is checked
            // before use.
            if (group) group->blocksRaycasts = true;
        });
    }
    _details->SetScale(kDetailsStartScale);
    // The details grow from 0.7 to full size in 0.35 seconds. OutBack carries them slightly past 1
    // before they settle.
    engine::TweenScale(_details, 1, kStepAsideSeconds).SetEase(engine::Ease::OutBack).OnRealTime();
    // The seat is a node that marks where the banner has to end up, in both position and scale, so
    // the layout can change without touching this code.
    engine::TweenAnchoredMove(_banner, _bannerSeat->AnchoredPosition(), kStepAsideSeconds).OnRealTime();
    engine::TweenScale(_banner, _bannerSeat->Scale(), kStepAsideSeconds).OnRealTime();
}

void ResultPanel::Leave(Placement placement, bool refreshLeaderboard, Action go) {
    // Ignores further taps on any exit while the ad is being shown, so only the first choice is
    // carried out.
    if (_isLeaving) return;
    // If the invite steps in, this starts Leave over from the top with the same arguments. That
    // works because _isLeaving is not set until the gate has let the call through.
    const Action resume = base::Owned(this, [=, this] { Leave(placement, refreshLeaderboard, go); });
    if (ReferralStreakInviteGate::TryIntercept(resume)) return;
    if (refreshLeaderboard) base::Guarded("ResultPanel/Leave", LeaderboardService::OnEndGameButtonPressed);
    // Comes after the gate, so a departure held up by the invite does not queue the history twice.
    PromoteEndgameHistoryOnExit();
    _isLeaving = true;
    const auto afterAd = [go](bool shown) {
        BrekAdsManager::Instance()->ReportAnswer(shown);
        // Whether an ad was shown or not, time runs again before the action loads the next scene.
        engine::SetTimeScale(1);
        PlayButtonSound();
        go();
    };
    BrekAdsManager::Instance()->ShowInterstitialAds(base::Owned(this, afterAd), placement);
}

void ResultPanel::PromoteEndgameHistoryOnExit() {
    Economy().QueueBattleHistory();
    // The history is queued even if the battle is already gone; only closing the run needs the
    // battle.
    if (const BrekGamePlayManager* battle = BrekGamePlayManager::Instance()) battle->EndgameHistory().EndRun();
}

void ResultPanel::GoToMainMenu() {
    BrekDataManager::SetIsShowLoading(true);
    BrekSceneManager::Instance()->BackToMainMenu();
}

void ResultPanel::ReloadBattle() {
    // The tutorial's content is reset before the scene loads, so the new battle does not take over
    // its state from the last one. There may be no tutorial manager, and then nothing needs
    // resetting.
    if (auto* tutorials = TutorialV2Manager::Instance()) tutorials->ResetContentTutorial();
    BrekSceneManager::Instance()->LoadScene(BrekConstant::SCENE_GAME_PLAY);
}

void ResultPanel::Track(Analytic event) const {
    // Uses the level noted when the panel was filled, so a later change to the user's data does
    // not alter what is reported.
    BrekAnalyticsManager::Instance()->AnalyticWithTwoParam(event, AnalyticParam::LEVEL_NUMBER, _currentPlayLevel,
                                                           AnalyticParam::RESULT_POP_UP, _outcome.name);
}

void ResultPanel::OnClickBackToMainMenuButton() {
    // Tracking is part of the action, so the event is sent once the departure really goes ahead,
    // not on each tap.
    Leave(_outcome.mainMenuAd, /*refreshLeaderboard=*/false, [this] {
        Track(Analytic::GAMEPLAY_RESULT_HOME);
        GoToMainMenu();
    });
}

void ResultPanel::OnClickRetryButton() {
    Leave(_outcome.replayAd, /*refreshLeaderboard=*/true, [this] {
        Track(Analytic::GAMEPLAY_RESULT_REPLAY);
        ReloadBattle();
    });
}

}  // namespace game
