/*
 * Plays music and effects through five audio sources, made as child nodes on creation: one for
 * music, the others for one-shots, a loop, a sound that is not restarted while it plays, and
 * fixed-volume sounds. Sounds and tracks are found by number in the component's tables. Volumes
 * and on/off switches start from saved values, and the toggles keep the mute flags, the sources
 * and the saved switches in step. Music changes at once or through the cross-fade routine, whose
 * progress is kept in delayInCrossfading between runs.
 */
#include "minigames/hub/framework/audio_manager.h"

#include <algorithm>

#include "base/global.h"
#include "core/constants.h"
#include "core/saved_values.h"
#include "engine/audio/sounds.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/register.h"
#include "engine/time/clock.h"

namespace game::minigame {

REGISTER_COMPONENT(AudioManager);

namespace {

using namespace BrekConstant;

constexpr float kMixBufferClearDelay = 0.05f;

struct Last {
    Ref<AudioManager> instance;
};

struct Mixed {
    std::vector<std::string> names;
};

bool IsSwitchedOff(const char* key) {
    // Only an exact 0 counts as off, which is what the toggles save when they mute.
    return BrekUtils::GetFloatSave(key) == 0;
}

void StoreFloat(const char* key, float value) {
    engine::Preferences::SetFloat(key, value);
    engine::Preferences::Save();
}

}  // namespace

AudioManager* AudioManager::Instance() {
    return base::Global<Last>().instance.Get();
}

void AudioManager::OnCreate() {
    // The newest manager takes over as the shared one, even while an older one still lives.
    base::Global<Last>().instance = this;
    MusicVolume = BrekUtils::GetFloatSave(KEY_SAVE_VOLUME_MUSIC);
    SfxVolume = BrekUtils::GetFloatSave(KEY_SAVE_VOLUME_SOUND);
    const auto source = [this](const char* name) { return Node::Create(name, GetNode())->Add<engine::AudioSource>(); };
    music = source("Music");
    sfx = source("Sfx");
    sfxLoop = source("SfxLoop");
    sfxPlayer = source("SfxPlayer");
    sfxFixedVolume = source("SfxFixedVolume");
    // This source is left out of the saved effects volume below, but it is muted along with the
    // other effects.
    sfxFixedVolume->volume = 1;
    music->loop = true;
    // An absent volume reads -1, which plays nothing.
    music->volume = std::max(MusicVolume, 0.0f);
    for (engine::AudioSource* effects : {sfx, sfxLoop, sfxPlayer}) effects->volume = std::max(SfxVolume, 0.0f);
    sfxMute = IsSwitchedOff(KEY_SAVE_ACTIVE_SOUND);
    musicMute = IsSwitchedOff(KEY_SAVE_ACTIVE_MUSIC);
    music->mute = musicMute;
    for (engine::AudioSource* effects : {sfx, sfxLoop, sfxPlayer, sfxFixedVolume}) effects->mute = sfxMute;
}

std::vector<std::string>& AudioManager::MixBuffer() {
    return base::Global<Mixed>().names;
}

engine::Routine AudioManager::ClearMixBuffer() {
    while (true) {
        // Empties the shared name buffer every 0.05 real seconds, whatever the time scale, for as
        // long as the routine is left running; it has no end of its own.
        co_await engine::RealSeconds(kMixBufferClearDelay);
        MixBuffer().clear();
    }
}

void AudioManager::OnDestroy() {
    // A newer manager may already have taken the place, and the end of the old one must not clear
    // it.
    if (Instance() == this) base::Global<Last>().instance = nullptr;
}

const AudioManager::Sound* AudioManager::GetSoundByName(int name) const {
    // Of several sounds with the same number the first is taken, whereas LastTrackNamed searches
    // from the end and takes the last.
    const auto found = std::ranges::find(sounds, name, &Sound::audioName);
    return found == sounds.end() ? nullptr : &*found;
}

const AudioManager::MusicTrack* AudioManager::LastTrackNamed(int name) const {
    const auto found = std::ranges::find(tracks.rbegin(), tracks.rend(), name, &MusicTrack::audioName);
    return found == tracks.rend() ? nullptr : &*found;
}

// The volume applies twice, as the source carries it too; that is how the games have always sounded.
void AudioManager::PlaySound(int name) {
    // In this mode the saved switch and volume are not read for each sound: it plays at a scale of
    // 1, leaving the source's own volume and mute to act.
    if (plainOneShots) return PlaySound(name, 1);
    if (IsSwitchedOff(KEY_SAVE_ACTIVE_SOUND)) return;
    const Sound* entry = GetSoundByName(name);
    if (!entry || entry->sound.empty()) return;
    lastOneShot = entry->sound;
    // With 0.5 saved and the source at 0.5 as well, the sound comes out at 0.25. An absent volume,
    // which is negative, is raised to 0.
    sfx->PlayOneShot(entry->sound, std::max(BrekUtils::GetFloatSave(KEY_SAVE_VOLUME_SOUND), 0.0f));
}

void AudioManager::PlaySound(int name, float customVolume) {
    // customVolume replaces only the saved volume read per sound; the source's own volume still
    // applies on top of it.
    if (!plainOneShots && IsSwitchedOff(KEY_SAVE_ACTIVE_SOUND)) return;
    const Sound* entry = GetSoundByName(name);
    if (!entry || entry->sound.empty()) return;
    lastOneShot = entry->sound;
    sfx->PlayOneShot(entry->sound, customVolume);
}

void AudioManager::PlaySoundLoop(int name) {
    const Sound* entry = GetSoundByName(name);
    if (!entry) return;
    sfxLoop->loop = true;
    sfxLoop->clip = entry->sound;
    sfxLoop->Play();
}

void AudioManager::StopSoundLoop() {
    sfxLoop->Stop();
}

void AudioManager::PlaySoundPlayer(int name) {
    const Sound* entry = GetSoundByName(name);
    if (!entry) return;
    if (sfxPlayer->clip.empty()) sfxPlayer->clip = entry->sound;
    // A call while the sound is still playing does not start it over.
    if (!sfxPlayer->IsPlaying()) sfxPlayer->Play();
}

void AudioManager::PlaySoundFixedVolume(int name) {
    const Sound* entry = GetSoundByName(name);
    if (!entry) return;
    sfxFixedVolume->loop = false;
    sfxFixedVolume->clip = entry->sound;
    sfxFixedVolume->Play();
}

void AudioManager::StopSoundPlayer() {
    sfxPlayer->Stop();
}

void AudioManager::PlayMusic(int name, bool isLoop) {
    music->loop = isLoop;
    // The number 0 is not recorded as the current track.
    if (name != 0) currentTrack = std::to_string(name);
    const MusicTrack* entry = LastTrackNamed(name);
    music->Stop();
    // An unknown number empties the clip, so the previous track is not started again.
    music->clip = entry ? entry->track : "";
    music->Play();
}

void AudioManager::PlayMusicWithCrossFade(int name, bool isLoop) {
    music->loop = isLoop;
    const MusicTrack* entry = LastTrackNamed(name);
    // Two fades at once would both write the volume and the shared factor. The factor keeps its
    // value, so a fade-in cut off at 0.4 is followed by a fade-out from 0.4.
    StopCrossFadeMusic();
    crossFade = Run(CrossFade(entry ? entry->track : ""));
}

engine::Routine AudioManager::CrossFade(std::string clip) {
    // The fade-out, passed over when there is no clip to fade. The factor is both the seconds left
    // and the share of the volume: from 1, with MusicVolume at 0.5, a quarter of a second leaves
    // 0.75 and a volume of 0.375.
    if (!music->clip.empty()) {
        while (delayInCrossfading > 0) {
            music->volume = std::max(delayInCrossfading * MusicVolume, 0.0f);
            delayInCrossfading -= engine::RealDeltaTime();
            co_await engine::NextFrame();
        }
    }
    // An empty name means fading to silence: the old clip is dropped and there is no fade-in.
    if (clip.empty()) {
        music->Stop();
        music->clip.clear();
        co_return;
    }
    music->clip = clip;
    // The last fade-out step usually lands a little below 0, and a skipped fade-out may leave any
    // value, so the fade-in sets its own start.
    delayInCrossfading = 0;
    if (!music->IsPlaying()) music->Play();
    // The volume rises with the factor until the fade-in's end, then stands at the full music volume.
    while (delayInCrossfading < fadeInEnd) {
        music->volume = std::max(delayInCrossfading * MusicVolume, 0.0f);
        delayInCrossfading += engine::RealDeltaTime();
        co_await engine::NextFrame();
    }
    // The loop stops near fadeInEnd, which need not match the full volume, so the final value is
    // set outright.
    music->volume = std::max(MusicVolume, 0.0f);
}

void AudioManager::StopCrossFadeMusic() {
    // Ends only the fade; the music plays on at the volume it had reached.
    crossFade.Stop();
}

void AudioManager::StopMusic() {
    music->Stop();
}

void AudioManager::SetMusicVolume(float value) {
    // Changes the source but not MusicVolume, so the next cross-fade works from the old volume
    // again.
    music->volume = value;
}

void AudioManager::StopSound() {
    sfx->Stop();
}

void AudioManager::StopAllSound() {
    sfxLoop->Stop();
    sfx->Stop();
    music->Stop();
    StopCrossFadeMusic();
    sfxPlayer->Stop();
}

bool AudioManager::MusicToggle() {
    musicMute = !musicMute;
    music->mute = musicMute;
    // The saved switch is the reverse of the mute flag: 1 while heard, 0 while muted.
    BrekUtils::SetFloatSave(KEY_SAVE_ACTIVE_MUSIC, musicMute ? 0 : 1);
    return musicMute;
}

bool AudioManager::SfxToggle() {
    sfxMute = !sfxMute;
    for (engine::AudioSource* effects : {sfx, sfxLoop, sfxPlayer, sfxFixedVolume}) effects->mute = sfxMute;
    BrekUtils::SetFloatSave(KEY_SAVE_ACTIVE_SOUND, sfxMute ? 0 : 1);
    return sfxMute;
}

void AudioManager::MusicSlider(float value) {
    music->volume = value;
    StoreFloat("Music Volume", value);
}

void AudioManager::SfxSlider(float value) {
    sfx->volume = value;
    StoreFloat("SFX Volume", value);
}

// Any entry of the name counts: of two, PlayMusic plays the later.
bool AudioManager::IsPlayedMusicTrack(int name) const {
    return std::ranges::any_of(tracks, [&](const MusicTrack& entry) {
        // Compares with the clip the source holds, not with whether it is playing, so a stopped
        // track still counts. An empty track is ruled out, as it would match a source without a
        // clip.
        return entry.audioName == name && !entry.track.empty() && entry.track == music->clip;
    });
}

// A missing entry or clip has no length, rather than failing the caller that times itself by it.
float AudioManager::GetCurrentMusicLenght() const {
    return music->clip.empty() || !engine::HasSound(music->clip) ? 0 : engine::SoundSeconds(music->clip);
}

float AudioManager::GetCurrentSoundLenght() const {
    return lastOneShot.empty() || !engine::HasSound(lastOneShot) ? 0 : engine::SoundSeconds(lastOneShot);
}

}  // namespace game::minigame
