/*
 * Plays the music and sound effects according to the player's saved switches and volumes. One
 * source carries the music, one the effects and one the cut-scene sounds, while sounds at a place
 * get temporary nodes of their own. OnCreate builds the three sources, which the other methods use
 * without checking. After a saved switch changes, OnOffMusic or OnOffSound must be called to bring
 * the sources into line. A name with no sound file is passed over, except where a default track
 * steps in.
 */
#include "core/audio/audio_manager.h"

#include "base/log.h"
#include "base/progress_log.h"
#include "core/constants.h"
#include "core/saved_values.h"
#include "core/util/startup_timing.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sounds.h"
#include "engine/scene/register.h"
#include "engine/widgets/selectable.h"

namespace game {

using namespace BrekConstant;
using BrekUtils::GetFloatSave;
using engine::AudioSource;

namespace {

constexpr float kFirstRunVolume = 0.8f;
constexpr float kFadeInSeconds = 0.3f;

// Only a saved 1 means on; any other value, the unset one included, counts as off.
bool IsSoundOn() {
    return GetFloatSave(KEY_SAVE_ACTIVE_SOUND) == 1;
}

float SoundVolume() {
    return GetFloatSave(KEY_SAVE_VOLUME_SOUND);
}

// Empty for a name that has no file.
std::string ClipOf(AudioName name) {
    return std::string(engine::HasSound(base::EnumName(name)) ? base::EnumName(name) : "");
}

void SwitchOnAtFirstRun(const char* switchKey, const char* volumeKey) {
    // The switch alone marks a first run. Once it has a value, the player's switch and volume are
    // both left as they are.
    if (GetFloatSave(switchKey) != BrekUtils::kUnset) return;
    BrekUtils::SetFloatSave(switchKey, 1);
    BrekUtils::SetFloatSave(volumeKey, kFirstRunVolume);
}

void PlayOnce(AudioSource& channel, AudioName name) {
    const std::string clip = ClipOf(name);
    if (IsSoundOn() && !clip.empty()) channel.PlayOneShot(clip, SoundVolume());
}

// Plays a sound whenever its node is shown.
class PlayAudioOnShow : public engine::Component {
public:
    FIELDS(_sound);

