// A ribbon through a list of points: a chain between linked pests, a beam, a thread.
#pragma once

#include <optional>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/render/drawable.h"

namespace engine {

class Line : public Drawable {
public:
    FIELDS_WITH_BASE(Drawable, points, worldSpace, width, endWidth, endColor, picture, tiled, textureOffset);

    std::vector<Vec2> points;
    bool worldSpace = true;  // points and widths ignore the node
    float width = 0.1f;
    std::optional<float> endWidth;
    std::optional<Color> endColor;

    Picture picture;          // runs from left to right along the line; none for plain colour
    bool tiled = true;        // it repeats in its own shape, rather than stretching from end to end
    float textureOffset = 0;  // slides the repeats along, in picture lengths

    void Draw(DrawList& list) override;

private:
    Vec2 SideAt(std::size_t index) const;
};

}  // namespace engine
