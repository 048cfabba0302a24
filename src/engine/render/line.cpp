/*
 * Goes over the points twice: first for the total length, then to cut a section across the ribbon
 * at each point, with its width, colour and place in the picture. Each pair of neighbouring
 * sections is joined by quads, split where the picture starts again.
 */
#include "engine/render/line.h"

#include "engine/render/draw_list.h"
#include "engine/scene/register.h"

namespace engine {
namespace {

constexpr float kMostRepeats = 256;

// A cut across the ribbon.
struct Section {
    Vec2 centre{};
    Vec2 side{};  // to its left edge
    Color color;
    float along = 0;  // picture lengths

    // Keeps `target` itself as the new position, so that two pieces meeting at a repeat share
    // exactly the same cut.
    Section Towards(const Section& end, float target) const {
        const float t = base::InverseLerp(along, end.along, target);
        return {base::Lerp(centre, end.centre, t), base::Lerp(side, end.side, t), base::Lerp(color, end.color, t),
                target};
    }
};

// An atlas cannot wrap, so each repeat is a quad of its own.
void DrawStretch(DrawList& list, const AtlasRegion* region, const Section& start, const Section& end) {
    // From 0.3 to 2.5 this gives three quads, 0.3 to 1, 1 to 2 and 2 to 2.5, whose u runs 0.3 to
    // 1, 0 to 1 and 0 to 0.5. A stretched picture runs from 0 to 1 over the whole line and stays
    // within repeat 0.
    for (float repeat = std::floor(start.along); repeat < end.along; ++repeat) {
        const Section a = start.Towards(end, std::max(repeat, start.along));
        const Section b = start.Towards(end, std::min(repeat + 1, end.along));
        list.Quad(region, {Vertex{a.centre - a.side, {a.along - repeat, 0}, a.color},
                           Vertex{b.centre - b.side, {b.along - repeat, 0}, b.color},
                           Vertex{b.centre + b.side, {b.along - repeat, 1}, b.color},
                           Vertex{a.centre + a.side, {a.along - repeat, 1}, a.color}});
    }
}

}  // namespace

REGISTER_COMPONENT(Line);

void Line::Draw(DrawList& list) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        length += glm::distance(points[i - 1], points[i]);
    }
    const float widest = std::max(width, endWidth.value_or(0));
    // Fewer than two points, or points that all coincide, have no length to divide by; the negated
    // test also turns away NaN.
    if (!(length > 0 && std::isfinite(length)) || widest <= 0) {
        return;
    }
    if (worldSpace) {
        list.CurrentState().toPixels = list.CurrentState().worldToPixels;
    }
    const Vec2 shape = picture.Size();
    const bool repeats = tiled && shape.y > 0;
    // A 200 by 50 picture on a ribbon 0.1 wide repeats every 0.4. Over a length of 200 that would
    // be 500 repeats, so the tile grows to 200 / 256, about 0.78.
    const float tile = repeats ? std::max(widest * shape.x / shape.y, length / kMostRepeats) : length;
    const float offset = repeats ? glm::fract(textureOffset) : 0;
    const AtlasRegion* region = list.RegionOf(picture, {tile, widest});

    Section previous;
    float travelled = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        travelled += i > 0 ? glm::distance(points[i - 1], points[i]) : 0;
        const float t = travelled / length;
        const Section section{points[i], SideAt(i) * base::Lerp(width, endWidth.value_or(width), t) * 0.5f,
                              base::Lerp(color, endColor.value_or(color), t), offset + travelled / tile};
        if (i > 0) {
            DrawStretch(list, region, previous, section);
        }
        previous = section;
    }
}

// The normalised sum of the directions in and out halves the bend, and a quarter turn to the left
// gives the side. An end point has just one of the two: in (1, 0) and out (0, 1) give (-0.71,
// 0.71).
Vec2 Line::SideAt(std::size_t index) const {
    const Vec2 in = index > 0 ? base::Normalized(points[index] - points[index - 1]) : Vec2();
    const Vec2 out = index + 1 < points.size() ? base::Normalized(points[index + 1] - points[index]) : Vec2();
    const Vec2 direction = base::Normalized(in + out);
    return {-direction.y, direction.x};
}

}  // namespace engine
