// The push-token machine in the game: built once a run with the real ports, ticked once a second by the component
// "BrekPushTokenLifecycle", and told of the tokens that the messaging service pushes, the network going and coming,
// and the app leaving and returning. The accounts reach it through PushTokenSession.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "telemetry/push/logic/push_token_ports.h"

namespace game {

class PushTokenLifecycle;

// The back end's half, which the back end's client hands over at start: whether it holds a session, and the POST of
// a token to "/brek/update-firebase-token", answered exactly once.
struct PushTokenBackEnd {
    std::function<bool()> hasSession;
    std::function<void(const std::string& token, std::function<void(PushTokenUploadAnswer)> answer)> post;
};

class BrekPushTokenLifecycle : public engine::Component {
public:
    static constexpr std::int64_t TickIntervalMs = 1000;

    static void InstallBackEnd(PushTokenBackEnd backEnd);
    // Builds the machine and the component, when they are missing. Null while the machine cannot be built.
    static PushTokenLifecycle* EnsureMachine();
    static PushTokenLifecycle* Machine();  // for tests; null before the first EnsureMachine
    static IPushTokenLog& Log();

    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override { paused ? Leave("pause") : Return("pause"); }
    void OnApplicationFocus(bool focused) override { focused ? Return("focus") : Leave("focus"); }

private:
    static void Leave(const char* signal);
    static void Return(const char* signal);
};

}  // namespace game
