// The motion sensors of a device whose system leaves them running, and draining the battery, until they are told to
// stop. The desktop has none, so there nothing provides it.
#pragma once

namespace platform {

// Both throw when the device refuses.
class SensorsPort {
public:
    virtual ~SensorsPort() = default;

    virtual void DisableGyroscopeAndCompass() = 0;
    virtual void DisableInputSensors() = 0;
};

}  // namespace platform
