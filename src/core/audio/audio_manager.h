// Plays the main game's music and sounds. The player's switches and volumes are read at the moment of use, so a
// settings screen only saves the preference and calls OnOffMusic or OnOffSound.
//
//     BrekAudioManager::Instance()->PlaySfx(AudioName::Button);
//
// A clip is a sound's file stem; an empty one plays nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/audio/audio_name.h"
#include "core/singleton.h"

namespace engine {
class AudioSource;
}

namespace game {

class BrekAudioManager : public RunLongManager<BrekAudioManager> {
public:
    using AudioName = game::AudioName;

    // Never null: where no scene has brought one, this makes it.
    static BrekAudioManager* Instance();

    Event<> OnMusicChanged;
    Event<> OnSoundChanged;

    // ---- Settings ----
    void OnOffMusic();
    void OnOffSound();
    void ChangeMusicValue(float volume);  // saves nothing

    // ---- Music ----
    void PlayMusic();
    void PauseMusic();
    void StopMusic();
    void PlayMusic(AudioName name, bool isLoop = true);
    void PlayMusic(std::string_view clip, bool isLoop = true);  // the usual battle music for an empty clip
    void PlayMusicWithCrossFade(AudioName name, bool isLoop = true);
    void PlayMusicWithListName(std::vector<AudioName> listAudio, bool isLoop, bool crossFade = false);

    // ---- Sounds ----
    void PlaySfx(AudioName name);
    void PlaySfx(std::string_view clip);
    void PlaySfxCutScene(AudioName name);
    void PlaySfxWithoutOverlap(AudioName name);
    // Plays on a source of the caller's, and tells the volume it was given.
    bool TryPlaySfxOn(engine::AudioSource* source, AudioName name, float& volume);
    void PrepareSfx(AudioName name);
    void StopSfx();
    // Silences and blocks all effects for that many real seconds; for good when it is 0.
    void ForceStopAllSFX(float timeToEnable);

    // ---- Sounds in the garden, each on a short-lived source of its own ----
    void PlaySfxAtPointWithName(AudioName name, const Node* place);
    void PlaySfxAtPoint(std::string_view clip, const Node* place);
    void PlaySfxAtPoint(std::string_view clip, const Node* place, bool loop, float timeDestroy);
    void CheckStopAndRemoveAudioSource();

    void OnCreate() override;

private:
    engine::Routine CrossFade(std::string clip);
    engine::Routine PlayList(std::vector<AudioName> names, bool isLoop);

    Ref<engine::AudioSource> _bgm;
    Ref<engine::AudioSource> _sfx;
    Ref<engine::AudioSource> _sfxCutScene;
    std::vector<Ref<engine::AudioSource>> _listAudioSourceOfPlayAtPoint;

    engine::Job _crossFade;
    engine::Job _playList;
    engine::Job _soundIsPlaying;       // runs while a sound that must not overlap lasts
    float _delayInCrossfading = 0.1f;  // the fade's level; the next fade starts from where the last one stopped
    bool _canPlaySfx = true;
};

}  // namespace game
