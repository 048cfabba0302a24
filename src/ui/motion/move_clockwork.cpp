// Turns its node clockwise, a quarter after a quarter.
#include "base/log.h"
#include "base/progress_log.h"
#include "engine/scene/register.h"

namespace game {
namespace {

constexpr int kQuarters = 4;
constexpr float kQuarterDegrees = -90;

class MoveClockwork : public engine::Component {
public:
    FIELDS(_rotationSpeed);

    void Update() override {
        // The time scale counts twice: at double speed it turns four times as fast.
        const float step = _rotationSpeed * engine::DeltaTime() * engine::TimeScale();
        const float target = _currentIndex * kQuarterDegrees;
        const float left = std::remainder(target - GetNode()->Rotation(), 360.0f);
        if (std::abs(left) > step) return GetNode()->SetRotation(GetNode()->Rotation() + std::copysign(step, left));

        GetNode()->SetRotation(target);
        _currentIndex = (_currentIndex + 1) % kQuarters;
        if (_currentIndex == 0) base::LogProgressAtErrorLevel("{}", engine::TimeScale());
    }

private:
    float _rotationSpeed = 90;  // degrees a second
    int _currentIndex = 0;      // the quarter that it turns towards
};

REGISTER_COMPONENT(MoveClockwork);

}  // namespace
}  // namespace game
