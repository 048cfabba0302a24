/*
 * Wires the battle's buttons to the audio switches, the game speed and the pause popup. The
 * handlers change saved settings or tell a manager, and do not repaint; ShowStates redraws the
 * icons when the managers announce a change. Start ends by settling whether the double speed
 * button is shown and by resetting the speed.
 */
#include "battle/hud/bar/hud_buttons.h"

#include "battle/core/game_play_manager.h"
#include "battle/core/session/level_played.h"
#include "battle/hud/audio_switch.h"
#include "core/audio/audio_manager.h"
#include "core/constants.h"
#include "core/saved_values.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "engine/scene/register.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "telemetry/analytics_manager.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kSlideSeconds = 1;
// Levels where the double speed button waits for the level's tutorial to be done.
constexpr int kTutorialLevels[] = {1, 2, 3, 4, 5, 6, 7, 11, 13, 27, 30};

bool IsDoubleSpeed() {
    return BrekUtils::GetGameSpeed() == 2;
}

}  // namespace

REGISTER_COMPONENT(HudButtons);

void HudButtons::Start() {
    // Subscribed before the speed is reset at the end of Start, so that a change announced by the
    // reset is heard.
    BrekAudioManager::Instance()->OnMusicChanged.Subscribe(this, &HudButtons::ShowStates);
    BrekAudioManager::Instance()->OnSoundChanged.Subscribe(this, &HudButtons::ShowStates);
    BrekGamePlayManager::Instance()->OnGameSpeedChanged.Subscribe(this, &HudButtons::ShowStates);
    _btnPause->onClick.Subscribe(this, &HudButtons::BtnPause);
    _btnMusic->onClick.Subscribe(this, [] { FlipAudioSwitch(AudioSwitch::Music); });
    _btnSound->onClick.Subscribe(this, [] { FlipAudioSwitch(AudioSwitch::Sound); });
    _btnX2Speed->onClick.Subscribe(this, &HudButtons::BtnX2Speed);
    _btnHidePanel->onClick.Subscribe(this, &HudButtons::OnHidePanelEvent);
    SetActiveButtonX2Speed();
}

// The icons read in opposite ways: music and sound are grey when off, while the speed icon is
// grey, with its mark showing, when double speed is on.
void HudButtons::ShowStates() {
    _imaMusic->color = IsSwitchedOn(AudioSwitch::Music) ? base::kWhite : kGrey;
    _imaSound->color = IsSwitchedOn(AudioSwitch::Sound) ? base::kWhite : kGrey;
    _imaX2Speed->color = IsDoubleSpeed() ? kGrey : base::kWhite;
    _x2SpeedMark->SetActive(IsDoubleSpeed());
}

void HudButtons::EnableTopUIButton(bool enabled) {
    for (const auto& button : {_btnMusic, _btnPause, _btnSound}) button->SetInteractable(enabled);
}

void HudButtons::HidePause() {
    _btnPause->GetNode()->SetActive(false);
}

// Every battle starts at the normal speed.
void HudButtons::SetActiveButtonX2Speed() {
    const int level = LevelBeingPlayed();
    const TutorialV2Manager* tutorials = TutorialV2Manager::Instance();
    const bool isTaught = tutorials && std::ranges::count(kTutorialLevels, level) > 0;
    // On level 7 with its tutorial unfinished the button is hidden. On level 8, which is not in
    // the list, it shows, as it does on any level when there is no tutorial manager.
    _btnX2Speed->GetNode()->SetActive(!isTaught || tutorials->IsDoneTutorialByLevel(level));
    BrekGamePlayManager::Instance()->SetDefaultGameSpeed();
}

void HudButtons::SetActiveButtonX2SpeedAfterTutorial() {
    _btnX2Speed->GetNode()->SetActive(true);
    // A double speed already in force is left alone.
    if (!IsDoubleSpeed()) BrekGamePlayManager::Instance()->SetDefaultGameSpeed();
}

void HudButtons::BtnPause() {
    if (auto* tutorials = TutorialV2Manager::Instance()) tutorials->CheckAndAutoPassTutorial(false);
    BrekPopupManager::Instance()->ShowPauseGame();
}

void HudButtons::BtnX2Speed() {
    const bool on = !IsDoubleSpeed();
    // Reported when switching on, not when switching back.
    if (on) BrekAnalyticsManager::Instance()->AnalyticWithCustomKey(Analytic::GAMEPLAY_SETTING_X2_SPEED);
    // Saved as 2 or 1 before the manager is told, since OnX2Speed is not passed the new speed.
    BrekUtils::SetFloatSave(BrekConstant::KEY_SAVE_ACTIVE_X2_SPEED, on ? 2 : 1);
    BrekGamePlayManager::Instance()->OnX2Speed();
    BrekAudioManager::Instance()->PlaySfx(AudioName::Button);
}

void HudButtons::OnHidePanelEvent() {
    _isClickHidePanel = !_isClickHidePanel;
    // A press during the slide stops it first; two tweens would pull the panel opposite ways. The
    // flag is already flipped, so the new slide heads back.
    _slide.Kill();
    _slide = engine::TweenAnchoredMove(_leftPanel, _isClickHidePanel ? _positionToHide : Vec2(0), kSlideSeconds)
                 .SetEase(_ease)
                 .OnComplete(this, [this] { _imageButtonHidePanel->SetScale({1, _isClickHidePanel ? -1 : 1}); });
}

}  // namespace game
