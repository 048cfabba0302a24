// Turns its node clockwise for as long as the player has to wait, also while the game is paused.
#include "engine/scene/register.h"

namespace game {
namespace {

class Spinner : public engine::Component {
public:
    void Update() override {
        GetNode()->SetRotation(GetNode()->Rotation() - kDegreesPerSecond * engine::RealDeltaTime());
    }

private:
    static constexpr float kDegreesPerSecond = 200;
};

REGISTER_COMPONENT(Spinner);

}  // namespace
}  // namespace game
