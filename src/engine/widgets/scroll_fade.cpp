// The fades at the ends of a scrolling area, which tell that there is more beyond: at the foot, or at the right, while
// the content goes on that way, and at the top or the left once it has been scrolled from there. Either may be left
// out.
#include "engine/scene/register.h"
#include "engine/widgets/scroll_view.h"

namespace engine {
namespace {

constexpr float kAtAnEnd = 0.01f;  // of the scroll position

class ScrollFade : public Component {
public:
    FIELDS(_scroll, _fade, _fadeStart);

    void LateUpdate() override {
        const int axis = _scroll->horizontal && !_scroll->vertical ? 0 : 1;
        const bool overflows = _scroll->Content()->Size()[axis] > _scroll->Viewport()->Size()[axis];
        // Along x the start is the left, at 0; along y it is the top, at 1.
        const float fromStart = axis == 0 ? _scroll->NormalizedPosition().x : 1 - _scroll->NormalizedPosition().y;
        if (_fade) _fade->SetActive(overflows && fromStart < 1 - kAtAnEnd);
        if (_fadeStart) _fadeStart->SetActive(overflows && fromStart > kAtAnEnd);
    }

private:
    Ref<ScrollView> _scroll;
    Ref<Node> _fade;       // at the far end: the foot, or the right
    Ref<Node> _fadeStart;  // at the near end: the top, or the left
};

}  // namespace

REGISTER_COMPONENT(ScrollFade);

}  // namespace engine
