/*
 * Plays a cinematic as a small state machine that Update drives. Play resets the run and starts
 * the load; the load, the video's events and a skip request leave their results in flags and in
 * _video, and Tick hands these with the elapsed time to Policy::Decide, which says whether to
 * wait, start or end. Finish is the one way out: _completionPending lets it through once for each
 * Play, and the callback is called only there.
 */
#include "boot/cinematics/cinematic_player.h"

#include <cmath>

#include "base/log.h"
#include "boot/bundles/bundle_requests.h"
#include "core/audio/audio_manager.h"
#include "engine/assets/content.h"
#include "engine/scene/register.h"
#include "engine/widgets/aspect_ratio_fitter.h"

namespace game {

namespace Policy = CinematicPlaybackPolicy;

REGISTER_COMPONENT(BrekCinematicPlayer);

ConfigCinematic LoadConfigCinematic() {
    constexpr char kFolder[] = "Configs", kName[] = "ConfigCinematic";
    return engine::FindContent(kFolder, kName) ? engine::LoadContent<ConfigCinematic>(kFolder, kName)
                                               : ConfigCinematic{};
}

void BrekCinematicPlayer::Play(CinematicType type, Action onFinished) {
    if (_completionPending) {
        base::LogError(
            "[QVT-5988] BrekCinematicPlayer.Play called while a cinematic was still running; completing the previous "
            "one first so its callback is not lost.");
        Finish();
    }
    Teardown();
    _onFinished = std::move(onFinished);
    _type = type;
    _info.reset();
    // From here on a callback is owed. Set before Begin, so a failure in there is still ended by a
    // later Update.
    _completionPending = true;
    _lastCompletionReason = CinematicCompletionReason::NotFinished;
    _run = {};
    _startUnscaledTime = engine::RealTime();
    Guard([this] { Begin(); });
}

void BrekCinematicPlayer::Begin() {
    const ConfigCinematic config = LoadConfigCinematic();
    const ConfigCinematicInfo* row = config.GetConfigByType(_type);
    if (!row) {
        return Abort(fmt::format(" has no ConfigCinematic row for {} (config asset unwired or the row is missing)",
                                 base::EnumName(_type)));
    }
    // Copied, because `row` points into the local config, which is gone when Begin returns.
    _info = *row;
    if (!_rawImage || !platform::TryUse<platform::VideoPort>()) {
        return Abort(fmt::format(".videoPlayer is not wired on '{}'", GetNode()->Name()));
    }
    ApplyAspectRatio(row->aspectRatio);
    _loading = engine::Spawn(this, LoadAndPrepareAsync(row->videoAddress));
}

// A missing fitter or an unusable ratio (NaN, infinite, zero or negative) does not stop the film.
void BrekCinematicPlayer::ApplyAspectRatio(float ratio) {
    if (!_aspectRatioFitter) return;
    if (!std::isfinite(ratio) || ratio <= 0) {
        return base::LogError(
            "[QVT-5988] BrekCinematicPlayer got a non-usable aspectRatio ({}); the fitter is left inert, so the "
            "template's own rectangle shows.",
            ratio);
    }
    _aspectRatioFitter->aspectRatio = ratio;
}

engine::Routine BrekCinematicPlayer::LoadAndPrepareAsync(std::string address) {
    if (address.empty()) {
        co_return Abort(fmt::format(": ConfigCinematic row for {} has an empty videoAddress", base::EnumName(_type)));
    }
    // Guard covers only what runs inside its own call. After a co_await this routine resumes
    // outside it, so it must catch for itself.
    try {
        const platform::BundleOperation download = co_await OutcomeOf(Bundles().Download(address));
        if (download.succeeded) _video = platform::Use<platform::VideoPort>().Prepare(address, *_rawImage);
        // Catches both a failed download, which leaves _video null, and a Prepare that gave
        // nothing.
        if (!_video) co_return Abort(fmt::format(" could not load the cinematic clip at address '{}'", address));
        ListenToVideo();
    } catch (const std::exception& error) {
        _run.hasErrored = true;
        base::ReportFailure("BrekCinematicPlayer/LoadAndPrepareAsync", error.what());
        base::LogError("[QVT-5988] BrekCinematicPlayer failed to load '{}': {}", address, error.what());
    }
}

void BrekCinematicPlayer::ListenToVideo() {
    _video->onEnd.Subscribe(this, [this] { _run.hasReachedEnd = true; });
    _video->onSoundCue.Subscribe(this, [](std::string_view sound) { BrekAudioManager::Instance()->PlaySfx(sound); });
    _video->onError.Subscribe(this, [this](std::string_view message) {
        base::LogError(
            "[QVT-5988] BrekCinematicPlayer video error: {}. Aborting to the callback (a black frame is acceptable, a "
            "hang is not).",
            message);
        _run.hasErrored = true;
    });
}

// The next tick ends the run.
void BrekCinematicPlayer::Abort(std::string_view why) {
    base::LogError("[QVT-5988] BrekCinematicPlayer{}. Aborting to the callback.", why);
    _run.hasErrored = true;
}

// Turns an exception into hasErrored, so the run ends through the policy and the callback is not
// lost.
void BrekCinematicPlayer::Guard(Action step) {
    try {
        step();
    } catch (const std::exception& error) {
        base::ReportFailure("BrekCinematicPlayer/RunAsync", error.what());
        base::LogError("[QVT-5988] BrekCinematicPlayer.RunAsync threw for {}: {}", base::EnumName(_type), error.what());
        _run.hasErrored = true;
    }
}

void BrekCinematicPlayer::Update() {
    if (_completionPending) Guard([this] { Tick(); });
}

void BrekCinematicPlayer::Tick() {
    // Counted from Play, so the time spent loading is included.
    const auto elapsed = static_cast<float>(engine::RealTime() - _startUnscaledTime);
    const auto decision = Policy::Decide(_video && _video->IsPrepared(), elapsed, ResolveExpectedDuration(), _run);
    if (Policy::IsTerminal(decision)) return Finish(decision);
    if (decision == CinematicPlaybackDecision::StartPlayback) StartPlayback();
}

// The row's duration wins when it is above zero: with 12 in the row and a video of 15, the result
// is 12. With 0 in the row the video's length is used once it is prepared; until then the policy
// gets the 0.
float BrekCinematicPlayer::ResolveExpectedDuration() const {
    const float given = _info ? _info->durationSeconds : 0;
    if (given > 0) return given;
    return _video && _video->IsPrepared() ? _video->Length() : given;
}

void BrekCinematicPlayer::StartPlayback() {
    // Set before the steps below, so that if one of them throws, Finish still brings the music
    // back.
    _run.hasStartedPlayback = true;
    _rawImage->SetActive(true);
    _video->Play();
    BrekAudioManager* audio = BrekAudioManager::Instance();
    audio->StopMusic();
    for (AudioName sound : _info->audioOnStart) audio->PlaySfx(sound);
}

void BrekCinematicPlayer::Finish(CinematicPlaybackDecision decision) {
    // Cleared before anything else, so a second Finish, such as one from OnDisable during the
    // callback, does nothing.
    if (!std::exchange(_completionPending, false)) return;
    // OnDisable, OnDestroy and a new Play pass the default KeepWaiting, which is not terminal and
    // so is recorded as Interrupted.
    _lastCompletionReason = Policy::IsTerminal(decision) ? Policy::ResolveCompletionReason(decision, _run)
                                                         : CinematicCompletionReason::Interrupted;
    // Moved out before the call, so a callback that starts another Play does not have the new one
    // overwritten.
    const Action callback = std::exchange(_onFinished, nullptr);
    Teardown();
    // The music was stopped only if playback began; a film that failed earlier leaves the sound
    // alone.
    if (_run.hasStartedPlayback) {
        BrekAudioManager::Instance()->StopSfx();
        BrekAudioManager::Instance()->PlayMusic();
    }
    try {
        if (callback) callback();
    } catch (const std::exception& error) {
        base::ReportFailure("BrekCinematicPlayer/onFinished", error.what());
        base::LogError("[QVT-5988] BrekCinematicPlayer's onFinished callback threw: {}", error.what());
    }
}

void BrekCinematicPlayer::Teardown() {
    // The load stops first, so that it cannot put a new video into _video after the reset.
    _loading.Stop();
    _video.reset();
    if (_rawImage) _rawImage->SetActive(false);
}

}  // namespace game
