// A slider for the music's or the sounds' volume. At 0 that kind is switched off.
#include "core/audio/audio_manager.h"
#include "core/constants.h"
#include "core/saved_values.h"
#include "engine/scene/register.h"
#include "engine/widgets/slider.h"

namespace game {
namespace {

class VolumeControl : public engine::Component {
public:
    FIELDS(_music, _slider);

    void Start() override {
        // A kind that is switched off shows 0, whatever volume is saved. Setting it without notice
        // keeps SetVolume from writing that 0 back.
        _slider->SetValueWithoutNotify(IsOn() ? BrekUtils::GetFloatSave(VolumeKey()) : 0);
        _slider->onValueChanged.Subscribe(this, &VolumeControl::SetVolume);
    }

private:
    const char* VolumeKey() const {
        return _music ? BrekConstant::KEY_SAVE_VOLUME_MUSIC : BrekConstant::KEY_SAVE_VOLUME_SOUND;
    }
    const char* SwitchKey() const {
        return _music ? BrekConstant::KEY_SAVE_ACTIVE_MUSIC : BrekConstant::KEY_SAVE_ACTIVE_SOUND;
    }
    bool IsOn() const { return BrekUtils::GetFloatSave(SwitchKey()) != 0; }

    void SetVolume(float volume) {
        // Read before the new switch is saved below, or it would never differ. From 0 to 0.5 the
        // kind was off and is now on, so this is true; from 0.5 to 0.6 it is false.
        const bool switched = IsOn() != (volume > 0);
        BrekUtils::SetFloatSave(VolumeKey(), volume);
        BrekUtils::SetFloatSave(SwitchKey(), volume > 0 ? 1 : 0);

        BrekAudioManager& audio = *BrekAudioManager::Instance();
        // Sounds get this call at every change, music its switch call only when the volume leaves
        // or reaches 0.
        if (!_music) return audio.OnOffSound();
        if (switched) audio.OnOffMusic();
        audio.ChangeMusicValue(volume);
    }

    bool _music = false;
    Ref<engine::Slider> _slider;
};

REGISTER_COMPONENT(VolumeControl);

}  // namespace
}  // namespace game
