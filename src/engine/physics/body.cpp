#include "engine/physics/body.h"

#include "base/global.h"
#include "engine/scene/frame.h"
#include "engine/scene/register.h"

namespace engine {
namespace {

// Fixed steps do not line up with frames, and a body that moved only in them would stutter. So bodies spend each
// frame's time in full: a step's worth before every search for contacts, and the rest before the frame is drawn.
struct Bodies {
    std::vector<Body*> active;
    float secondsLeft = 0;
};

void MoveBodies(float mostSeconds) {
    Bodies& bodies = base::Global<Bodies>();
    const float seconds = std::min(mostSeconds, bodies.secondsLeft);
    if (seconds <= 0) return;

    bodies.secondsLeft -= seconds;
    for (Body* body : bodies.active) {
        if (!body->isKinematic && body->velocity != Vec2(0)) body->GetNode()->Translate(body->velocity * seconds);
    }
}

const FrameSystem kBeginFrame(Phase::Input, [] { base::Global<Bodies>().secondsLeft = DeltaTime(); });
const FrameSystem kMoveInStep(Phase::Physics, [] { MoveBodies(kFixedStepSeconds); }, -1);
const FrameSystem kMoveTheRest(Phase::Tweens, [] { MoveBodies(DeltaTime()); }, -1);

}  // namespace

REGISTER_COMPONENT(Body);

void Body::AddVelocity(Vec2 change) {
    if (!isKinematic) velocity += change;
}

void Body::OnEnable() {
    base::Global<Bodies>().active.push_back(this);
}

void Body::OnDisable() {
    std::erase(base::Global<Bodies>().active, this);
}

}  // namespace engine
