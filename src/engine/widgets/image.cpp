/*
 * Draws a picture or a plain colour into its node's rectangle. Draw first settles the fit, which
 * either shrinks the rectangle or crops the picture, and then the fill, which cuts down the
 * result. Both work in shares from 0 to 1 of a rectangle, so one share can be applied to the
 * target and to the picture alike. Partial sweeps go to DrawSweep, which builds a fan of
 * triangles.
 */
#include "engine/widgets/image.h"

#include "engine/render/draw_list.h"
#include "engine/scene/register.h"

namespace engine {
namespace {

Vec2 PointIn(const Rect& rect, Vec2 share) {
    return rect.min + rect.Size() * share;
}

Rect PartOf(const Rect& rect, const Rect& share) {
    return {PointIn(rect, share.min), PointIn(rect, share.max)};
}

// A share of (0.5, 1) gives the middle half of the width at full height: from (0.25, 0) to (0.75,
// 1).
Rect Centered(Vec2 share) {
    return {0.5f - share / 2.0f, 0.5f + share / 2.0f};
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::SetNativeSize() {
    GetNode()->SetSize(picture.Size() * ArtScale());
}

bool Image::IsSliced() const {
    return (fit == ImageFit::Auto || fit == ImageFit::Stretch) && !picture.SliceBorders().IsEmpty();
}

Rect Image::FilledShare() const {
    const float amount = base::Clamp01(fillAmount);
    switch (fill) {
        case ImageFill::FromLeft: return {{0, 0}, {amount, 1}};
        case ImageFill::FromRight: return {{1 - amount, 0}, {1, 1}};
        case ImageFill::FromBottom: return {{0, 0}, {1, amount}};
        case ImageFill::FromTop: return {{0, 1 - amount}, {1, 1}};
        default: return kWholeRegion;
    }
}

void Image::Draw(DrawList& list) {
    Rect rect = GetNode()->LocalRect();
    // An empty rectangle must stop here, because its zero scale would become a divisor under
    // Contain.
    if (IsBlank() || color.a <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0) return;

    Rect part = kWholeRegion;
    if (picture && !IsSliced() && fit != ImageFit::Stretch) {
        const Vec2 scale = rect.Size() / picture.Size();
        if (fit == ImageFit::Cover) {
            // For a 100 by 100 picture in a 200 by 100 rectangle the scale is (2, 1), the share
            // (1, 0.5), and the middle half of the picture's height is shown.
            part = Centered(scale / std::max(scale.x, scale.y));
        } else {
            // The same picture contained gives a share of (0.5, 1), so it is drawn 100 wide in the
            // middle.
            rect = PartOf(rect, Centered(std::min(scale.x, scale.y) / scale));
        }
    }

    const Rect filled = FilledShare();
    // A full sweep needs no fan and falls through to the branches below, where its filled share is
    // the whole.
    if ((fill == ImageFill::Clockwise || fill == ImageFill::CounterClockwise) && fillAmount < 1) {
        DrawSweep(list, rect, part);
    } else if (!picture) {
        list.Fill(PartOf(rect, filled), color);
    } else if (IsSliced()) {
        // Shortened rather than cut, so that a bar keeps its round end.
        list.DrawSliced(picture, PartOf(rect, filled), color, borderScale);
    } else {
        // Target and picture are cut by the same share, so a partial fill reveals the art without
        // squeezing it.
        list.Draw(picture, PartOf(rect, filled), color, PartOf(part, filled));
    }
}

void Image::DrawSweep(DrawList& list, const Rect& rect, const Rect& part) const {
    if (fillAmount <= 0 || !list.IsVisible(rect)) return;
    const auto vertexAt = [&](Vec2 share) { return Vertex{PointIn(rect, share), PointIn(part, share), color}; };
    const auto onEdge = [&](float degrees) {
        const Vec2 way = base::Rotated({0, 1}, fill == ImageFill::Clockwise ? -degrees : degrees);
        // Dividing by the longer component pushes the direction out from the circle to the edge of
        // the square: 45 degrees lands exactly on a corner.
        return vertexAt(0.5f + way * 0.5f / std::max(std::abs(way.x), std::abs(way.y)));
    };
    const float sweep = 360 * fillAmount;
    std::vector fan{vertexAt({0.5f, 0.5f}), onEdge(0)};
    // The corners between start and end must be vertices, or the fan would cut across them. Half a
    // fill sweeps 180 degrees and adds those at 45 and 135.
    for (float corner = 45; corner < sweep; corner += 90) fan.push_back(onEdge(corner));
    fan.push_back(onEdge(sweep));
    list.Fan(list.RegionOf(picture, rect.Size() / part.Size()), fan);
}

}  // namespace engine
