/*
 * Runs a game from the start count-down to the result as a set of states, each sharing the
 * controller through `game`. A state asks for its successor by setting `forceNextState`. The
 * controller keeps the data that outlives a state (score, elapsed time, the current lap's values)
 * and passes pauses, resumes and misses on to whichever state is current. The normal path is
 * Prepare, Running, Ending, End and Idle, with trips from Running into Pause and BreakLap. The
 * scene's entry dresses the court and starts the first game from the curtain's callback.
 */
#include "minigames/hoopgrub/game_play_controller.h"

#include "base/log.h"
#include "core/player/data_manager.h"
#include "core/text/texts.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/register.h"
#include "engine/scene/scenes.h"
#include "engine/scene/signals.h"
#include "engine/time/clock.h"
#include "minigames/hoopgrub/agents.h"
#include "minigames/hoopgrub/panels.h"
#include "minigames/hoopgrub/screen_ids.h"
#include "minigames/hoopgrub/shell/profile_manager.h"
#include "offline/logic/reward_portal_play_session.h"
#include "rewards/ads/ads_manager.h"
#include "telemetry/analytics_manager.h"

namespace game::hoopgrub {

REGISTER_COMPONENT(GamePlayController);
REGISTER_COMPONENT(MainMenuManager);

namespace {

constexpr float kStartBonusSeconds = 5;
constexpr float kPrepareDelay = 4;  // the start count-down's length: play begins then, whoever calls first

}  // namespace

// ---- The TV back key ----

namespace Tv {
// Prepare, the resume count-down and Ending take the lock, and Running's entry lets it go. Like
// the three helpers below, this does nothing when there is no back manager.
void Lock() {
    if (auto* tv = TvBackNavigationManager::Instance()) tv->ActivateBackLock();
}
void Release() {
    if (auto* tv = TvBackNavigationManager::Instance()) tv->ReleaseBackLock();
}
void AddBack(Action action) {
    if (auto* tv = TvBackNavigationManager::Instance()) tv->AddState(std::move(action));
}
void PopBack() {
    if (auto* tv = TvBackNavigationManager::Instance()) tv->PopState();
}
}  // namespace Tv

// ---- The states ----

struct HGStates {
    struct Prepare final : GameState {
        // Both the four-second timer and the count-down panel end in OnDonePrepare. This flag lets
        // the first one through and stops the other.
        bool _onDonePrepare = false;

        void OnEnter() override {
            Tv::Lock();
            GameState::OnEnter();
            game->_scoreCalculator.ClearScore();
            game->RunningElapsedTime = 0;
            RewardPortalPlaySession::MarkStart();
            _onDonePrepare = false;
            // The callbacks below can fire after the scene has gone. The Ref then tests false,
            // which also protects `this`, because the state belongs to the controller's machine.
            const Ref<GamePlayController> owner = game;
            // The offer needs both a player who still has ads and a panel set in the scene. If
            // either is missing, the code falls through to the count-down and gives the bonus
            // straight away.
            if (!BrekDataManager::Instance()->GetUserData()->IsRemovedAds() && game->panelAdditionalResource) {
                game->panelAdditionalResource->Show(
                    Tr("HG_BEGIN_GAME_REWARD"), kStartBonusSeconds,
                    [this, owner] {
                        if (owner) StartSequence();
                    },
                    [owner] {
                        if (owner) owner->DoSetScoreToUnstopppable = true;
                        RewardPortalPlaySession::MarkStartRewardAdWatched();
                    },
                    {}, BrekMiniGame::MINI_HOOPGRUB);
                // The panel's first callback starts the sequence later. Without this return the
                // count-down would run beneath the offer, and the bonus would be given whether or
                // not it was earned.
                return;
            }
            StartSequence();
            game->DoSetScoreToUnstopppable = true;  // a player without ads always has the start bonus
        }

