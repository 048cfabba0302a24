// Drops the shadow of something in the air onto the ground straight below it, and keeps the shadow level.
#include "engine/physics/queries.h"
#include "engine/scene/register.h"

namespace game {
namespace {

constexpr float kFarthestGround = 1e6f;

class RenderShadow : public engine::Component {
public:
    FIELDS(RunInUpdate, shadow);

    bool RunInUpdate = false;  // otherwise only as it appears
    Ref<Node> shadow;

    void OnEnable() override { Drop(); }
    void Update() override {
        if (RunInUpdate) Drop();
    }

private:
    void Drop() {
        const auto ground =
            engine::Raycast(GetNode()->Position(), {0, -1}, kFarthestGround, engine::LayerMask::Of({"Map"}));
        if (ground) shadow->SetPosition(ground->point);
        shadow->SetWorldRotation(0);
    }
};

REGISTER_COMPONENT(RenderShadow);

}  // namespace
}  // namespace game
