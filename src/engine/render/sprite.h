// A picture in the world, with its origin on the node: 100 SVG units to a world unit at scale 1.
#pragma once

#include "engine/assets/picture.h"
#include "engine/render/drawable.h"

namespace engine {

class Sprite : public Drawable {
public:
    FIELDS_WITH_BASE(Drawable, picture, size, flipX, flipY);

    Picture picture;  // with none, a sprite that has a size is a rectangle of its colour
    Vec2 size{};      // world units to stretch it to, minding its borders; zero for its own size
    bool flipX = false;
    bool flipY = false;

    Rect LocalBounds() const;
    Rect WorldBounds() const;

    void Draw(DrawList& list) override;

private:
    Rect Unflipped(float artScale) const;
    base::Transform Flip() const;
};

}  // namespace engine
