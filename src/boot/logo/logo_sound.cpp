// The logo's chime: it rings when the logo can be seen, and has faded by the time the logo leaves.
#include "boot/logic/logo_rules.h"
#include "boot/logo/launch_cover.h"
#include "boot/timing/boot_timing.h"
#include "core/audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/register.h"

namespace game {

// Plays the chime through its own audio source and fades it by hand. Both Update and LateUpdate
// may start it: each gives the frame number and the cover's state to _ting, which decides.
class LogoSound : public engine::Component {
public:
    void OnPlaySound(AudioName audioName) { BrekAudioManager::Instance()->PlaySfx(audioName); }

    void OnEnable() override {
        engine::SetTimeScale(1);  // a reload may come out of a paused battle
        _ting.TurnedOn(engine::FrameCount());
        BrekAudioManager::Instance()->PrepareSfx(AudioName::TingSpell);
    }

    void Update() override {
        if (_ting.TryFallback(engine::FrameCount(), AndroidLaunchCover::IsGone())) PlayTing();
        if (_fading) FadeTing();
    }

    void LateUpdate() override {
        if (_ting.TryShown(engine::FrameCount(), AndroidLaunchCover::IsGone())) PlayTing();
    }

private:
    void PlayTing() {
        if (!_source) _source = GetNode()->Add<engine::AudioSource>();
        // The start is taken from the real clock, as is the fade, so the time scale does not
        // stretch it.
        _startedAt = engine::RealTime();
        _fading = BrekAudioManager::Instance()->TryPlaySfxOn(_source.Get(), AudioName::TingSpell, _volume);
        if (_fading) BootTiming::Mark("logoTing");
    }

    void FadeTing() {
        // The level is a fraction of the chime's own volume: a level of 0.5 with _volume at 0.8
        // plays at 0.4. At 0 the fade ends and the source is stopped.
        const double level = BootLogoTingFade::Volume(engine::RealTime() - _startedAt, BootLogoHold::HoldSeconds);
        _source->volume = static_cast<float>(level) * _volume;
        _fading = level > 0;
        if (!_fading) _source->Stop();
    }

    BootLogoTing _ting;
    Ref<engine::AudioSource> _source;
    float _volume = 0;
    double _startedAt = 0;
    bool _fading = false;
};

REGISTER_COMPONENT(LogoSound);

}  // namespace game
