// A mini-game scene's music and effects, played by name at the volumes and switches the player chose in the main
// game, which it reads and writes. Each game names its clips in a table of its own (`tracks`, `sounds`, keyed by the
// number of the game's AudioName); Hoopgrub's copy skips the second volume factor and the switch check of a one-shot,
// and Stingfall's fade-in reaches the full music volume after 0.3 s rather than 1 s.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"

namespace game::minigame {

class AudioManager final : public engine::Component {
public:
    struct MusicTrack {
        std::string name;
        std::string track;  // a clip
        int audioName = 0;
        FIELDS(name, track, audioName);
    };
    struct Sound {
        std::string name;
        std::string sound;  // a clip
        int audioName = 0;
        FIELDS(name, sound, audioName);
    };

    std::vector<MusicTrack> tracks;
    std::vector<Sound> sounds;
    bool plainOneShots = false;  // Hoopgrub: a one-shot plays at the source's volume, unswitched
    float fadeInEnd = 1;  // the fade-in's length in seconds, after which the music is at full volume; Stingfall 0.3
    FIELDS(tracks, sounds, plainOneShots, fadeInEnd);

    static AudioManager* Instance();  // the last that woke

    void PlaySound(int name);
    void PlaySound(int name, float customVolume);
    void PlaySoundLoop(int name);
    void StopSoundLoop();
    void PlaySoundPlayer(int name);  // the first clip given stays; repeated calls keep one sound going
    void StopSoundPlayer();
    void PlaySoundFixedVolume(int name);  // at full volume whatever the player's setting, as long as sound is on
    void PlayMusic(int name, bool isLoop);
    void PlayMusicWithCrossFade(int name, bool isLoop);
    void StopCrossFadeMusic();
    void StopMusic();
    void SetMusicVolume(float value);
    void StopSound();
    void StopAllSound();
    bool MusicToggle();  // the new mute state, also stored for the main game
    bool SfxToggle();
    void MusicSlider(float value);
    void SfxSlider(float value);

    const Sound* GetSoundByName(int name) const;
    bool IsPlaySameMusic(int name) const { return currentTrack == std::to_string(name); }
    bool IsPlayedMusicTrack(int name) const;
    bool IsPlayingMusicTrack() const { return !music->IsPlaying(); }  // so the games read it: true while silent
    bool IsMuteMusic() const { return musicMute; }
    bool IsMuteSfx() const { return sfxMute; }
    // In seconds; 0 for a name with no entry or a missing clip.
    float GetCurrentMusicLenght() const;
    float GetCurrentSoundLenght() const;

    float MusicVolume = 0, SfxVolume = 0;

    // The names of the sounds mixed lately, emptied every 0.05 s of real time by ClearMixBuffer while it runs.
    static std::vector<std::string>& MixBuffer();
    engine::Routine ClearMixBuffer();

    void OnCreate() override;
    void OnDestroy() override;

private:
    const MusicTrack* LastTrackNamed(int name) const;
    engine::Routine CrossFade(std::string clip);

    engine::AudioSource* music = nullptr;
    engine::AudioSource* sfx = nullptr;
    engine::AudioSource* sfxLoop = nullptr;
    engine::AudioSource* sfxPlayer = nullptr;
    engine::AudioSource* sfxFixedVolume = nullptr;
    bool musicMute = false, sfxMute = false;
    std::string currentTrack;
    std::string lastOneShot;
    float delayInCrossfading = 0.1f;
    engine::Job crossFade;
};

}  // namespace game::minigame
