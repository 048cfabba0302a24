// The app-event service and its outbox. BrekMetaSdk starts the service once and makes whoever needs it wait, at most
// 15 s; BrekMetaAnalytics sends the outbox every half second of real time; BrekMetaActivation asks for a new
// activation after a minute or more away. Only a release build for the PRODUCTION back end sends anything.
#pragma once

#include <functional>

#include "base/event.h"

#include "engine/scene/component.h"
#include "telemetry/meta/logic/meta_drain.h"
#include "telemetry/meta/logic/meta_rules.h"

namespace game {

class BrekMetaSdk : public engine::Component {
public:
    static constexpr double ReadyTimeoutSeconds = 15.0;

    static void Install();
    static bool IsReady();
    static void WhenReady(std::function<void()> onReady, std::function<void()> onFailed);
    static MetaSdkReadyGate& Gate();

    void OnCreate() override;
    void Update() override;
};

class BrekMetaAnalytics : public engine::Component {
public:
    static constexpr float TickIntervalSeconds = 0.5f;
    static constexpr double PruneIntervalSeconds = 300.0;

    static void Install();
    static MetaDrain& Drain();
    static std::optional<bool> EnvironmentAllowed();
    static MetaConsentDecision CurrentConsent();

    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void RunTick();

    float _sinceTickSec = 0;
    double _nextPruneAtSec = 0;
    bool _firstTickTimed = false;
};

class BrekMetaActivation : public engine::Component {
public:
    static void Install();
    // Whether an ad covers the game, which the ads hand over at start: a pause that an ad causes is no stay away.
    static void SetFullScreenAdQuery(std::function<bool()> isFullScreenAdOpen);

    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
};

// The tracking-transparency answer, for the advertiser-tracking flag. Only an iPhone asks; elsewhere NotDetermined.
namespace MetaAttSource {
MetaPlatform Platform();
MetaAttStatus Current();
void Refresh();
void OnStatusReceived(std::string_view status);
base::Event<>& Changed();
}  // namespace MetaAttSource

// Seconds that never decrease, from the device's clock; the stopwatch once that fails.
class PlatformMonotonicClock final : public IMonotonicClock {
public:
    double NowSeconds() override;

private:
    StopwatchMonotonicClock _fallback;
    bool _platformFailed = false;
};

}  // namespace game
