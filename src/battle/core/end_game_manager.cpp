/*
 * Update polls the wave adapter for the win, while a defeat comes in by a direct call. Both pass
 * through End, where the first outcome recorded shuts out later ones. The result follows at once,
 * except after a first win on a boss level, when a story comes before it and carries the result as
 * its callback.
 */
#include "battle/core/end_game_manager.h"

#include "base/log.h"
#include "battle/core/boss_flow/boss_wave_adapter.h"
#include "battle/core/game_play_manager.h"
#include "battle/core/session/level_played.h"
#include "battle/core/wave_manager.h"
#include "core/config/cut_scene_properties.h"
#include "engine/scene/register.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

// A story that cannot be shown must not cost the player the result and its rewards.
template <class Properties>
void ShowCinematicOrComplete(BrekConstant::Popup popup, Properties properties) {
    // Once the popup is up, running OnDone is left to it.
    if (BrekPopupManager::Instance()->ShowPopup(popup, properties)) return;
    base::LogError("[QVT-5988] {} could not be shown; running the end-of-level callback anyway", base::EnumName(popup));
    if (properties.OnDone) properties.OnDone();
}

void ShowResult(bool isWin) {
    BrekPopupManager::Instance()->ShowResult(isWin);
    BrekGamePlayManager::Instance()->SendResultData(isWin);
}

}  // namespace

REGISTER_COMPONENT(BrekEndGameManager);

void BrekEndGameManager::Update() {
    if (_adapter && !IsShowResult() && _adapter->IsEndGame()) ShowWinStatus();
}

// False means the battle was already decided, and the caller must then show nothing. The outcome
// is set before the clock and the progress bar stop, so a repeated call changes nothing.
bool BrekEndGameManager::End(Outcome outcome) {
    if (IsShowResult()) return false;
    _outcome = outcome;
    engine::SetTimeScale(0);
    BrekGamePlayManager::Instance()->WaveManager()->StopProgressBar();
    return true;
}

void BrekEndGameManager::ShowWinStatus() {
    if (!End(Outcome::Won)) return;
    if (!BrekGamePlayManager::Instance()->IsFirstTimePlayBossLevel()) return ShowResult(true);
    ShowCutScene(base::Owned(this, [] { ShowResult(true); }));
}

void BrekEndGameManager::ShowDefeatStatus() {
    if (End(Outcome::Lost)) ShowResult(false);
}

void BrekEndGameManager::ShowCutScene(Action callback) {
    using BrekConstant::Popup;
    const auto showBossStory = [&](CinematicType story) {
        ShowCinematicOrComplete(Popup::CutSceneView, CutSceneProperties(story, callback));
    };
    // A first win on level 25 shows the Boss1 story and then the result. Level 100 has an ending
    // of its own, and a level not listed runs the callback immediately.
    switch (LevelBeingPlayed()) {
        case 25: return showBossStory(CinematicType::Boss1);
        case 50: return showBossStory(CinematicType::Boss2);
        case 75: return showBossStory(CinematicType::Boss3);
        case 100: return ShowCinematicOrComplete(Popup::EndingStoryView, EndingStoryProperties(callback));
        default:
            if (callback) callback();
    }
}

}  // namespace game