    void OnEnable() override { BrekAudioManager::Instance()->PlaySfx(_sound); }

private:
    std::string _sound;
};

}  // namespace

REGISTER_COMPONENT(BrekAudioManager);
REGISTER_COMPONENT(PlayAudioOnShow);

BrekAudioManager* BrekAudioManager::Instance() {
    return InstanceOrNew();
}

void BrekAudioManager::OnCreate() {
    // If Register refuses this component, it gets no sources and does not listen for clicks.
    if (!Register()) return;
    // The defaults must be saved before the lines below read the volumes and switches.
    SwitchOnAtFirstRun(KEY_SAVE_ACTIVE_SOUND, KEY_SAVE_VOLUME_SOUND);
    SwitchOnAtFirstRun(KEY_SAVE_ACTIVE_MUSIC, KEY_SAVE_VOLUME_MUSIC);
    _bgm = GetNode()->Add<AudioSource>();
    _bgm->loop = true;
    _bgm->volume = GetFloatSave(KEY_SAVE_VOLUME_MUSIC);
    _sfx = GetNode()->Add<AudioSource>();
    _sfxCutScene = GetNode()->Add<AudioSource>();
    OnOffMusic();
    OnOffSound();
    // Clicks go through PlaySfx, so they fall silent with the other effects after ForceStopAllSFX.
    engine::OnClickSound().Subscribe(this, [this](std::string_view clip) { PlaySfx(clip); });
}

void BrekAudioManager::OnOffMusic() {
    // Touches only the mute flag, so playback is neither stopped nor restarted.
    _bgm->mute = GetFloatSave(KEY_SAVE_ACTIVE_MUSIC) != 1;
    OnMusicChanged.Raise();
}

void BrekAudioManager::OnOffSound() {
    _sfx->mute = _sfxCutScene->mute = !IsSoundOn();
    _sfx->volume = _sfxCutScene->volume = SoundVolume();
    // Sounds at a place have their own sources, which the muting above does not reach, so they are
    // removed.
    if (!IsSoundOn()) CheckStopAndRemoveAudioSource();
    OnSoundChanged.Raise();
}

void BrekAudioManager::ChangeMusicValue(float volume) {
    // Changes the source but not the saved volume, which the next cross-fade reads again.
    _bgm->volume = volume;
}

void BrekAudioManager::PlayMusic() {
    _bgm->Play();
}

void BrekAudioManager::PauseMusic() {
    _bgm->Pause();
}

void BrekAudioManager::StopMusic() {
    _bgm->Stop();
}

void BrekAudioManager::PlayMusic(AudioName name, bool isLoop) {
    // A name with no file leaves the current music playing instead of falling back to the default.
    if (const std::string clip = ClipOf(name); !clip.empty()) PlayMusic(clip, isLoop);
}

void BrekAudioManager::PlayMusic(std::string_view clip, bool isLoop) {
    if (clip.empty()) base::LogWarning("No music clip provided. Falling back to default music.");
    // An empty clip is replaced by the normal gameplay music. If that has no file either, the
    // current track is left untouched.
    const std::string music = clip.empty() ? ClipOf(AudioName::GamePlayNormal) : std::string(clip);
    if (music.empty()) return base::LogError("No music clip found to play.");
    _bgm->clip = music;
    _bgm->loop = isLoop;
    _bgm->Play();
}

void BrekAudioManager::PlayMusicWithCrossFade(AudioName name, bool isLoop) {
    _bgm->loop = isLoop;
    if (ClipOf(name).empty()) return;
    // Two fades at once would both write the volume, so the old one ends first.
    _crossFade.Stop();
    _crossFade = Run(CrossFade(ClipOf(name)));
}

engine::Routine BrekAudioManager::CrossFade(std::string clip) {
    const float volume = GetFloatSave(KEY_SAVE_VOLUME_MUSIC);
    // The fade level is a member, so a fade that replaces another half way carries on from the
    // level it had reached. With no clip set there is nothing to fade out.
    while (!_bgm->clip.empty() && _delayInCrossfading > 0) {
        _bgm->volume = _delayInCrossfading * volume;
        _delayInCrossfading -= engine::RealDeltaTime();
        co_await engine::NextFrame();
    }
    // Fading to the clip that is already playing does not start it over; Play is called for a new
    // clip or a silent source.
    const bool isNew = std::exchange(_bgm->clip, clip) != clip;
    _delayInCrossfading = 0;
    if (isNew || !_bgm->IsPlaying()) _bgm->Play();
    while (_delayInCrossfading < kFadeInSeconds) {
        _bgm->volume = _delayInCrossfading * volume;
        _delayInCrossfading += engine::RealDeltaTime();
        co_await engine::NextFrame();
    }
    _bgm->volume = volume;
}

void BrekAudioManager::PlayMusicWithListName(std::vector<AudioName> listAudio, bool isLoop, bool /*crossFade*/) {
    _bgm->loop = false;
    _playList.Stop();
    std::erase_if(listAudio, [](AudioName name) { return ClipOf(name).empty(); });
    // PlayList waits only inside its inner loop, so an empty list that repeats would spin without
    // ever giving up the frame.
    if (!listAudio.empty()) _playList = Run(PlayList(std::move(listAudio), isLoop));
}

engine::Routine BrekAudioManager::PlayList(std::vector<AudioName> names, bool isLoop) {
    do {
        for (AudioName name : names) {
            // Each track plays once without looping, since the wait below moves on after one
            // length of it.
            PlayMusic(name, false);
            co_await engine::RealSeconds(engine::SoundSeconds(_bgm->clip));
        }
    } while (isLoop);
}

void BrekAudioManager::PlaySfx(AudioName name) {
    if (_canPlaySfx) PlayOnce(*_sfx, name);
}

void BrekAudioManager::PlaySfx(std::string_view clip) {
    // Does not ask whether sound is on: OnOffSound has muted the channel when it is off.
    if (_canPlaySfx && !clip.empty()) _sfx->PlayOneShot(clip, SoundVolume());
}

void BrekAudioManager::PlaySfxCutScene(AudioName name) {
    // Skips the _canPlaySfx test, so cut-scene sounds still play while the other effects are shut
    // off.
    PlayOnce(*_sfxCutScene, name);
}

void BrekAudioManager::PlaySfxWithoutOverlap(AudioName name) {
    if (!_canPlaySfx) return;
    if (_soundIsPlaying) return base::LogError("sound Is Playing not null");
    if (!IsSoundOn() || ClipOf(name).empty()) return;
    base::LogProgressAtErrorLevel("Play sfx not overlap");
    PlaySfx(name);
    // The callback is empty because the timer is wanted only for its handle, which the check above
    // reads as "still playing" for the length of the clip.
    _soundIsPlaying = After(engine::SoundSeconds(ClipOf(name)), [] {});
}

// Plays on a source owned by the caller and reports the volume used, which is 0 whenever it
// refuses.
bool BrekAudioManager::TryPlaySfxOn(AudioSource* source, AudioName name, float& volume) {
    volume = 0;
    if (!source || !IsSoundOn() || ClipOf(name).empty() || !_sfx->IsActiveAndEnabled()) return false;
    // The channel's volume is itself the saved one, so a setting of 0.8 gives 0.8 times 0.8, or
    // 0.64.
    source->volume = volume = _sfx->volume * SoundVolume();
    source->mute = _sfx->mute;
    source->loop = false;
    source->clip = ClipOf(name);
    source->Play();
    return true;
}

void BrekAudioManager::PrepareSfx(AudioName name) {
    // Preloading only saves time later, so a failure in it must not disturb the caller.
    if (!ClipOf(name).empty()) StartupTiming::Survive([&] { engine::PreloadSound(ClipOf(name)); });
}

void BrekAudioManager::StopSfx() {
    _sfx->Stop();
}

void BrekAudioManager::ForceStopAllSFX(float timeToEnable) {
    CheckStopAndRemoveAudioSource();
    // The flag and the channel change together: the flag stops new sounds at the door, including
    // those at a place.
    _sfx->SetEnabled(_canPlaySfx = false);
    // Zero sets no timer, so effects then stay off until a later call with another value turns
    // them on.
    if (timeToEnable != 0) After(timeToEnable, [this] { _sfx->SetEnabled(_canPlaySfx = true); });
}

void BrekAudioManager::PlaySfxAtPointWithName(AudioName name, const Node* place) {
    PlaySfxAtPoint(ClipOf(name), place);
}

void BrekAudioManager::PlaySfxAtPoint(std::string_view clip, const Node* place) {
    // The node lives exactly as long as one playing of the clip.
    if (!clip.empty()) PlaySfxAtPoint(clip, place, false, engine::SoundSeconds(clip));
}

void BrekAudioManager::PlaySfxAtPoint(std::string_view clip, const Node* place, bool loop, float timeDestroy) {
    if (!_canPlaySfx || !IsSoundOn() || clip.empty()) return;
    // Drops the entries whose nodes have already been destroyed, so the list does not grow with
    // every sound.
    std::erase(_listAudioSourceOfPlayAtPoint, Ref<AudioSource>());
    Node* node = Node::Create("TempAudio");
    if (place) node->SetPosition(place->Position());
    AudioSource* source = node->Add<AudioSource>();
    source->clip = clip;
    source->volume = SoundVolume();
    source->loop = loop;
    source->Play();
    // The lifetime also limits a looping sound: a 3-second clip with 10 seconds to live is cut off
    // at 10. It runs on the game clock, unlike the real-time waits of the music.
    source->After(timeDestroy, [node] { node->Destroy(); }, engine::Clock::Game);
    _listAudioSourceOfPlayAtPoint.push_back(source);
}

void BrekAudioManager::CheckStopAndRemoveAudioSource() {
    // The list is emptied before the loop starts, so nothing that happens while nodes are
    // destroyed can disturb the walk through it.
    for (const Ref<AudioSource>& source : std::exchange(_listAudioSourceOfPlayAtPoint, {})) {
        if (!source) continue;
        source->Stop();
        source->GetNode()->Destroy();
    }
}

}  // namespace game
