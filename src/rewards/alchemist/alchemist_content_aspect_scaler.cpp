// Shrinks the alchemist's workshop on screens that are wider than the one it was laid out for.
#include "engine/render/screen.h"
#include "engine/scene/register.h"

namespace game {

class AlchemistContentAspectScaler : public engine::Component {
public:
    FIELDS(_target, _referenceAspect, _minScale);

    void OnEnable() override { Apply(); }
    void LateUpdate() override {
        if (GetNode()->Size() != _appliedSize) Apply();
    }

private:
    void Apply() {
        namespace Screen = engine::Screen;
        const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(std::max(1, Screen::Height()));
        (_target ? _target.Get() : GetNode())->SetScale(std::clamp(_referenceAspect / aspect, _minScale, 1.0f));
        _appliedSize = GetNode()->Size();
    }

    Ref<Node> _target;  // its own node unless given
    float _referenceAspect = 16.0f / 9;
    float _minScale = 0.8f;
    Vec2 _appliedSize{};
};

REGISTER_COMPONENT(AlchemistContentAspectScaler);

}  // namespace game
