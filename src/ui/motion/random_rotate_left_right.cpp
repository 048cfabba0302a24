// Makes a figure face left or right, by chance, each time it appears.
#include "base/random.h"
#include "engine/scene/register.h"

namespace game {
namespace {

class RandomRotateLeftRight : public engine::Component {
public:
    FIELDS(Origin, LEFT, RIGHT);

    Ref<Node> Origin;
    Vec2 LEFT{1, 1};  // scales
    Vec2 RIGHT{-1, 1};

    void OnEnable() override { Origin->SetScale(base::CosmeticRandom().Value() > 0.5f ? LEFT : RIGHT); }
};

REGISTER_COMPONENT(RandomRotateLeftRight);

}  // namespace
}  // namespace game
