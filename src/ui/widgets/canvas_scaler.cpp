/*
 * Checks the node's scale and size against the screen each frame, writing them only when they
 * differ.
 */
#include "ui/widgets/canvas_scaler.h"

#include "engine/render/screen.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::LateUpdate() {
    const Vec2 screen = engine::Screen::CanvasSize();
    const Vec2 spare = screen / engine::Screen::kReferenceSize;
    // A 1920x1440 screen gives spare (1, 1.33): match 1 scales by 1.33, so the size becomes
    // 1440x1080.
    const float scale = match ? std::pow(spare.x, 1 - *match) * std::pow(spare.y, *match) : 1;
    if (GetNode()->Scale() == Vec2(scale) && GetNode()->Size() == screen / scale) return;
    GetNode()->SetScale(scale);
    GetNode()->SetSize(screen / scale);
}

}  // namespace game
