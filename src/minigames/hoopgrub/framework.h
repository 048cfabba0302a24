// Hoopgrub's names for the mini-game framework it shares with the other games: the service locator, the panel host,
// the game and agent state machines, the count-down, curtain and loading panels, the audio manager, the stored
// preferences and the TV focus. Only what is Hoopgrub's own is declared here: its sound and music names, its agents'
// state names and its preference keys.
#pragma once

#include "base/named_enum.h"
#include "core/screen_shape.h"
#include "core/util/platform_utils.h"
#include "minigames/hub/framework/agent_state_machine.h"
#include "minigames/hub/framework/audio_manager.h"
#include "minigames/hub/framework/game_state_machine.h"
#include "minigames/hub/framework/global_service.h"
#include "minigames/hub/framework/panel_count_down.h"
#include "minigames/hub/framework/panel_host.h"
#include "minigames/hub/framework/panel_loading.h"
#include "minigames/hub/framework/panel_transition.h"
#include "minigames/hub/framework/player_pref_key.h"
#include "minigames/hub/framework/tv_back_navigation.h"
#include "minigames/hub/framework/tv_focus.h"

namespace game::hoopgrub {

using minigame::BaseService;
using minigame::GlobalService;
using minigame::MiniGamePanel;
using minigame::TvBackNavigationManager;
using minigame::TvFirstSelection;
using minigame::UIManager;
using AudioManager = minigame::AudioManager;
using PanelStart = minigame::PanelCountDown;  // the count-down before a run (1, 2, 3, go) and after a pause (3, 2, 1)
using PanelStartProperties = minigame::PanelCountDown::Properties;
using PanelTransition = minigame::PanelTransition;
using PanelTransitionProperties = minigame::PanelTransition::Properties;
using PanelLoading = minigame::PanelLoading;
namespace PlayerPrefKey = minigame::PlayerPrefKey;
namespace PlatformUtils = game::PlatformUtils;
// The device's kind and size are the main game's (BrekUtils::GetDeviceType, DeviceDiagonalSizeInInches), as are
// HelperUtil, Available (ui/extension_methods.h) and the DontDestroyScript component.
using EnumDevice = game::DeviceType;

// The game's sounds and music, as its audio manager's table numbers them. The shop's music items name these.
NAMED_ENUM(AudioName, None, FlyWhistle, SpringJump, TingSpell, GameConnect, MainMenu, GamePlayAthletes, ButtonClick,
           Miss, Good, Great, Perfect, Unstoppable, Hit, GameLose, GameplayDefault, GameplayBamboo,
           GameplayCharacterBall, GameplayFitness, GameplayGymnastic, GameplayMagicBall, GameplayPlayground, CountDown,
           ScoreCalculate);

// What the thrower, the ball and the hoop are doing.
NAMED_ENUM(StateType, None, Idle, Cry, ThrowScore, ThrowFail, Disappear);

template <class Agent>
using BaseFSM = minigame::BaseFSM<Agent, StateType>;
template <class Agent>
using BaseState = minigame::BaseState<Agent, StateType>;

// Plays one of the game's sounds, when the scene has its audio manager.
void PlaySound(AudioName name);
void PlayMusic(AudioName name, bool loop, bool crossFade);

// The game's keys in the preference store (bare, shared with the other games where the names meet).
namespace PrefKey {
inline constexpr char NickName[] = "NickName";
inline constexpr char BestScore[] = "BestScore";
inline constexpr char BestTime[] = "BestTime";
inline constexpr char ShowTutorial[] = "ShowTutorial";
inline constexpr char Vibrate[] = "Vibrate";
inline constexpr char KeepTheBeat[] = "KeepTheBeat";
inline constexpr char CachedScore[] = "CachedScore";
}  // namespace PrefKey

}  // namespace game::hoopgrub
