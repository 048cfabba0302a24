// Turns the picture of a device that can be held either way. A desktop window cannot, so there nothing provides it.
#pragma once

namespace platform {

class OrientationPort {
public:
    enum class Orientation { Landscape = 0, SensorLandscape = 6 };  // Android's numbers

    virtual ~OrientationPort() = default;
    virtual void Request(Orientation orientation) = 0;  // throws when the device cannot be reached
};

}  // namespace platform
