/*
 * Places and draws a sprite from one rectangle around the node, which Unflipped works out from the
 * picture's origin and the size. The bounds apply the flip to that rectangle, while Draw puts it
 * into the list's transform, so that the picture itself is mirrored.
 */
#include "engine/render/sprite.h"

#include "engine/render/draw_list.h"
#include "engine/scene/register.h"

namespace engine {

REGISTER_COMPONENT(Sprite);

Rect Sprite::LocalBounds() const {
    return Flip().Apply(Unflipped(ArtScale()));
}

Rect Sprite::WorldBounds() const {
    return GetNode()->WorldTransform().Apply(LocalBounds());
}

void Sprite::Draw(DrawList& list) {
    base::Transform& toPixels = list.CurrentState().toPixels;
    toPixels = toPixels * Flip();
    const Rect rect = Unflipped(list.ArtScale());
    if (picture.Name().empty()) {
        list.Fill(rect, color);
    } else if (size == Vec2()) {
        list.Draw(picture, rect, color);
    } else {
        list.DrawSliced(picture, rect, color);
    }
}

Rect Sprite::Unflipped(float artScale) const {
    const Vec2 own = picture.Size();
    // The origin as a fraction of the picture, or the middle when the size is zero and cannot be
    // divided by. A 200x100 picture with its origin at (50, 100) has the pivot (0.25, 1), so a
    // size of 4x2 spans (-1, -2) to (3, 0).
    const Vec2 pivot = own == Vec2() ? Vec2(0.5f) : picture.Origin() / own;
    const Vec2 shown = size == Vec2() ? own * artScale : size;
    return {-pivot * shown, (1.0f - pivot) * shown};
}

base::Transform Sprite::Flip() const {
    return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}};
}

}  // namespace engine
