/*
 * Reads and flips the saved music and sound switches, then has the audio manager apply the change.
 */
#include "battle/hud/audio_switch.h"

#include "core/audio/audio_manager.h"
#include "core/constants.h"
#include "core/saved_values.h"

namespace game {
namespace {

constexpr float kRestoredVolume = 0.5f;

const char* SwitchKey(AudioSwitch which) {
    return which == AudioSwitch::Music ? BrekConstant::KEY_SAVE_ACTIVE_MUSIC : BrekConstant::KEY_SAVE_ACTIVE_SOUND;
}

}  // namespace

bool IsSwitchedOn(AudioSwitch which) {
    // Exactly 1 counts as on; any other saved value is off.
    return BrekUtils::GetFloatSave(SwitchKey(which)) == 1;
}

void FlipAudioSwitch(AudioSwitch which) {
    BrekAudioManager& audio = *BrekAudioManager::Instance();
    const bool isMusic = which == AudioSwitch::Music;
    const bool on = !IsSwitchedOn(which);
    const char* volumeKey = isMusic ? BrekConstant::KEY_SAVE_VOLUME_MUSIC : BrekConstant::KEY_SAVE_VOLUME_SOUND;
    // Switched on at volume 0, it would still be silent.
    if (on && BrekUtils::GetFloatSave(volumeKey) == 0) {
        BrekUtils::SetFloatSave(volumeKey, kRestoredVolume);
        if (isMusic) audio.ChangeMusicValue(kRestoredVolume);
    }
    BrekUtils::SetFloatSave(SwitchKey(which), on ? 1 : 0);
    isMusic ? audio.OnOffMusic() : audio.OnOffSound();
    // Played last, so the click comes after the new setting has been applied.
    audio.PlaySfx(AudioName::Button);
}

}  // namespace game
