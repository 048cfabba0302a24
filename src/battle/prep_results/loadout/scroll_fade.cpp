// The fade at the foot of a scrolling area, which tells that there is more below.
#include "engine/scene/register.h"
#include "engine/widgets/scroll_view.h"

namespace game {
namespace {

constexpr float kBottom = 0.01f;  // of the scroll position

class ScrollFade : public engine::Component {
public:
    FIELDS(_scroll, _fade);

    void LateUpdate() override {
        const bool overflows = _scroll->Content()->Size().y > _scroll->Viewport()->Size().y;
        _fade->SetActive(overflows && _scroll->NormalizedPosition().y > kBottom);
    }

private:
    Ref<engine::ScrollView> _scroll;
    Ref<Node> _fade;
};

}  // namespace

REGISTER_COMPONENT(ScrollFade);

}  // namespace game
