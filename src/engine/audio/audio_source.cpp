/*
 * Tracks what this component plays as a list of voices, each with its own clock and a ticket from
 * Speakers. LateUpdate sends every voice its current volume, advances it by real time and drops it
 * once it has ended, so timing never depends on the device. At most one voice is the clip, since
 * Play removes the old one before it begins another; the rest are one-shots.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/sounds.h"
#include "engine/audio/speakers.h"
#include "engine/scene/register.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Play() {
    const Voice* playing = ClipVoice();
    // Decided before Resume, which clears `_paused`. Resuming comes first in either case, so that
    // a fresh clip does not begin paused.
    const bool resumes = _paused && playing && playing->sound == clip;
    Resume();
    if (resumes) return;

    // `playing` points into `_voices`, so its ticket must be used before the erase.
    if (playing) Speakers::Instance().Stop(playing->ticket);
    std::erase_if(_voices, [](const Voice& voice) { return voice.isClip; });
    Begin(clip, 1, true);
}

void AudioSource::Pause() {
    SetPaused(true);
}

void AudioSource::Resume() {
    SetPaused(false);
}

void AudioSource::Stop() {
    for (const Voice& voice : _voices) Speakers::Instance().Stop(voice.ticket);
    _voices.clear();
    _paused = false;
}

void AudioSource::PlayOneShot(std::string_view sound, float volumeScale) {
    Begin(sound, volumeScale, false);
}

bool AudioSource::IsPlaying() const {
    return std::any_of(_voices.begin(), _voices.end(),
                       [this](const Voice& voice) { return !voice.isClip || !_paused; });
}

float AudioSource::Position() const {
    return ClipVoice() ? ClipVoice()->position : 0;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::LateUpdate() {
    for (auto voice = _voices.begin(); voice != _voices.end();) {
        Speakers::Instance().SetVolume(voice->ticket, VolumeOf(*voice));
        voice = Advance(*voice) ? voice + 1 : _voices.erase(voice);
    }
}

void AudioSource::Begin(std::string_view sound, float volumeScale, bool isClip) {
    if (sound.empty() || !IsActiveAndEnabled()) return;
    Voice voice{std::string(sound), SoundSeconds(sound), volumeScale, isClip};
    // A sound without a length leaves no voice and raises no event. Without a device the ticket is
    // 0, yet the voice is still timed and announced.
    if (voice.seconds <= 0) return;

    voice.ticket = Speakers::Instance().Play(voice.sound, VolumeOf(voice), isClip && loop);
    _voices.push_back(voice);
    OnSoundStarted().Raise(voice.sound, VolumeOf(voice));
}

// False once the voice has ended.
bool AudioSource::Advance(Voice& voice) {
    if (voice.isClip && _paused) return true;
    voice.position += RealDeltaTime();
    if (voice.position < voice.seconds) return true;

    // `loop` may have changed since the clip began.
    Speakers& speakers = Speakers::Instance();
    // The device repeats a looping sound by itself, so it is stopped if `loop` was cleared and
    // restarted if it was set. A looping clip that got no channel tries again here at each wrap.
    const bool loops = voice.isClip && loop;
    if (!loops && speakers.IsLooping(voice.ticket)) speakers.Stop(voice.ticket);
    if (loops && !speakers.IsLooping(voice.ticket)) {
        speakers.Stop(voice.ticket);
        voice.ticket = speakers.Play(voice.sound, VolumeOf(voice), true);
    }
    // Carries the overshoot into the next round: 2.6 seconds into a 2.5 second clip becomes 0.1.
    voice.position = std::fmod(voice.position, voice.seconds);
    return loops;
}

void AudioSource::SetPaused(bool paused) {
    const Voice* voice = ClipVoice();
    // Pausing without a clip leaves no mark, so it cannot hold back a later one.
    _paused = paused && voice;
    if (voice) Speakers::Instance().SetPaused(voice->ticket, paused);
}

const AudioSource::Voice* AudioSource::ClipVoice() const {
    const auto found = std::find_if(_voices.begin(), _voices.end(), [](const Voice& voice) { return voice.isClip; });
    return found == _voices.end() ? nullptr : &*found;
}

// A scale above 1 can lift a low volume, but not past full: 0.5 with a scale of 3 gives 1.
float AudioSource::VolumeOf(const Voice& voice) const {
    return mute ? 0 : base::Clamp01(base::Clamp01(volume) * voice.volumeScale);
}

}  // namespace engine
