// The device's vibration motor. A desktop has none, and provides no such port.
#pragma once

namespace platform {

enum class Vibration { Light, Medium, Heavy, HeavyContinuous };

class HapticsPort {
public:
    virtual ~HapticsPort() = default;

    virtual void Play(Vibration vibration) = 0;
};

}  // namespace platform