        // The how-to-play pages the first time, then the score panel and the count-down into play.
        void StartSequence() {
            const Ref<GamePlayController> owner = game;
            // Kept as a lambda because it runs either at once or when the how-to-play pages call
            // back. It holds its own copy of `owner`, so it stays valid after StartSequence has
            // returned.
            auto countDown = [this, owner] {
                if (!owner) return;
                // Set before the panels are looked up, so play still begins after the delay when
                // there is no panel host to run the visible count-down.
                owner->After(kPrepareDelay, [this, owner] {
                    if (owner) OnDonePrepare();
                });
                UIManager* panels = UIManager::Instance();
                if (!panels) return;
                panels->ShowPanel(ScreenID::PanelScore, PanelScoreProperties{0, 0, owner.Get()});
                panels->ShowPanel(ScreenID::PanelStart, PanelStartProperties{[this, owner] {
                                                                                 if (owner) OnDonePrepare();
                                                                             },
                                                                             true});
            };
            // Despite the key's name, a stored 1 means the pages have already been shown and are
            // to be skipped.
            if (PlayerPrefKey::GetCachedIntData(PrefKey::ShowTutorial) == 1) return countDown();
            if (UIManager* panels = UIManager::Instance()) {
                panels->ShowPanel(ScreenID::PanelTutorial, PanelTutorialProperties{[countDown] {
                                      // Written only when the pages call back, so a player who
                                      // leaves before that gets them again next time.
                                      PlayerPrefKey::SetCachedIntData(PrefKey::ShowTutorial, 1);
                                      countDown();
                                  }});
            }
        }

        // Once a preparation: play begins.
        void OnDonePrepare() {
            // The exchange comes first, so each call marks the preparation as done. If the panel
            // calls at 3.5 s, the timer at 4 s finds true and returns. The state test drops a call
            // that arrives after Prepare has been left.
            if (std::exchange(_onDonePrepare, true) || game->CurrentState() != this) return;
            base::Log("SWITCH TO RUNNING STATE");
            forceNextState = State::Running;
            if (UIManager* panels = UIManager::Instance()) {
                panels->ShowPanel(ScreenID::GamePlay, GamePlayProperties{game});
            }
        }
    };

    struct Running final : GameState {
        void OnEnter() override {
            GameState::OnEnter();
            Tv::Release();
            UIManager* panels = UIManager::Instance();
            // Prepare has normally shown this panel already, and it can still be up after a pause
            // or a break lap. The test avoids showing it a second time over a run in progress.
            if (panels && !panels->IsShown(ScreenID::GamePlay)) {
                panels->ShowPanel(ScreenID::GamePlay, GamePlayProperties{game});
            }
        }
        void OnUpdate() override {
            // Only Running and BreakLap add to the total, so pauses and count-downs are not
            // counted. Entering Running does not clear it, so a resumed run carries on from its
            // old time.
            game->RunningElapsedTime += engine::DeltaTime();
            game->OnTimeChanged.Raise(game->RunningElapsedTime);
        }
        // A lap graded in this frame may already have asked for the run's end or for the break lap: a pause in the
        // same frame must not undo either.
        void HandlePause() override {
            if (forceNextState != State::Ending && forceNextState != State::BreakLap) forceNextState = State::Pause;
        }
        // Reached from CheckUpdateLap once the last repeat of a lap that carries break data has
        // been counted.
        void HandleBreakLap() override { forceNextState = State::BreakLap; }
    };

    struct Pause final : GameState {
        void OnEnter() override {
            GameState::OnEnter();
            // Stops everything that counts engine::DeltaTime, the agents' timed states included.
            // Each way out must set it back to 1: the resume count-down, the way home and the
            // controller's OnDestroy.
            engine::SetTimeScale(0);
            if (UIManager* panels = UIManager::Instance()) {
                panels->ShowPanel(ScreenID::PausePopup, PanelPauseProperties{game});
            }
        }
        // Pause does not remember which state it came from. The caller picks the way back by
        // calling OnResume or OnResumeBreakLap.
        void HandleResume() override { CountDownTo(State::Running); }
        void HandleResumeBreakLap() override { CountDownTo(State::BreakLap); }
        void HandleBackHome() override {
            engine::SetTimeScale(1);
            forceNextState = State::Idle;
            if (UIManager* panels = UIManager::Instance()) {
                // Switches off the host's children directly, whichever panels are up, and leaves
                // only the UI camera on. The main menu has to be shown after this loop, or it
                // would be switched off with the rest.
                for (Node* panel : panels->GetNode()->Children()) {
                    if (panel->Name() != "UICamera") panel->SetActive(false);
                }
                panels->ShowPanel(ScreenID::MainMenu);
            }
        }

