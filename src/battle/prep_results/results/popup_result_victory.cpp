/*
 * Judges the missions of a won level, reports the win and then leads the player through the panel
 * stage by stage. SendWinData fills the mission rows and sends the request; its answer leaves any
 * new slots in _levelSlotReward before the caller goes on. From SetData on, OnTapToContinue picks
 * the next stage, called by a tap, by a timer or by the end of the stage before.
 * _isShowUnlockMiniGame and _levelSlotReward say what is still in progress or to be shown, so a
 * stage must clear its own before it calls OnTapToContinue again.
 */
#include "battle/prep_results/results/popup_result_victory.h"

#include "base/log.h"
#include "battle/core/game_play_manager.h"
#include "battle/prep_results/logic/mission_requirements.h"
#include "battle/prep_results/results/doubled_reward_offer.h"
#include "battle/prep_results/results/first_victory_hint.h"
#include "battle/prep_results/results/popup_result_leaderboard.h"
#include "battle/prep_results/results/popup_result_mission_reward.h"
#include "battle/prep_results/results/slot_unlock_show.h"
#include "core/audio/audio_manager.h"
#include "core/constants.h"
#include "core/economy/economy_port.h"
#include "core/menu_destination.h"
#include "core/player/alchemist_pot_data.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/player/slot_tower_data.h"
#include "core/saved_values.h"
#include "core/tutorials/menu/tutorial_menu.h"
#include "core/units/unit_config_manager.h"
#include "engine/scene/register.h"
#include "rewards/leaderboard/leaderboard_service.h"
#include "ui/popups/popup_manager.h"
#include "ui/scenes/scene_manager.h"

