// The measures of Cyclopuff's portrait field: its width from the view the camera renders, the camera's size, the
// room a magnet has to float out into, and the clock that opens a portal once in every other minute of play from the
// fourth on (180-240 s, 300-360 s, ...), at a second drawn in the first half of that minute.
#pragma once

#include <cmath>

#include "base/math.h"
#include "base/random.h"

namespace game::cyclopuff {

// The field's width from its height, by the portrait view's shorter over its longer side, whatever the window.
inline float WorldScreenWidth(float worldHeight, float viewWidth, float viewHeight) {
    const float shorter = std::min(viewWidth, viewHeight), longer = std::max(viewWidth, viewHeight);
    return longer <= 0 ? 0 : worldHeight * shorter / longer;
}

// The orthographic size that shows `targetWidth` pixels across (by width) or `targetHeight` up (by height).
inline float CameraSize(bool useWidth, float targetWidth, float targetHeight, float screenWidth, float screenHeight,
                        float pixelsPerUnit = 100) {
    if (!useWidth || screenWidth <= 0) return targetHeight / pixelsPerUnit * 0.5f;
    return static_cast<float>(base::RoundHalfEven(targetWidth * screenHeight / screenWidth)) / pixelsPerUnit * 0.5f;
}

// The range of a magnet's launch direction: only toward a side with more than 4 units of room (11 above).
struct MagnetRange {
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};
inline MagnetRange MagnetRoom(base::Vec2 at, base::Vec2 field) {
    return {at.x + field.x / 2 > 4 ? -1.0f : 0.0f, field.x / 2 - at.x > 4 ? 1.0f : 0.0f,
            at.y + field.y / 2 > 4 ? -1.0f : 0.0f, field.y / 2 - at.y > 11 ? 1.0f : 0.0f};
}

class PortalClock {
public:
    // Once a frame of running play; true in the frame a portal opens.
    bool Update(float elapsed, float dt, base::RandomGenerator& random) {
        const int minute = static_cast<int>(elapsed / 60);
        if (minute % 2 == 1 && elapsed / 60 >= 2) {
            if (_second == 0) {
                _second = random.Float(1, 30);
            } else if (dt >= std::abs(_second - std::fmod(elapsed, 60.0f)) && !_opened) {
                _opened = true;
                return true;
            }
        } else if (_second != 0) {
            _second = 0;
            _opened = false;
        }
        return false;
    }
    float Second() const { return _second; }

private:
    float _second = 0;  // of the current minute; 0 while none is chosen
    bool _opened = false;
};

}  // namespace game::cyclopuff
