// A channel that plays one clip, which can loop and pause, and any number of one-shots beside it. It keeps real time
// and behaves the same with or without a sound device. It falls silent when it is disabled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class AudioSource final : public Component {
public:
    std::string clip;  // a change takes effect with the next Play
    bool loop = false;
    bool playOnEnable = false;
    float volume = 1;  // from 0 to 1; like `mute`, it also acts on what is already playing
    bool mute = false;
    FIELDS(clip, loop, playOnEnable, volume, mute);

    void Play();  // from the start, or from where this clip was paused; with no clip, nothing
    void Pause();
    void Resume();
    void Stop();  // the one-shots too
    void PlayOneShot(std::string_view sound, float volumeScale = 1);

    bool IsPlaying() const;  // the clip or any one-shot
    float Position() const;  // seconds into the clip

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override { Stop(); }

private:
    struct Voice {
        std::string sound;
        float seconds = 0;
        float volumeScale = 1;
        bool isClip = false;
        float position = 0;
        std::uint64_t ticket = 0;
    };

    void Begin(std::string_view sound, float volumeScale, bool isClip);
    bool Advance(Voice& voice);
    void SetPaused(bool paused);
    const Voice* ClipVoice() const;
    float VolumeOf(const Voice& voice) const;

    std::vector<Voice> _voices;
    bool _paused = false;
};

}  // namespace engine
