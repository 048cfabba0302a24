/*
 * Puts the state of a Cyclopuff run on screen and answers the buttons over it. Start hides what
 * must not show yet, binds the buttons and takes the reward's count over from the shared flow;
 * Update then starts the first banner, refreshes the board's time and moves the flying stars. The
 * board's rows are matched to the missions by index. A finished level goes from LevelDone through
 * FlyStar to the arrivals in Update. ShowResult has to come before CountReward, which adds the
 * reward to the amber that ShowResult recorded.
 */
#include "minigames/cyclopuff/panels.h"

#include <cmath>

#include "base/log.h"
#include "core/audio/audio_manager.h"
#include "core/player/data_manager.h"
#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "engine/time/clock.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/layout.h"
#include "minigames/cyclopuff/game.h"
#include "minigames/cyclopuff/logic/score.h"
#include "minigames/cyclopuff/logic/stats.h"
#include "minigames/hub/framework/audio_manager.h"
#include "minigames/hub/framework/player_pref_key.h"
#include "minigames/hub/framework/reward_flight.h"
#include "minigames/hub/mini_game_mission.h"

namespace game::cyclopuff {

REGISTER_COMPONENT(CyclopuffPanels);

namespace {

// One drawn mission with a name is enough to give the whole board the larger width.
constexpr float kSmallBoard = 475, kBigBoard = 620;
constexpr float kBoardTuck = 103;  // what stays in sight of a hidden board
constexpr float kWarningSeconds = 10;
// Longer than the 0.5 s slide in SetBoardOpen, so the board is in place before FlyStar reads where
// the stars start and land.
constexpr float kStarDelay = 1;

// What the row counts, named beside its picture: the combo's chain, or the beetles to knock out and the pickups to
// catch.
const char* MissionName(MissionType type) {
    // ShowBoard also uses this to choose the board's width and whether a row shows its name, so a
    // case added or dropped here changes the layout too.
    switch (type) {
        case MissionType::ComboMission: return "CP_COMBO";
        case MissionType::NormalJBMission: return "CP_MISSION_NORMAL_JB";
        case MissionType::SmartJBMission: return "CP_MISSION_SMART_JB";
        case MissionType::ToughJBMission: return "CP_MISSION_TOUGH_JB";
        case MissionType::FourLeaveGrassMission: return "CP_MISSION_CLOVER";
        case MissionType::TwisterMission: return "CP_MISSION_TWISTER";
        case MissionType::MushroomDestroyerMission: return "CP_MISSION_MUSHROOM";
        default: return "";
    }
}

const char* MissionPicture(MissionType type) {
    switch (type) {
        case MissionType::ComboMission: return "cp_mission_combo";
        case MissionType::NormalJBMission: return "cp_mission_normal_jb";
        case MissionType::SmartJBMission: return "cp_mission_smart_jb";
        case MissionType::ToughJBMission: return "cp_mission_tough_jb";
        case MissionType::FourLeaveGrassMission: return "cp_mission_clover";
        case MissionType::TwisterMission: return "cp_mission_twister";
        case MissionType::MushroomDestroyerMission: return "cp_mission_mushroom";
        default: return "cp_star";
    }
}

minigame::AudioManager* Audio() {
    return minigame::AudioManager::Instance();
}

void Click() {
    PlaySound(CPAudio::ButtonClick);
}

std::string Points(int current, int needed) {
    return std::to_string(current) + "/" + std::to_string(needed);
}

// Looks a row's part up by the name of its child and gives null when there is no such child. The
// callers test the result, so a row template may do without a part.
template <class T>
T* In(Node& row, const char* name) {
    Node* child = row.Find(name);
    return child ? child->Get<T>() : nullptr;
}

// Rows stand in the order of the missions, so a mission's index is also its child's index. Without
// the content node, or with too few children, the result is null and the callers draw nothing.
Node* RowOf(Node* content, size_t mission) {
    return content && int(mission) < content->ChildCount() ? content->Child(int(mission)) : nullptr;
}

// Long counts of levels shrink the two level labels to fit.
constexpr float kThousandsSize = 56, kHundredThousandsSize = 48;
constexpr float kRewardCountSeconds = 1, kMissionCountSeconds = 0.5f;
constexpr float kRowDrop = 160;  // how far above its first place the rows set off
constexpr float kFirstRowSeconds = 0.4f, kNextRowSeconds = 0.2f;
constexpr float kIconSpeed = 10, kCanvasUnit = 100;  // the reward's icons fly 10 units a second; a unit is 100 pixels

}  // namespace

void CyclopuffPanels::Start() {
    for (Node* hidden : {alert.Get(), missionStart.Get(), missionCompleted.Get(), board.Get(), tutorial.Get(),
                         confirmPanel.Get(), confetti.Get()}) {
        if (hidden) hidden->SetActive(false);
    }
    // The confetti falls over the panel behind its figures and buttons, never over their words.
    if (confetti) confetti->SetAsFirstSibling();
    // Each handler is wrapped by Guarded, so the bound buttons share one click guard. A button
    // that is not set is skipped.
    const auto bind = [this](const Ref<engine::Button>& button, Action action, bool releaseTime = false) {
        if (button) button->onClick.Subscribe(this, Guarded(std::move(action), releaseTime));
    };
    bind(btnHideMission, [this] {
        Click();
        SetBoardOpen(false);
    });
    bind(btnOpenMission, [this] {
        Click();
        SetBoardOpen(true);
    });
    bind(btnNext, [this] {
        Click();
        // Pages run from 0 to 12, as there are 13: a press on page 12 stays at 12, just as
        // btnPrevious stays at 0.
        ShowPage(std::min(_page + 1, kTutorialPages - 1));
    });
    bind(btnPrevious, [this] {
        Click();
        ShowPage(std::max(_page - 1, 0));
    });
    bind(btnBack, [this] {
        Click();
        CloseTutorial();
    });
    // The pause: music and sound follow the main game's settings too; help hides the pause until it closes.
    bind(btnMusic, [this] {
        if (Audio()) Audio()->MusicToggle();
        BrekAudioManager::Instance()->OnOffMusic();
        ShowSwitches();
        Click();
    });
    bind(btnSound, [this] {
        if (Audio()) Audio()->SfxToggle();
        BrekAudioManager::Instance()->OnOffSound();
        ShowSwitches();
        Click();  // after the switch: muting gives no click, unmuting one
    });
    bind(btnTutorial, [this] {
        Click();
        // The second flag records that the pause opened the tutorial; CloseTutorial needs it to
        // bring the pause back.
        ShowTutorial(false, true);
        if (pausePanel) pausePanel->SetActive(false);
    });
    // The one button bound with `releaseTime`: its press does not free the lock by hand in
    // Guarded.
    bind(
        btnPauseHome,
        [this] {
            Click();
            if (confirmPanel) confirmPanel->SetActive(true);
        },
        true);
    bind(btnNo, [this] {
        Click();
        if (confirmPanel) confirmPanel->SetActive(false);
    });
    if (auto* game = Game()) {
        // Rounded down to whole seconds, so 59.9 still shows as 59.
        game->OnTimeChanged.Subscribe(this, [this](float seconds) {
            if (txtTimer) txtTimer->SetPlainText(FormatTimer(std::floor(seconds)));
        });
    }
    if (txtTimer) txtTimer->SetPlainText("00:00");
    // The same 2 that PlayerStats gives the player, so the label is right before any health change
    // is reported.
    ShowHealth(2, 2);
    if (auto* flow = Game() ? Game()->Flow() : nullptr) {
        flow->countReward = false;  // the reward counts up here, after its sound
        flow->OnReward.Subscribe(this, &CyclopuffPanels::CountReward);
    }
}

void CyclopuffPanels::Update() {
    auto* game = Game();
    if (!game) return;
    // The first play brings the start alert, then the first level's banner.
    if (!_hudShown && game->IsRunning()) {
        // Set before the banner opens, so later frames of the same run do not start the alert
        // again.
        _hudShown = true;
        ShowBanner(*alert, [this] { ShowMissionStart(); });
    }
    // Read every frame while the pause is open, so a mute that was changed elsewhere shows here as
    // well.
    if (pausePanel && pausePanel->IsActive()) ShowSwitches();
    const float dt = engine::DeltaTime();
    // Counts down one second at a time. Update adds 1 instead of setting 1, which keeps the
    // overshoot: at -0.02 the next wait is 0.98 s, and the refreshes do not drift.
    if (board && board->IsActive() && (_boardClock -= dt) <= 0) {
        _boardClock += 1;
        ShowBoardTime();
    }
    // The finished rows' stars fly to the board's star, speeding up; each arrival counts for the level.
    for (Star& star : _stars) {
        if (!star.node) continue;
        star.speed += 10;
        const Vec2 at = star.node->Position();
        star.node->SetPosition(MoveTowards(at, star.target, star.speed * dt));
        const Vec2 left = star.target - star.node->Position();
        const float d = std::sqrt(left.x * left.x + left.y * left.y);
        // The star grows over the first half of its way and shrinks twice as fast over the second.
        // One that set out 400 away grows until 200 are left.
        star.node->SetScale(star.node->Scale() + Vec2(d > star.distance / 2 ? 0.02f : -0.04f));
        // Closer than 20 counts as arrived. The entry is only emptied here and erased after the
        // loop, because erasing it now would upset the iteration.
        if (d < 20) {
            star.node->Destroy();
            star.node = nullptr;
            game->Missions().StarArrived();
        }
    }
    std::erase_if(_stars, [](const Star& star) { return !star.node; });
}

Action CyclopuffPanels::Guarded(Action action, bool releaseTime) {
    return [this, action = std::move(action), releaseTime] {
        // Without a guard component the action simply runs. With one, the guard receives the press
        // and the action together and runs the action through its callback.
        if (!preventMultiClick) return action();
        preventMultiClick->OnClickedButton(releaseTime, [this, &action, releaseTime] {
            // The lock is given back before the action starts, so the guard is already free for
            // the next press whatever the action opens or hides.
            if (!releaseTime) preventMultiClick->OnManualReleaseButton();
            action();
        });
    };
}

// ---- HUD ----

void CyclopuffPanels::ShowHealth(int health, int max) {
    if (txtHealth) txtHealth->SetPlainText(std::to_string(health) + "/" + std::to_string(max));
}

// Counts up from the last score passed in, not from the digits on screen: after 30, a score of 45
// counts from 30 to 45. Zero is written at once and resets the starting point for a new count.
void CyclopuffPanels::ShowScore(int score) {
    if (!txtScore) return;
    if (score == 0) {
        _previousScore = 0;
        return txtScore->SetNumber(0);
    }
    minigame::CountNumber(*txtScore, _previousScore, score, 0.5f);
    _previousScore = score;
}

void CyclopuffPanels::HideHud() {
    // The node switched off is the one the flow holds, not this component's own `hud`.
    if (auto* game = Game(); game && game->Flow()) game->Flow()->hud->SetActive(false);
}

// ---- Banners ----

void CyclopuffPanels::ShowBanner(Node& banner, Action then) {
    banner.SetActive(true);
    PunchScale(&banner, Vec2(0.15f), 0.4f, 4);
    After(
        kBannerSeconds,
        [node = Ref<Node>(&banner), then = std::move(then)] {
            // The banner is held by reference and tested again, since two seconds pass before this
            // runs. It is hidden before `then`, so a following banner does not overlap it.
            if (node) node->SetActive(false);
            if (then) then();
        },
        engine::Clock::Game);
}

// Follows both the start alert and the completed banner. The level is read when this banner opens,
// not when the chain was set up, so it names the level that is current by then.
void CyclopuffPanels::ShowMissionStart() {
    auto* game = Game();
    if (!game || !missionStart) return;
    if (txtMissionStart)
        txtMissionStart->SetPlainText(Tr("CY_MISSION") + " " + std::to_string(game->Missions().CurrentLevel()) + "!");
    ShowBanner(*missionStart);
}

void CyclopuffPanels::ShowLevelCompleted(int level) {
    if (!missionCompleted) return;
    // The level just finished: its stars are in, and the missions move on to the next only after this.
    if (txtMissionCompleted) txtMissionCompleted->SetKey("CP_MISSION_COMPLETED", {std::to_string(level)});
    ShowBanner(*missionCompleted, [this] { ShowMissionStart(); });
}

// ---- The board ----

void CyclopuffPanels::ShowBoard() {
    auto* game = Game();
    if (!game || !board || !missionContent) return;
    LevelMissions& missions = game->Missions();
    board->SetActive(true);
    if (txtLevelMission) txtLevelMission->SetPlainText(Tr("CY_LEVEL") + " " + std::to_string(missions.CurrentLevel()));
    bool big = false;
    const std::vector<SingleMission>& drawn = missions.Missions();
    for (size_t i = 0; i < drawn.size(); ++i) {
        const SingleMission& mission = drawn[i];
        big |= *MissionName(mission.type) != 0;  // a named row wants the wide board
        // Rows left from an earlier level are used again, and a new one is made only when the
        // children run out. That is why each part below is set back to its starting look.
        Node* row = int(i) < missionContent->ChildCount() ? missionContent->Child(int(i))
                                                          : engine::Instantiate(rowTemplate, missionContent.Get());
        row->SetActive(true);
        if (auto* icon = In<engine::Image>(*row, "Icon")) icon->picture = engine::Picture(MissionPicture(mission.type));
        if (auto* name = In<engine::Label>(*row, "Name")) {
            name->GetNode()->SetActive(*MissionName(mission.type) != 0);
            // The chain asked for grows with the mission's level and stops at 9: a LevelMission of
            // 3 gives 4, 7 gives 8, and 8 or more gives 9.
            const int chain = mission.LevelMission >= 8 ? 9 : mission.LevelMission + 1;
            if (mission.type == MissionType::ComboMission) {
                name->SetKey("CP_COMBO", {std::to_string(chain)});
            } else if (*MissionName(mission.type)) {
                name->SetKey(MissionName(mission.type));
            }
        }
        if (auto* points = In<engine::Label>(*row, "Points")) {
            points->GetNode()->SetActive(true);
            points->SetPlainText(Points(0, mission.PointNeeded));
        }
        // FlyStar turns a finished row's star transparent, so a row used again needs it back.
        if (auto* star = In<engine::Image>(*row, "Star")) star->SetAlpha(1);
        if (Node* check = row->Find("Check")) check->SetActive(false);
        if (Node* line = row->Find("GreenLine")) line->SetActive(false);
    }
    // Spare rows are hidden, not destroyed. LevelDone passes over them, so they send no stars.
    for (int i = int(drawn.size()); i < missionContent->ChildCount(); ++i) missionContent->Child(i)->SetActive(false);
    // As tall as its rows.
    if (boardBackground) boardBackground->SetSizeDelta({big ? kBigBoard : kSmallBoard, 190 + 118.0f * drawn.size()});
    // The first time shown is one second short; the missions keep the true count.
    missions.SetTimeLimitedLevel(missions.TimeLimitedLevel() - 1);
    // LevelDone and LevelFailed lock this button; showing the board for a level unlocks it.
    if (btnHideMission) btnHideMission->SetInteractable(true);
    SetBoardOpen(true);
    // The time is written just below, so Update waits a full second before its first refresh.
    _boardClock = 1;
    ShowBoardTime();
}

void CyclopuffPanels::HideBoard() {
    if (board) board->SetActive(false);
}

void CyclopuffPanels::ShowBoardTime() {
    auto* game = Game();
    if (!game || !txtTime) return;
    const float left = std::max(0.0f, game->Missions().TimeLimitedLevel());
    txtTime->SetPlainText(Tr("CY_TIME") + ": " + FormatTimer(left));
    // The warning starts strictly below 10 s; at exactly 10 the text is still white.
    const bool warning = left < kWarningSeconds;
    txtTime->color = warning ? Color{1, 0.35f, 0.3f, 1} : Color{1, 1, 1, 1};
    // The alert lines are on only while the board is hidden, so the red line shows only then too.
    if (redLine) redLine->SetActive(warning && alertLines && alertLines->IsActiveSelf());
}

// Opening shows the whole board at once and slides it in; hiding slides it aside first, then dims what stays in
// sight and shows its alert lines.
void CyclopuffPanels::SetBoardOpen(bool open) {
    if (!boardBackground) return;
    // Has to be set before `look` runs, because `look` gives up when this differs from its own
    // `open`.
    _boardOpen = open;
    const auto look = [this, open] {
        if (!boardBackground || _boardOpen != open) return;  // opened again while it slid aside
        if (btnOpenMission) btnOpenMission->GetNode()->SetActive(!open);
        if (btnHideMission) btnHideMission->GetNode()->SetActive(open);
        if (alertLines) alertLines->SetActive(!open);
        if (auto* image = boardBackground->Get<engine::Image>()) image->SetAlpha(open ? 1 : 0.5f);
        ShowBoardTime();
    };
    if (open) look();
    const float width = boardBackground->SizeDelta().x;
    // An open board rests at 0. A hidden one of width 475 goes to 475 - 103 = 372, and one of 620
    // to 517, so the same strip stays in sight.
    const engine::Tween slide = TweenAnchoredMoveX(boardBackground, open ? 0 : width - kBoardTuck, 0.5f);
    if (!open) slide.OnComplete(this, look);
}

void CyclopuffPanels::MissionPoint(size_t mission) {
    auto* game = Game();
    Node* row = RowOf(missionContent.Get(), mission);
    if (!game || !row) return;
    // The same index serves the row and the mission, so the rows must have been filled by
    // ShowBoard from this same list.
    const SingleMission& drawn = game->Missions().Missions()[mission];
    if (auto* points = In<engine::Label>(*row, "Points"))
        points->SetPlainText(Points(drawn.CurrentPoint, drawn.PointNeeded));
    if (Node* line = row->Find("GreenLine")) line->SetActive(true);
}

void CyclopuffPanels::MissionDone(size_t mission) {
    Node* row = RowOf(missionContent.Get(), mission);
    if (!row) return;
    // The check takes the place of the points. The star stays on the row until LevelDone sends it
    // off.
    if (Node* points = row->Find("Points")) points->SetActive(false);
    if (Node* check = row->Find("Check")) check->SetActive(true);
}

void CyclopuffPanels::LevelDone() {
    // The board is brought out and cannot be hidden by its button, so the stars set off and land
    // in view.
    if (btnHideMission) btnHideMission->SetInteractable(false);
    SetBoardOpen(true);
    After(
        kStarDelay,
        [this] {
            if (!missionContent) return;
            // Walks a copy of the child list, so a change to the children cannot disturb the loop.
            for (Node* row : std::vector(missionContent->Children())) {
                if (row->IsActiveSelf()) FlyStar(*row);
            }
        },
        engine::Clock::Game);
}

void CyclopuffPanels::LevelFailed() {
    // The same lock as for a finished level, but no stars are sent.
    if (btnHideMission) btnHideMission->SetInteractable(false);
    SetBoardOpen(true);
}

void CyclopuffPanels::FlyStar(Node& row) {
    auto* star = In<engine::Image>(row, "Star");
    if (!star || !starBox) return;
    // The copy hangs on the board instead of the row and is then moved over the row's star, so it
    // can leave the row on its way to the star box.
    Node* copy = Node::Create("FlyingStar", board.Get());
    copy->SetSize(star->GetNode()->Size());
    copy->Add<engine::Image>()->picture = star->picture;
    copy->SetPosition(star->GetNode()->Position());
    star->SetAlpha(0);
    const Vec2 left = starBox->Position() - copy->Position();
    // It sets off at speed 0. The starting distance is kept because Update compares against half
    // of it to turn from growing to shrinking.
    _stars.push_back({copy, starBox->Position(), 0, std::sqrt(left.x * left.x + left.y * left.y)});
}

// ---- The tutorial ----

void CyclopuffPanels::ShowTutorial(bool firstTime, bool openedFromPause, Action callBack) {
    // With no tutorial to show, the callback still runs, so whatever waits for the close can go
    // on.
    if (!tutorial) {
        if (callBack) callBack();
        return;
    }
    _tutorialFirstTime = firstTime;
    _tutorialFromPause = openedFromPause;
    _tutorialCallBack = std::move(callBack);
    tutorial->SetActive(true);
    // ShowPage hides only the page it leaves, so every page is switched off before the first one
    // is shown.
    for (const Ref<Node>& page : tutorialViews) page->SetActive(false);
    ShowPage(0);
}

void CyclopuffPanels::ShowPage(int index) {
    if (_page < int(tutorialViews.size()) && tutorialViews[_page]) tutorialViews[_page]->SetActive(false);
    _page = std::clamp(index, 0, int(tutorialViews.size()) - 1);
    if (tutorialViews.empty()) return;
    tutorialViews[_page]->SetActive(true);
    if (btnPrevious) btnPrevious->GetNode()->SetActive(_page > 0);
    if (btnNext) btnNext->GetNode()->SetActive(_page < kTutorialPages - 1);
}

void CyclopuffPanels::CloseTutorial() {
    const auto mode = _tutorialFirstTime ? TutorialCloseMode::FirstTime : TutorialCloseMode::Help;
    // A first-time close saves its flag whatever the pause flag says; the pause flag matters only
    // for help.
    switch (ResolveTutorialClose(mode, _tutorialFromPause)) {
        case TutorialCloseOutcome::CompleteFirstTime:
            minigame::PlayerPrefKey::SetCachedBoolData("TutorialFirstTime", true);
            break;
        case TutorialCloseOutcome::ReturnToPause:
            if (pausePanel) pausePanel->SetActive(true);
            break;
        case TutorialCloseOutcome::CloseOnly: break;
    }
    tutorial->SetActive(false);
    // Taken out before the call, so a callback that opens the tutorial again can store a new one
    // without losing it.
    if (Action once = std::exchange(_tutorialCallBack, {})) once();
}

void CyclopuffPanels::ShowSwitches() {
    auto* audio = Audio();
    if (!audio) return;
    if (imgMusic) imgMusic->picture = engine::Picture(audio->IsMuteMusic() ? "ic_music_off" : "ic_music");
    if (imgSound) imgSound->picture = engine::Picture(audio->IsMuteSfx() ? "ic_sound_off" : "ic_sound");
}

// ---- The result ----

// The run's figures are kept with the bests; a new best of levels cleared gets confetti. Shown as the run ends, just
// before the shared result makes the run's one report.
void CyclopuffPanels::ShowResult() {
    // Only the first call does the work. A second one could read the amber again and upset the
    // balance that CountReward starts from.
    if (std::exchange(_resultShown, true)) return;
    HideBoard();
    auto* game = Game();
    if (!game) return;
    namespace prefs = minigame::PlayerPrefKey;
    const ScoreKeeper& score = game->Score();
    for (int i = 0; i < ScoreKeeper::kLongestChain; ++i) {
        prefs::SetCachedIntData("Combo" + std::to_string(i), score.GetCombo()[i]);
        if (i < int(txtCombos.size()) && txtCombos[i]) txtCombos[i]->SetNumber(score.GetCombo()[i]);
    }
    const float time = score.GetTime();
    prefs::SetCachedFloatData("Time", time);
    prefs::RaiseCachedFloatData("BestTime", time);
    prefs::SetCachedIntData("EliminatedEnemies", score.GetEliminatedEnemies());
    prefs::SetCachedIntData("Rewards", score.GetRewards());
    prefs::SetCachedIntData("MissionDone", score.GetMission());
    const bool newBest = prefs::RaiseCachedIntData("BestMission", score.GetMission());
    // Read after the raise above, so a run that beats the old best is itself shown as the best.
    const int best = prefs::GetCachedIntData("BestMission");
    if (confetti) confetti->SetActive(false);
    // Both start equal; CountReward moves the new amount on when there is a reward.
    _oldUserAmber = _newUserAmber = BrekDataManager::Instance()->GetUserData()->Amber();
    if (txtNectar) txtNectar->SetPlainText(std::to_string(_oldUserAmber));
    if (txtEliminatedEnemies) txtEliminatedEnemies->SetNumber(score.GetEliminatedEnemies());
    if (txtRunTime) txtRunTime->SetPlainText(FormatTimer(time));
    if (txtBestTime) txtBestTime->SetPlainText(FormatTimer(prefs::GetCachedFloatData("BestTime")));
    for (const Ref<engine::Label>& label : {txtMission, txtBestMission}) {
        if (!label) continue;
        label->SetPlainText("0");
        // Both labels take the size that the longer of the two numbers needs: 850 leaves it alone,
        // 1500 gives 56 and 120000 gives 48.
        const int longest = std::max(score.GetMission(), best);
        if (longest >= 100000)
            label->size = kHundredThousandsSize;
        else if (longest >= 1000)
            label->size = kThousandsSize;
    }
    if (newBest && confetti) {
        base::Log("PlayEffect !!!");
        confetti->SetActive(true);
        After(5, [this] {
            if (confetti) confetti->SetActive(false);
        });
    }
}

// The report's answer: the reward counts up after its sound, then flies into the balance; the levels finished and
// the best count up after the reward's sound, then the best after the score's.
void CyclopuffPanels::CountReward(int reward) {
    auto* game = Game();
    if (!game) return;
    const int levels = game->Score().GetMission();
    const int best = minigame::PlayerPrefKey::GetCachedIntData("BestMission");
    // The lengths of the two clips time the steps. If they last 1.5 s and 0.5 s, the levels begin
    // to count at 1.5 s and the best at 2 s.
    const float adding = ClipSeconds(CPAudio::NectarAdding), scoring = ClipSeconds(CPAudio::Score);
    // The rows are filled right after this; once they stand in their places they drop in.
    After(0, [this] { SlideInRows(); });
    // Without a reward there is no adding sound and no balance step, but the two counts further
    // down keep the same waits.
    if (reward != 0) {
        // 100 amber and a reward of 25 give 125.
        _newUserAmber = _oldUserAmber + reward;
        PlaySound(CPAudio::NectarAdding);
        After(adding, [this, reward] {
            auto* flow = Game() ? Game()->Flow() : nullptr;
            // With no label to count on, the balance step follows at once instead of after the
            // count.
            if (!flow || !flow->txtReward) return BalanceStep();
            minigame::CountNumber(*flow->txtReward, 0, reward, kRewardCountSeconds, [this] { BalanceStep(); });
        });
    }
    After(adding, [this, levels] {
        PlaySound(CPAudio::Score);
        if (txtMission) minigame::CountNumber(*txtMission, 0, levels, kMissionCountSeconds);
    });
    After(adding + scoring, [this, best] {
        PlaySound(CPAudio::ScoreCalculating);
        if (txtBestMission) minigame::CountNumber(*txtBestMission, 0, best, kMissionCountSeconds);
    });
}

// The mission rows drop into their places one after another, the first in 0.4 s, the others in 0.2 s each.
void CyclopuffPanels::SlideInRows() {
    auto* flow = Game() ? Game()->Flow() : nullptr;
    if (!flow) return;
    std::vector<Ref<Node>> rows;
    std::vector<float> places;
    for (const Ref<MiniGameMissionComponent>& row : flow->missionRows) {
        // Hidden rows are left out, so they take up no time in the chain of drops.
        if (!row || !row->GetNode()->IsActiveSelf()) continue;
        rows.emplace_back(row->GetNode());
        places.push_back(row->GetNode()->AnchoredPosition().y);
    }
    if (rows.empty()) return;
    // Their places are the list's, laid out now for the rows just filled.
    if (Node* list = rows.front()->Parent()) engine::RebuildLayout(*list);
    // The places noted above may date from before the layout; these are where the rows must land.
    for (size_t i = 0; i < rows.size(); ++i) places[i] = rows[i]->AnchoredPosition().y;
    // All rows wait at one height, 160 above the first place. With places at -40 and -160, both
    // start at 120.
    for (const Ref<Node>& row : rows) row->SetAnchoredPosition({row->AnchoredPosition().x, places.front() + kRowDrop});
    SlideRow(std::move(rows), std::move(places), 0);
}

// Each tween's end calls this again for the next row, so the rows never move together: three take
// 0.4 + 0.2 + 0.2 = 0.8 s. It stops after the last row or at an empty reference. Real time keeps
// the drop independent of the time scale, and the callback carries its own copies of the lists
// because it runs after this call has returned.
void CyclopuffPanels::SlideRow(std::vector<Ref<Node>> rows, std::vector<float> places, size_t row) {
    if (row >= rows.size() || !rows[row]) return;
    const float seconds = row == 0 ? kFirstRowSeconds : kNextRowSeconds;
    TweenAnchoredMoveY(rows[row], places[row], seconds)
        .SetEase(engine::Ease::Linear)
        .OnRealTime()
        .OnComplete(this, [this, rows, places, row] { SlideRow(rows, places, row + 1); });
}

// The balance counts from the old amber to the new while the reward's icons fly into it.
void CyclopuffPanels::BalanceStep() {
    engine::SetTimeScale(1);
    // The icons need a gain of at least 1 and nodes to fly between. The number below counts to the
    // new amount with or without them.
    if (_newUserAmber - _oldUserAmber >= 1 && imgNectar && nectarBox && imgNectar->Parent()) {
        minigame::BurstRewardIcons(*imgNectar, *imgNectar->Parent(), nectarBox->Position(), kIconSpeed, {},
                                   kCanvasUnit);
    }
    if (txtNectar) minigame::CountNumber(*txtNectar, _oldUserAmber, _newUserAmber, kRewardCountSeconds);
}

}  // namespace game::cyclopuff