namespace game {
namespace {

constexpr float kAutoContinueSeconds = 4.25f;
constexpr int kLevelsThatOpenWithAMiniGame[] = {31, 52};  // the highest reached, after the win
constexpr int kLevelsWithAMenuTutorial[] = {15, 18};      // the one just won

// Tells whether this battle met a mission. It is asked after a win only, so the missions for
// completing and for a first win need no check. The two tower missions exclude each other: on a
// boss level kKeepTowers fails however many towers stand, and on other levels
// kKeepTowersAgainstBoss does. An unknown id counts as not passed, so it is never reported.
bool IsPassed(int missionId, const LevelDetail& level, int playedLevel) {
    const BrekGamePlayManager& battle = *BrekGamePlayManager::Instance();
    switch (missionId) {
        case LevelMission::kComplete:
        case LevelMission::kFirstWin: return true;
        case LevelMission::kKeepPredators: return battle.IsDontLostAnyPredator();
        case LevelMission::kKeepTowers:
            return !level.bossLevel && battle.IsDontLoseTowerLessThan(GetRequirementBasedOnLevel(playedLevel));
        case LevelMission::kKeepTowersAgainstBoss:
            return level.bossLevel && battle.IsDontLoseTowerLessThan(GetRequirementBasedOnLevelBoss(playedLevel));
        default: return false;
    }
}

// Asks for the level map again and applies it when it comes, without holding up the caller.
void GetLevelInfo() {
    Economy().LevelMap({.done = [](const BrekLevelMapInfo& map) { EconomyApplier::Apply(map); }});
}

}  // namespace

REGISTER_COMPONENT(PopupResultVictory);

PopupResultVictory::PopupResultVictory()
    : ResultPanel({"WIN", "Win", AudioName::Win, Placement::ZQ_WIN_BACK_TO_MAIN_MENU, Placement::ZQ_WIN_CLICK_RETRY}) {}

// ---- Reporting the win ----

void PopupResultVictory::SendWinData(std::shared_ptr<LevelDetail> levelDetail, Action callback) {
    // The battle may be gone by now. The id is read here with -1 as its fallback, so that the
    // failure log below can print it without touching the battle.
    const BrekGamePlayManager* battle = BrekGamePlayManager::Instance();
    const std::int64_t historyId = battle ? battle->gameplayHistoryId : -1;
    _currentPlayLevel = BrekDataManager::Instance()->GetUserData()->CurrentPlayLevel();
    try {
        // Thrown so that a missing level or battle ends like any other failure in here: it is
        // logged and the callback still runs.
        if (!levelDetail || !battle) throw std::logic_error("there is no level to report");
        base::Log("SendWinData - _currentPlayLevel: {} - gamePlayHistoryId: {}", _currentPlayLevel, historyId);
        // Kept before the missions are judged, because ShowWinNotSaved needs the same object to
        // undo the marks if the win is refused.
        _levelDetail = levelDetail;
        const auto request = BuildRequest(levelDetail->levelId, SetMissionDataAndCheckPassMissions(*levelDetail));
        base::Log("Send win data: {}", base::ToJsonText(request));
        Send(request, callback);
    } catch (const std::exception& error) {
        base::ReportFailure("PopupResultVictory/SendWinData", error.what());
        base::LogError(
            "[PopupResultVictory] QVT-5973 — SendWinData FAILED. levelId: {}, _currentPlayLevel: {}, "
            "gameplayHistoryId: {}. The run's reward was NOT committed. Exception: {}",
            levelDetail ? levelDetail->levelId : -1, _currentPlayLevel, historyId, error.what());
        callback();
    }
}

// A mission is marked done last, so that its row and the doubled reward see it as it was before this battle.
std::vector<int> PopupResultVictory::SetMissionDataAndCheckPassMissions(LevelDetail& level) {
    // Both go in up front. The loop adds only ids above kFirstWin, so a level that lists kFirstWin
    // among its missions does not report it twice.
    std::vector<int> passedMissions = {LevelMission::kComplete, LevelMission::kFirstWin};
    for (std::size_t row = 0; MissionDetail & mission : level.missions) {
        if (mission.missionId == 2) {
            base::Log("Set UI mission 2");
        } else {
            base::Log("Set UI mission != 2");
        }
        const bool passed = IsPassed(mission.missionId, level, _currentPlayLevel);
        // With more missions than rows, the extra ones get no row but are still judged and
        // reported: with 3 rows and 4 missions, the fourth skips this line alone.
        if (row < _missionReward.size()) _missionReward[row++]->SetData(mission, passed);
        if (!passed) continue;
        if (mission.missionId > LevelMission::kFirstWin) passedMissions.push_back(mission.missionId);
        // A mission still open before this battle adds its reward to the doubling offer. This has
        // to come before the flag is cleared below.
        if (mission.taskToComplete) _btnX2Reward->Add(mission);
        // kComplete keeps its flag, so a later win judged on the same level data still adds it to
        // the offer. The others are added once.
        if (mission.missionId != LevelMission::kComplete) mission.taskToComplete = false;
    }
    return passedMissions;
}

// The board comes with the back end's answer; where the device keeps the scores, it is sent them now.
void PopupResultVictory::Send(const EndGameRequest& request, const Action& callback) {
    // The time, pollen and predators are noted before the request goes out, so they are in the
    // history whichever way it ends.
    NoteOutcome();
    const auto onReply = [this, request, callback](const EndGameResponse& reply) {
        if (!reply.winSaved) {
            // The battle's end was saved without its win: its hires and boosts are gone, and the level is still to be
            // won.
            EconomyApplier::ApplyBattleEnd(reply);
            // Why is logged where the save refused it, a full disk as no fault of the game's.
            base::LogWarning("[PopupResultVictory][Offline] the win could not be saved — abort.");
            ShowWinNotSaved();
            return callback();
        }
        // Comes before the callback, so that _levelSlotReward is already set when the caller moves
        // on and OnTapToContinue can choose the slot stage.
        ApplySlotReward(reply.levelSlotReward);
        callback();
        GetLevelInfo();
        EconomyApplier::ApplyBattleEnd(reply);
        if (LeaderboardService::IsOffered() && reply.currentLeaderBoard)
            _popupResultLeaderboard->SetData(reply.currentLeaderBoard);
        // This outcome carries the player's own entry, so the board is filled with that single
        // row, which also serves as the player's own. Without an entry the board is left as it
        // was.
        const auto showRank = [this](const std::optional<LeaderboardService::EndGameSubmitOutcome>& outcome) {
            if (outcome && outcome->Me)
                _popupResultLeaderboard->SetData(CurrentLeaderBoard{{*outcome->Me}, outcome->Me});
        };
        // The mission list is optional in the request, but SendWinData always fills it, so it can
        // be dereferenced here.
        LeaderboardService::SubmitMissionAtEndGame(request.levelId, *request.passedMissions,
                                                   base::Owned(this, showRank));
    };
    // All three kinds of refusal drop the battle's end in the same way and run the callback. They
    // differ in the log, and in that a time-out leaves the rows and the doubling offer as they
    // are.
    const auto onRefusal = [this, request, callback](const EconomyRefusal& refusal) {
        switch (refusal.kind) {
            case EconomyRefusal::Kind::TimedOut: base::LogError("Send Win time out !!!!"); break;
            case EconomyRefusal::Kind::Error:
                base::LogError(
                    "[PopupResultVictory] QVT-5973 — Send Win Data Error. levelId: {}, _currentPlayLevel: {}, "
                    "gameplayHistoryId: {}. Error: {}",
                    request.levelId, _currentPlayLevel, request.gameplayHistoryId, refusal.why);
                break;
            case EconomyRefusal::Kind::Refused:
                // Why is logged where the save refused it, a full disk as no fault of the game's.
                base::LogWarning("[PopupResultVictory][Offline] EndGameLocal returned null — abort.");
                break;
        }
        EconomyApplier::ApplyBattleEndUnanswered();
        // Without an answer the back end may hold the win, and judges a doubling itself.
        if (refusal.kind != EconomyRefusal::Kind::TimedOut) ShowWinNotSaved();
        callback();
        if (refusal.kind == EconomyRefusal::Kind::TimedOut) RecoverFromTimeOut();
    };
    Economy().EndBattle(request, {.done = base::Owned(this, onReply), .refused = base::Owned(this, onRefusal)});
}

void PopupResultVictory::ApplySlotReward(const std::optional<LevelSlotReward>& reward) {
    // One kind of slot is enough: 0 tower slots and 1 alchemy slot go on, 0 and 0 stop here and
    // leave no slot stage to show.
    if (!reward || (reward->towerSlotAmount < 1 && reward->alchemySlotAmount < 1)) return;
    _levelSlotReward = reward;
    // The loadout and the alchemist play their own unlock animations from these.
    BrekUtils::SetIntValue(BrekConstant::KEY_SAVE_TOWER_SLOT_REWARD_TO_PLAY_ANIM, reward->towerSlotAmount);
    // Both keys are written even when one amount is 0, so a value left from an earlier reward does
    // not stay behind.
    BrekUtils::SetIntValue(BrekConstant::KEY_SAVE_ALCHEMIST_SLOT_REWARD_TO_PLAY_ANIM, reward->alchemySlotAmount);
}

// The rows show the missions as they were before this battle, and nothing is offered twice that was not paid once.
void PopupResultVictory::ShowWinNotSaved() {
    if (!_levelDetail) return;
    // Taking the offer back also yields the ids of the missions it held. Those were open before
    // the battle, and SetMissionDataAndCheckPassMissions has since cleared their flags.
    const std::vector<int> firstWins = _btnX2Reward->Withdraw();
    for (std::size_t row = 0; MissionDetail & mission : _levelDetail->missions) {
        // The flag is restored before the row is filled, because SetData reads the mission. For
        // kComplete, whose flag was never cleared, this changes nothing.
        if (std::ranges::count(firstWins, mission.missionId) > 0) mission.taskToComplete = true;
        if (row < _missionReward.size()) _missionReward[row++]->SetData(mission, false);
    }
}

std::vector<LevelReward> PopupResultVictory::GetItemShare() const {
    return _btnX2Reward->Granted();
}

// ---- The screen ----

void PopupResultVictory::SetData() {
    BeginShow();
    // A tap does not cancel this timer: after a tap at 2 seconds, OnTapToContinue still runs again
    // at 4.25. Once the buttons are up that second call changes nothing, as ShowButtons returns at
    // once.
    After(kAutoContinueSeconds, [this] { OnTapToContinue(); });
}

void PopupResultVictory::Start() {
    ResultPanel::Start();
    _victoryContinueButton->onClick.Subscribe(this, &PopupResultVictory::OnClickVictoryNextButton);
    _btnX2Reward->onClaimed.Subscribe(this, [this] { Track(Analytic::GAMEPLAY_RESULT_CLAIM_X2); });
    _popupResultLeaderboard->GetNode()->SetActive(LeaderboardService::IsOffered());
    // Relies on _currentPlayLevel, so SendWinData or SetData must have run before Start.
    _tutorialLevel1->ShowIfDue(_currentPlayLevel);
    BrekPopupManager::Instance()->OnPopupUnlockMiniGameClose.Subscribe(this, [this] {
        // The popup can also close when this panel is not waiting for it. The exchange lets
        // through only a close that StartMiniGameUnlock set up, and clears the flag so that the
        // next call can move on.
        if (!std::exchange(_isShowUnlockMiniGame, false)) return;
        _banner->SetActive(true);
        // StartMiniGameUnlock is asked once more on this way, so the panel goes on to the slots or
        // the buttons only when CheckAvailableTutorial then answers false.
        OnTapToContinue();
    });
}

void PopupResultVictory::OnTapToContinue() {
    // A tap on the prompt also counts as a tap on the first level's hint while that is showing.
    if (_tutorialLevel1 && _tutorialLevel1->GetNode()->IsActiveSelf()) _tutorialLevel1->OnClickTutorialLevel();
    // While the mini-game's unlock is up, taps and the timer end here. The flag is tested first,
    // so the unlock is not started a second time.
    if (_isShowUnlockMiniGame || StartMiniGameUnlock()) return;
    _levelSlotReward ? ShowNewSlots() : ShowButtons();
}

// Returns true when an unlock has been started and the panel has to wait for its popup to close. A
// replay never starts one: a player whose highest level is 31 gets none for winning level 5 again.
bool PopupResultVictory::StartMiniGameUnlock() {
    const int reached = BrekDataManager::Instance()->GetUserData()->CurrentLevel();
    if (BrekDataManager::IsReplayOldLevel() || std::ranges::count(kLevelsThatOpenWithAMiniGame, reached) == 0)
        return false;
    TutorialMenu* tutorials = TutorialMenu::Instance();
    if (!tutorials || !tutorials->CheckAvailableTutorial(reached, false, false)) return false;
    BrekAudioManager::Instance()->PlaySfx(AudioName::Reward);
    // Stays set until OnPopupUnlockMiniGameClose fires. The banner is hidden for the same span and
    // comes back in that handler.
    _isShowUnlockMiniGame = true;
    _banner->SetActive(false);
    return true;
}

void PopupResultVictory::ShowNewSlots() {
    _banner->SetActive(false);
    // With the prompt gone, a tap cannot start the slot show again while it plays.
    _tapToContinueButton->GetNode()->SetActive(false);
    _unlockSlot->Play(*_levelSlotReward, [this] {
        // Cleared only when the show is over, since Play was given the reward itself. Once it is
        // empty, OnTapToContinue goes to the buttons instead of coming back here.
        _levelSlotReward.reset();
        _banner->SetActive(true);
        OnTapToContinue();
    });
}

// Winning level 15 or 18 for the first time leads to the main menu, where its tutorial waits;
// winning it again as a replay leads to the level map like any other level.
bool PopupResultVictory::ShouldReturnToMainMenuForUnlockTutorial() const {
    return !BrekDataManager::IsReplayOldLevel() && std::ranges::count(kLevelsWithAMenuTutorial, _currentPlayLevel) > 0;
}

void PopupResultVictory::OnClickVictoryNextButton() {
    // The destination is chosen inside the action, so it is settled only after the invite and the
    // ad are done with.
    Leave(Placement::ZQ_WIN_CLICK_NEXT, /*refreshLeaderboard=*/true, [this] {
        Track(Analytic::GAMEPLAY_RESULT_CONTINUE);
        if (ShouldReturnToMainMenuForUnlockTutorial()) return GoToMainMenu();
        BrekSceneManager::Instance()->BackToSelectLevel([] { BrekUtils::SetShowLevelMap(true, true); });
    });
}

}  // namespace game
