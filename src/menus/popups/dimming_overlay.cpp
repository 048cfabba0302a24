// Darkens what lies behind a view, a little after the view has come up.
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/image.h"

namespace game {

class DimmingOverlay : public engine::Component {
public:
    void OnEnable() override {
        Get<engine::Image>()->color = Color::Rgb(0).WithAlpha(0);
        _fade = engine::TweenFade(Get<engine::Image>(), kAlpha, kSeconds).OnRealTime();
    }
    void OnDisable() override { _fade.Kill(); }

private:
    static constexpr float kAlpha = 0.6f;
    static constexpr float kSeconds = 0.5f;

    engine::Tween _fade;
};

REGISTER_COMPONENT(DimmingOverlay);

}  // namespace game
