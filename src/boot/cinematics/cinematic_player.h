// Plays one of the game's cinematics, and calls back exactly once however that ends: watched, skipped, failed, stalled
// or interrupted. It keeps real time, for the battle's clock stands still when a boss has fallen.
#pragma once

#include <memory>
#include <optional>

#include "boot/cinematics/logic/cinematic_playback_policy.h"
#include "core/config/screen_assets.h"
#include "engine/scene/component.h"
#include "platform/video/video_port.h"

namespace engine {
class AspectRatioFitter;
}

namespace game {

ConfigCinematic LoadConfigCinematic();  // without rows when the file is missing

class BrekCinematicPlayer : public engine::Component {
public:
    FIELDS(_rawImage, _aspectRatioFitter);

    void Play(CinematicType type, Action onFinished);  // never calls back from inside this call
    void RequestSkip() { _run.skipRequested = true; }

    CinematicCompletionReason LastCompletionReason() const { return _lastCompletionReason; }
    bool HasStartedPlayback() const { return _run.hasStartedPlayback; }

    void Update() override;
    void OnDisable() override { Finish(); }
    void OnDestroy() override { Finish(); }

private:
    void Begin();
    void ApplyAspectRatio(float ratio);
    engine::Routine LoadAndPrepareAsync(std::string address);
    void ListenToVideo();
    void Abort(std::string_view why);

    void Tick();
    float ResolveExpectedDuration() const;
    void StartPlayback();
    void Guard(Action step);

    void Finish(CinematicPlaybackDecision decision = CinematicPlaybackDecision::KeepWaiting);
    void Teardown();

    Ref<Node> _rawImage;  // where the picture goes; hidden until it moves
    Ref<engine::AspectRatioFitter> _aspectRatioFitter;

    bool _completionPending = false;
    Action _onFinished;
    CinematicType _type{};
    std::optional<ConfigCinematicInfo> _info;
    double _startUnscaledTime = 0;
    CinematicProgress _run;
    CinematicCompletionReason _lastCompletionReason = CinematicCompletionReason::NotFinished;
    engine::Job _loading;
    std::unique_ptr<platform::Video> _video;
};

}  // namespace game