        // 3, 2, 1 on real time, the game still stopped; then it goes on where it stood.
        void CountDownTo(State next) {
            Tv::Lock();
            const Ref<GamePlayController> owner = game;
            if (UIManager* panels = UIManager::Instance()) {
                panels->ShowPanel(ScreenID::PanelStart,
                                  PanelStartProperties{[this, owner, next] {
                                                           // The time scale is global, so it is restored even
                                                           // if the controller has gone. Only the change of
                                                           // state depends on Pause still being current.
                                                           engine::SetTimeScale(1);
                                                           if (owner && owner->CurrentState() == this)
                                                               forceNextState = next;
                                                       },
                                                       false});
            }
        }
    };

    struct BreakLap final : GameState {
        // True once this entry has had its one try at opening the panel. Later frames then only
        // keep the clock going.
        bool isEnter = false;
        float count = 0;
        static constexpr float duration = 0.1f;

        void OnEnter() override {
            GameState::OnEnter();
            isEnter = false;
        }
        void OnUpdate() override {
            game->RunningElapsedTime += engine::DeltaTime();
            game->OnTimeChanged.Raise(game->RunningElapsedTime);
            count += engine::DeltaTime();
            // Holds the panel back for a tenth of a second. With frames of 0.03 s the count goes
            // 0.03, 0.06, 0.09, 0.12, so the fourth frame opens it.
            if (count < duration || isEnter) return;
            UIManager* panels = UIManager::Instance();
            // After a pause the panel may still be up, and then it is not opened again. If the
            // pause came before it opened, the data is still set and the panel appears after the
            // resume.
            if (panels && !panels->IsShown(ScreenID::PanelBreakLap) && game->_breakLapData) {
                const Ref<GamePlayController> owner = game;
                panels->ShowPanel(
                    ScreenID::PanelBreakLap,
                    PanelBreakLapProperties{[owner](bool passed) {
                                                // Reporting the outcome does not leave this state by
                                                // itself. That happens in HandleFinishBreakLap or
                                                // HandleOnPlayerFailed below.
                                                if (owner) owner->OnFinishBreakLap.Raise(passed);
                                            },
                                            game->_breakLapData->requiredTap, game->_breakLapData->validTime, game});
                // Must follow the reads above. While the data stays set, CheckUpdateLap sends the
                // run into a break lap instead of asking for the next lap.
                game->ResetBreakLap();
                count = 0;
            }
            isEnter = true;
        }
        void HandlePause() override { forceNextState = State::Pause; }
        void HandleFinishBreakLap() override {
            count = 0;
            isEnter = false;
            if (UIManager* panels = UIManager::Instance()) panels->HidePanel(ScreenID::PanelBreakLap);
            forceNextState = State::Running;
        }
        void HandleOnPlayerFailed() override {
            count = 0;
            forceNextState = State::Ending;
            isEnter = false;
            if (UIManager* panels = UIManager::Instance()) panels->HidePanel(ScreenID::PanelBreakLap);
        }
    };

    // The thrower cries over the missed lap.
    struct Ending final : GameState {
        static constexpr float duration = 1.5f;
        float count = 0;

        void OnEnter() override {
            GameState::OnEnter();
            Tv::Lock();
        }
        void OnUpdate() override {
            count += engine::DeltaTime();
            // The count is cleared on the way out rather than on entry, so the next run's Ending
            // again lasts its full time.
            if (count <= duration) return;
            if (UIManager* panels = UIManager::Instance()) panels->HidePanel(ScreenID::GamePlay);
            count = 0;
            forceNextState = State::End;
        }
    };

    // The losing music with Skip; the result comes at Skip or 2 s before the music ends.
    struct End final : GameState {
        float count = 0;
        // The button and the end of the music both lead to OnSkipClicked. This makes sure the
        // result is opened once per run.
        bool isSkip = false;

