// The settings' line for the music or for the sounds: a button that switches it, and a slider for its volume.
#include "base/log.h"
#include "base/progress_log.h"
#include "core/audio/audio_manager.h"
#include "core/constants.h"
#include "core/saved_values.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "ui/popups/system_popup.h"
#include "ui/widgets/scrollbar_end_drag_detector.h"

namespace game {

// One class serves both channels: _music picks the saved keys, the audio manager's call and the
// wording of the log. Whether the channel is on and how loud it is are saved apart, so the button
// can switch it off without overwriting the volume.
class AudioChannelRow : public engine::Component {
public:
    FIELDS(_music, _slider, _drag, _switch, _icon, _handle, _iconOn, _iconOff, _handleOn, _handleOff);

    void Start() override {
        _slider->onValueChanged.Subscribe(this, &AudioChannelRow::SetVolume);
        _switch->onClick.Subscribe(this, [this] {
            Switch(!IsOn());
            PlayButtonSound();
        });
        // These are single callbacks rather than events, so they are assigned, and Owned ties them
        // to this row.
        _drag->onBeginDragAction = base::Owned(this, [this] { Nod(_music ? "Begin drag music" : "Begin drag sound"); });
        _drag->onEndDragAction = base::Owned(this, [this] { Nod(_music ? "End drag music" : "End drag sound"); });

        // The first time, the channel is saved as on at 0.8. This has to precede Paint and
        // SetValue, which read those values.
        if (BrekUtils::GetFloatSave(SwitchKey()) == BrekUtils::kUnset) {
            BrekUtils::SetFloatSave(SwitchKey(), 1);
            BrekUtils::SetFloatSave(VolumeKey(), kDefaultVolume);
        }
        Paint();
        // A channel that is off shows its slider at 0, whatever volume is saved.
        _slider->SetValue(IsOn() ? BrekUtils::GetFloatSave(VolumeKey()) : 0);
    }

private:
    static constexpr float kDefaultVolume = 0.8f;
    static constexpr float kNodSeconds = 0.25f;

    const char* VolumeKey() const {
        return _music ? BrekConstant::KEY_SAVE_VOLUME_MUSIC : BrekConstant::KEY_SAVE_VOLUME_SOUND;
    }
    const char* SwitchKey() const {
        return _music ? BrekConstant::KEY_SAVE_ACTIVE_MUSIC : BrekConstant::KEY_SAVE_ACTIVE_SOUND;
    }
    // The exact comparison holds because Switch and Start write whole values, 1 or 0.
    bool IsOn() const { return BrekUtils::GetFloatSave(SwitchKey()) == 1; }

    void SetVolume(float volume) {
        BrekUtils::SetFloatSave(VolumeKey(), volume);
        if (_music) BrekAudioManager::Instance()->ChangeMusicValue(volume);
        // The slider works the switch too: 0 turns the channel off, and any other value, such as
        // 0.3, turns it on.
        Switch(volume != 0);
    }

    void Switch(bool on) {
        // Saved first, because Paint reads the state back through IsOn. The audio manager's calls
        // below take no argument, so the new state is not handed to them either.
        BrekUtils::SetFloatSave(SwitchKey(), on ? 1 : 0);
        Paint();
        _music ? BrekAudioManager::Instance()->OnOffMusic() : BrekAudioManager::Instance()->OnOffSound();
    }

    void Paint() {
        _handle->picture = IsOn() ? _handleOn : _handleOff;
        _icon->picture = IsOn() ? _iconOn : _iconOff;
    }

    // The feedback of a drag's beginning and of its end: the icon nods.
    void Nod(std::string_view moment) {
        base::LogProgressAtErrorLevel("{}", moment);
        // A short drag can end within the 0.25 s of its first nod. Finishing that one first puts
        // the icon back at its resting scale, so the next does not start from a swollen one.
        _nod.Complete();
        _nod = engine::PunchScale(_icon->GetNode(), Vec2(0.25f), kNodSeconds).OnRealTime();
    }

    bool _music = false;
    Ref<engine::Slider> _slider;
    Ref<ScrollbarEndDragDetector> _drag;
    Ref<engine::Button> _switch;
    Ref<engine::Image> _icon;
    Ref<engine::Image> _handle;
    engine::Picture _iconOn;
    engine::Picture _iconOff;
    engine::Picture _handleOn;
    engine::Picture _handleOff;
    // The latest nod, kept so that the next can finish it.
    engine::Tween _nod;
};

REGISTER_COMPONENT(AudioChannelRow);

}  // namespace game
