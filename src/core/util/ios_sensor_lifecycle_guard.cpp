/*
 * Asks the platform's sensor port to switch the sensors off at creation, once more shortly after,
 * and at every pause, focus change and quit. All these paths meet in DisableSensorsNow, which
 * returns quietly when there is no port.
 */
#include "base/log.h"
#include "engine/scene/register.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "platform/sensors_port.h"

namespace game {

// Keeps the motion sensors, which the game never reads, switched off on iOS. Elsewhere it does nothing.
class IosSensorLifecycleGuard : public engine::Component {
public:
    // Governs only the creation and the repeat after it; pause, focus and quit act whatever it
    // says.
    bool disableOnCreate = true;
    bool disableLegacyGyroscopeAndCompass = true;
    bool disableInputSystemSensors = true;
    bool disableAgainAfterFirstFrame = true;  // the system may start them while the first frame runs
    bool logWarnings = false;
    FIELDS(disableOnCreate, disableLegacyGyroscopeAndCompass, disableInputSystemSensors, disableAgainAfterFirstFrame,
           logWarnings);

    void OnCreate() override {
        if (!disableOnCreate) return;
        DisableSensorsNow();
        if (disableAgainAfterFirstFrame) _again = After(0, [this] { DisableSensorsNow(); });
    }
    // Drops the repeat if it is still waiting.
    void OnDisable() override { _again.Stop(); }
    // Runs on the way into a pause and on the way out, since the argument is ignored; the same
    // goes for focus.
    void OnApplicationPause(bool /*paused*/) override { DisableSensorsNow(); }
    void OnApplicationFocus(bool /*focused*/) override { DisableSensorsNow(); }
    void OnApplicationQuit() override { DisableSensorsNow(); }

    void DisableSensorsNow() {
        auto* sensors = platform::TryUse<platform::SensorsPort>();
        if (!sensors || platform::Device().platform != platform::Platform::Ios) return;
        // An exception must not escape into the engine's callbacks. If the first call throws, the
        // second is skipped until the next event tries both again.
        try {
            if (disableLegacyGyroscopeAndCompass) sensors->DisableGyroscopeAndCompass();
            if (disableInputSystemSensors) sensors->DisableInputSensors();
        } catch (const std::exception& error) {
            LogWarning("The sensors could not be switched off.", error);
        }
    }

private:
    void LogWarning(std::string_view message, const std::exception& error) const {
        // With logWarnings off, as it is by default, a failure leaves no trace.
        if (logWarnings) base::LogWarning("IosSensorLifecycleGuard: {}\n{}", message, error.what());
    }

    engine::Job _again;
};

REGISTER_COMPONENT(IosSensorLifecycleGuard);

}  // namespace game