        void OnEnter() override {
            GameState::OnEnter();
            isSkip = false;
            count = 0;
            // Has to start before the first update, which reads the length of whatever music is
            // current.
            PlayMusic(AudioName::GameLose, false, false);
            const Ref<GamePlayController> owner = game;
            if (UIManager* panels = UIManager::Instance()) {
                panels->ShowPanel(ScreenID::PanelSkip, PanelSkipProperties{[this, owner] {
                                      if (owner && owner->CurrentState() == this) OnSkipClicked();
                                  }});
            }
        }
        void OnUpdate() override {
            count += engine::DeltaTime();
            auto* audio = AudioManager::Instance();
            const float length = audio ? audio->GetCurrentMusicLenght() : 0;
            // With a 6 s track the result comes at 4 s. With no audio manager the length is 0 and
            // the limit is -2, so it comes on the first update.
            if (count < length - 2) return;
            count = 0;
            forceNextState = State::Idle;
            // After an early Skip the state stays in End until this point, and the call then
            // returns at once because `isSkip` is set.
            OnSkipClicked();
        }
        void OnSkipClicked() {
            if (std::exchange(isSkip, true)) return;
            UIManager* panels = UIManager::Instance();
            if (!panels) return;
            panels->HidePanel(ScreenID::PanelScore);
            // The time and the counts by grade are still those of the finished run. Prepare clears
            // them when the next one starts.
            const GamePlayController& g = *game;
            panels->ShowPanel(
                ScreenID::ResultPopup,
                ResultPopupProperties{g.RunningElapsedTime, g.GetScore(Score::Good), g.GetScore(Score::Great),
                                      g.GetScore(Score::Perfect), g.GetScore(Score::Unstoppable)});
            // The top bar over the result, where its genes fly.
            panels->ShowPanel(ScreenID::PanelCurrency,
                              PanelCurrencyProperties{Tr("HG_RESULT"), std::string(ScreenID::MainMenu)});
            panels->HidePanel(ScreenID::PanelSkip);
        }
    };
};

// ---- The controller ----

GamePlayController* GamePlayController::Instance() {
    auto* services = GlobalService::Instance();
    return services ? services->GetService<GamePlayController>() : nullptr;
}

void GamePlayController::StartGame() {
    if (auto* controller = Instance()) controller->OnStartGame();
}

void GamePlayController::OnCreate() {
    // Keeps the bonus offer out of sight until Prepare shows it.
    if (panelAdditionalResource) panelAdditionalResource->GetNode()->SetActive(false);
}

void GamePlayController::Start() {
    BrekAnalyticsManager::Instance()->AnalyticWithOneParam(Analytic::MINI_GAME, AnalyticParam::MINI_GAME_CODE,
                                                           "MINI_HOOPGRUB");
    RunningElapsedTime = 0;
    InitState();
}

void GamePlayController::InitState() {
    // Both Start and OnStartGame call this, in either order. The guard keeps the states from being
    // added twice, and keeps a late Start from throwing a run already begun back to Idle.
    if (std::exchange(_inited, true)) return;
    // Gives each state its pointer to the controller as it is added. The states use `game` without
    // testing it, so this must happen before the machine starts.
    auto add = [this]<class T>(State value) { _machine.Add<T>(value).game = this; };
    add.operator()<HGStates::Prepare>(State::Prepare);
    add.operator()<HGStates::Running>(State::Running);
    add.operator()<HGStates::Pause>(State::Pause);
    _machine.Add<GameState>(State::ChangingStage).game = this;  // nothing asks for it
    add.operator()<HGStates::Ending>(State::Ending);
    add.operator()<HGStates::End>(State::End);
    add.operator()<HGStates::BreakLap>(State::BreakLap);
    add.operator()<GameState>(State::Idle);
    _machine.Start(State::Idle);
}

void GamePlayController::Update() {
    _machine.Tick();
}

void GamePlayController::OnDestroy() {
    // The time scale outlives the scene. Leaving during a pause would otherwise leave the next
    // scene standing still.
    engine::SetTimeScale(1);
}

void GamePlayController::OnStartGame() {
    // The curtain may start the game before this component's own Start has run, and the machine
    // needs its states before it can enter Prepare.
    InitState();
    _countValid = 0;
    // Drops a break lap left over from a run that ended before its panel opened.
    ResetBreakLap();
    _cachedPrevState = State::None;
    _machine.Start(State::Prepare);
}

void GamePlayController::OnPause(Action callbackOnResume) {
    _callbackOnResume = std::move(callbackOnResume);
    if (auto* state = CurrentState()) state->HandlePause();
}

void GamePlayController::OnResume() {
    if (auto* state = CurrentState()) state->HandleResume();
    // Runs as soon as the resume is asked for, while the 3, 2, 1 is still to come and the time
    // scale is still 0. OnResumeBreakLap does not call it.
    if (_callbackOnResume) _callbackOnResume();
}

void GamePlayController::OnResumeBreakLap() {
    if (auto* state = CurrentState()) state->HandleResumeBreakLap();
}

void GamePlayController::OnBackHome() {
    if (auto* state = CurrentState()) state->HandleBackHome();
}

void GamePlayController::HandleFinishBreakLap() {
    if (auto* state = CurrentState()) state->HandleFinishBreakLap();
}

void GamePlayController::OnPlayerScore() {
    if (player) player->OnPlayerScore.Raise();
    if (ball) ball->OnBallScore.Raise();
    if (hoop) hoop->OnThrowScore.Raise();
}

void GamePlayController::OnPlayerFailed() {
    // Comes before the events so that the failing clips play at normal speed, whatever the pace of
    // the missed lap.
    UpdateAnimSpeed(true);
    if (player) player->OnPlayerFail.Raise();
    if (ball) ball->OnBallFail.Raise();
    if (hoop) hoop->OnThrowFail.Raise();
    if (auto* state = CurrentState()) state->HandleOnPlayerFailed();
}

void GamePlayController::UpdateAnimSpeed(bool forceUpdate) {
    // Here `forceUpdate` means going back to normal speed. Without it the agents take the current
    // lap's scale.
    const float speed = forceUpdate ? 1 : TimeScale();
    // The casts give the list a single element type. An agent not set in the scene becomes a null
    // pointer and is skipped in the loop.
    for (BaseAgent* agent : {static_cast<BaseAgent*>(player.Get()), static_cast<BaseAgent*>(ball.Get()),
                             static_cast<BaseAgent*>(hoop.Get())}) {
        if (agent) agent->SetAnimSpeed(speed);
    }
    // The hoop's back half is an agent of its own and is not in the list above. At another speed
    // the two halves would drift apart.
    if (hoop && hoop->hoopBack) hoop->hoopBack->SetAnimSpeed(speed);
}

// ---- Laps ----

void GamePlayController::UpdateCurrentLap(const LapData& lapData, const LapData& nextLap) {
    // These copies are what the static getters below hand out, so a lap's values take effect when
    // this runs. Of the next lap only the visibility is kept.
    _globalTimeScale = lapData.GlobalTimeScale();
    _minDeviation = lapData.minDeviation;
    _maxDeviation = lapData.maxDeviation;
    _totalLap = lapData.numOfLaps;
    _isVisible = lapData.visible;
    _isNextLapVisible = nextLap.visible;
    _timePointToPoint = lapData.timePointToPoint;
    UpdateBreakLap(lapData.breakLap);
    // Comes after the new scale has been stored, since UpdateAnimSpeed reads it back through
    // TimeScale.
    UpdateAnimSpeed(false);
}

void GamePlayController::CheckUpdateLap(bool foreNextLap) {
    // The forced way drops the repeats counted so far and asks for the next lap at once, without
    // looking at a waiting break lap.
    if (foreNextLap) {
        _countValid = 0;
        engine::SendMessage(MessageType::OnGameUpdateLap);
        return;
    }
    ++_countValid;
    base::Log("count valid {} total lap{}", _countValid, _totalLap);
    // With three repeats to a lap, the first two calls stop here at 1 and 2. The third reaches 3,
    // clears the count and moves on.
    if (_countValid < _totalLap) return;
    _countValid = 0;
    if (_breakLapData) {
        if (auto* state = CurrentState()) state->HandleBreakLap();
        // No lap message is sent on this path, because the break lap has to be played first.
        return;
    }
    engine::SendMessage(MessageType::OnGameUpdateLap);
}

void GamePlayController::UpdateScore(Score score) {
    // The totals are updated before the event, so listeners already see the new grade counted. The
    // cached score changes after it, so a listener that asks for GetCachedScore during the event
    // still gets the previous grade.
    _scoreCalculator.UpdateScore(score);
    OnScore.Raise(score);
    _cachedScore = score;
}

// This and the getters below can be called without a controller in the scene. They then give
// neutral values: a scale and travel time of 1, no deviation, laps visible, no break lap and the
// Normal score.
float GamePlayController::TimeScale() {
    auto* c = Instance();
    return c ? c->_globalTimeScale : 1;
}
float GamePlayController::MinDeviation() {
    auto* c = Instance();
    return c ? c->_minDeviation : 0;
}
float GamePlayController::MaxDeviation() {
    auto* c = Instance();
    return c ? c->_maxDeviation : 0;
}
float GamePlayController::TimePointToPoint() {
    auto* c = Instance();
    return c ? c->_timePointToPoint : 1;
}
bool GamePlayController::Visible() {
    auto* c = Instance();
    return !c || c->_isVisible;
}
bool GamePlayController::NextLapVisible() {
    auto* c = Instance();
    return !c || c->_isNextLapVisible;
}
std::optional<BreakLapData> GamePlayController::BreakLap() {
    auto* c = Instance();
    // Hands out a copy. It is empty for a lap without a break, and again once the break lap's
    // panel has taken the data.
    return c ? c->_breakLapData : std::nullopt;
}
int GamePlayController::TotalLap() {
    auto* c = Instance();
    return c ? c->_totalLap : 0;
}
Score GamePlayController::GetCachedScore() {
    auto* c = Instance();
    return c ? c->_cachedScore : Score::Normal;
}

// ---- The scene's entry ----

// The outfit and ball the player has chosen, and the backdrop; the thrower and the ball hear it as the inventory says
// it.
void MainMenuManager::DressTheCourt() {
    for (const HoopgrubItemType type : {HoopgrubItemType::OutFit, HoopgrubItemType::Ball}) {
        // With nothing equipped no message goes out, so the thrower or the ball is not told to
        // change.
        if (std::string skin = EquippedSkin(type); !skin.empty()) {
            engine::SendMessage(MessageType::OnApplyActiveItem, ActiveItem{type, std::move(skin)});
        }
    }
    if (auto* court = engine::FindNode("Canvas/Court")) {
        if (auto* backgrounds = court->Get<BackgroundController>()) {
            backgrounds->UpdateBackgrounds(EquippedSkin(HoopgrubItemType::Background));
        }
    }
}

void MainMenuManager::Start() {
    if (auto* ads = BrekAdsManager::Instance()) ads->UpdateTimeToShowInterstitialAds(1);
    // Vibration is on until the player has stored a choice. Any stored value other than 1 is
    // cached as 0.
    PlayerPrefKey::SetCachedIntData(PrefKey::Vibrate, engine::Preferences::GetInt(PrefKey::Vibrate, 1) == 1 ? 1 : 0);
    if (auto* tv = TvBackNavigationManager::Instance()) tv->EnterGame(GetNode()->SceneName());
    After(0, [this] { DressTheCourt(); });  // once the thrower and the ball listen, behind the curtain
    UIManager* panels = UIManager::Instance();
    if (!panels) return;
    // The run and its music start from the curtain's callback, not from here, so the count-down
    // does not begin while the court is still covered.
    panels->ShowPanel(ScreenID::PanelTransition, PanelTransitionProperties{"Hide", "", [] {
                                                                               GamePlayController::StartGame();
                                                                               PlayMusic(AudioName::GameplayDefault,
                                                                                         true, true);
                                                                           }});
}

// ---- Sounds ----

void PlaySound(AudioName name) {
    // The audio manager's table is numbered as AudioName is, so the order of the enum's names must
    // not change without the table.
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(static_cast<int>(name));
}

void PlayMusic(AudioName name, bool loop, bool crossFade) {
    auto* audio = AudioManager::Instance();
    if (!audio) return;
    if (crossFade) return audio->PlayMusicWithCrossFade(static_cast<int>(name), loop);
    audio->PlayMusic(static_cast<int>(name), loop);
}

}  // namespace game::hoopgrub
