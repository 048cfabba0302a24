/*
 * Sets the time scale back to the chosen game speed, either at once, after an ad, or only if
 * nothing shown still holds the battle.
 */
#include "battle/hud/battle_speed.h"

#include "battle/core/game_play_manager.h"
#include "core/audio/audio_manager.h"
#include "core/constants.h"
#include "core/saved_values.h"
#include "ui/popups/popup_manager.h"

namespace game {

void ResumeGameSpeed() {
    engine::SetTimeScale(BrekUtils::GetGameSpeed());
}

void ResumeGameSpeedUnlessHeld() {
    using enum BrekConstant::Popup;
    for (const auto id : {PopupPauseGame, PopupRevivePredator, PopupResult}) {
        if (BrekPopupManager::Instance()->GetPopup(id, false)) return;
    }
    if (!BrekGamePlayManager::Instance()->isShowAds) ResumeGameSpeed();
}

void ResumeAfterAd() {
    // The flag is cleared as well as the speed restored, because ResumeGameSpeedUnlessHeld does
    // nothing while it is set.
    BrekGamePlayManager::Instance()->isShowAds = false;
    ResumeGameSpeed();
    BrekAudioManager::Instance()->ChangeMusicValue(BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_VOLUME_MUSIC));
}

}  // namespace game
