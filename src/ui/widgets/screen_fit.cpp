#include "ui/widgets/screen_fit.h"

#include <algorithm>

#include "engine/render/canvas.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/scene/register.h"

namespace game {
namespace {

// What is drawn of the node and under it, in the space of `space`: a mask's rectangle stands for all that it clips.
void AddDrawn(const Node& node, const Node& space, base::Rect& drawn, bool& any) {
    if (!node.IsActive()) return;
    const bool masks = node.Get<engine::RectMask>() != nullptr;
    if (masks || node.Get<engine::Drawable>()) {
        const base::Rect rect = node.LocalRect();
        for (const Vec2 corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
            const Vec2 at = space.ToLocal(node.ToWorld(corner));
            drawn = any ? base::Rect{glm::min(drawn.min, at), glm::max(drawn.max, at)} : base::Rect{at, at};
            any = true;
        }
    }
    if (masks) return;
    for (int i = 0; i < node.ChildCount(); ++i) AddDrawn(*node.Child(i), space, drawn, any);
}

}  // namespace

REGISTER_COMPONENT(ScreenFit);

void ScreenFit::LateUpdate() {
    if (!content) return;
    Node* root = GetNode();
    // Measured in the content's own space, which neither its scale nor the root's changes: as it stands at rest, not
    // as its popup springs in, then moved to where it stands in the root.
    base::Rect drawn;
    bool any = false;
    AddDrawn(*content, *content, drawn, any);
    if (!any) return;
    const Vec2 origin = root->ToLocal(content->Position());
    drawn = {drawn.min + origin, drawn.max + origin};
    const Vec2 screen = engine::Screen::CanvasSize();
    const Vec2 room = screen / 2.0f - margin;  // from the middle, where the root's pivot stands
    const Vec2 reach = glm::max(-drawn.min, drawn.max);
    float scale = 1;
    for (int axis = 0; axis < 2; ++axis) {
        if (reach[axis] > room[axis] && room[axis] > 0) scale = std::min(scale, room[axis] / reach[axis]);
    }
    if (root->Scale() == Vec2(scale) && root->Size() == screen / scale) return;
    root->SetScale(scale);
    root->SetSize(screen / scale);
}

}  // namespace game
