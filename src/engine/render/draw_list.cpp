/*
 * Turns pictures into textured triangles in pixels, gathered into batches by texture. A draw call
 * is first tested against the clip, then RegionOf asks for a raster of fitting sharpness, and the
 * quad goes through Fan, which packs, clips and brightens it before Add stores it. A dissolving
 * quad is split into a grid and sent through Fan cell by cell. The transform, clip, opacity and
 * effects are read from _state at each step, so they must be set before drawing. Where a raster
 * has not arrived, its visible area is counted instead of drawn.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/assets/svg_drawing.h"

namespace engine {
namespace {

using PackedVertex = DrawList::PackedVertex;

// Caps the passes in AddLit: one plain and at most three added.
constexpr float kBrightest = 4;
constexpr float kMostEnlarged = 6;  // a picture stretched further than this is a plain fill or a gradient

constexpr float kDissolveCellPixels = 6;
constexpr int kMostDissolveCells = 20;      // along one side
constexpr float kDissolveBlotchUnits = 17;  // SVG units
constexpr float kDissolveEdge = 0.18f;      // the share of the dissolve for which a spot glows before it goes
constexpr Color kEmber = Color::Rgb(0xffe27a);

std::uint8_t ToByte(float value) {
    // The half makes the cast round instead of truncate: 0.5 becomes 128.
    return static_cast<std::uint8_t>(base::Clamp01(value) * 255 + 0.5f);
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {base::Lerp(a.position, b.position, t), base::Lerp(a.uv, b.uv, t), base::Lerp(a.color, b.color, t)};
}

PackedVertex Between(const PackedVertex& a, const PackedVertex& b, float t) {
    const auto mix = [t](float from, float to) { return static_cast<std::uint8_t>(base::Lerp(from, to, t) + 0.5f); };
    const Pixel color{mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
                      mix(a.color.a, b.color.a)};
    return {base::Lerp(a.position, b.position, t), color, base::Lerp(a.uv, b.uv, t)};
}

// A triangle cut by the four sides of a rectangle has at most seven corners.
struct Polygon {
    // Room beyond the seven, since a corner lying exactly on a limit can be kept twice.
    std::array<PackedVertex, 12> corners;
    std::size_t size = 0;

    // What is left where `side * (position[axis] - limit)` is not negative.
    Polygon Cut(int axis, float limit, float side) const {
        Polygon kept;
        // One turn can add two corners, so there must be room for both before it starts.
        for (std::size_t i = 0; i < size && kept.size + 2 <= corners.size(); ++i) {
            const PackedVertex& from = corners[i];
            const PackedVertex& to = corners[(i + 1) % size];
            const float fromDepth = side * (from.position[axis] - limit);
            const float toDepth = side * (to.position[axis] - limit);
            if (fromDepth >= 0) {
                kept.corners[kept.size++] = from;
            }
            if ((fromDepth >= 0) != (toDepth >= 0)) {
                // Depths 3 and -1 put the crossing at 3 / 4 of the way. The signs differ here, so
                // the divisor is not zero.
                kept.corners[kept.size++] = Between(from, to, fromDepth / (fromDepth - toDepth));
            }
        }
        return kept;
    }
};

// Smooth blotches about one unit across, from 0 to 1.
float Blotches(Vec2 point) {
    const Vec2 cell = glm::floor(point);
    const auto at = [cell](int dx, int dy) {
        // Unsigned arithmetic wraps, so negative cells hash as well, and a lattice point gets the
        // same value from each of the cells that share it. That makes the blotches join without
        // seams.
        auto hash = static_cast<std::uint32_t>(base::FloorToInt(cell.x) + dx) * 0x9e3779b1u +
                    static_cast<std::uint32_t>(base::FloorToInt(cell.y) + dy) * 0x85ebca77u;
        hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
        // The top 24 bits fit a float exactly and keep the result below 1, on which the end of the
        // dissolve relies.
        return static_cast<float>(hash >> 8) / (1 << 24);
    };
    const Vec2 within = point - cell;
    return base::Lerp(base::Lerp(at(0, 0), at(1, 0), within.x), base::Lerp(at(0, 1), at(1, 1), within.x), within.y);
}

}  // namespace

void DrawList::Draw(const Picture& picture, const Rect& rect, Color color, const Rect& part) {
    // A part may be mirrored, hence the absolute size. Dividing by it gives the size of the whole
    // picture: half a picture drawn 100 wide needs a raster for 200. An empty part is turned away
    // before that division.
    const Vec2 share = glm::abs(part.Size());
    if (color.a <= 0 || share.x * share.y <= 0 || !IsVisible(rect)) {
        return;
    }
    // Null means that the picture has no drawing. Fan would take it for a plain white fill, so it
    // stops here.
    if (const AtlasRegion* region = RegionOf(picture, glm::abs(rect.Size()) / share)) {
        Quad(region, rect, color, part);
    }
}

void DrawList::DrawSliced(const Picture& picture, const Rect& rect, Color color, float borderScale) {
    const Borders borders = picture.SliceBorders();
    if (borders.IsEmpty()) {
        Draw(picture, rect, color);
        return;
    }
    if (color.a <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0 || !IsVisible(rect)) {
        return;
    }
    const Vec2 near(borders.left, borders.bottom);
    const Vec2 far(borders.right, borders.top);
    // Both ways by the same factor, so that round corners stay round.
    const Vec2 room = rect.Size() / glm::max(near + far, Vec2(1e-3f));
    // Borders shrink when they do not fit: 20 + 20 in a width of 30 leaves a factor of at most
    // 0.75, and then the middle column has no width.
    const float unit = std::min({borderScale * _state.artScale, room.x, room.y});
    const AtlasRegion* region = RegionOf(picture, picture.Size() * unit);
    // Lines are the edges of the nine cells in the rectangle, cuts the same edges as shares of the
    // picture; the two must stay in step.
    const Vec2 lines[] = {rect.min, rect.min + near * unit, rect.max - far * unit, rect.max};
    const Vec2 cuts[] = {{0, 0}, near / picture.Size(), 1.0f - far / picture.Size(), {1, 1}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Skips the cells of a missing border or of a middle squeezed to nothing.
            if (lines[x].x < lines[x + 1].x && lines[y].y < lines[y + 1].y) {
                Quad(region, {{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}}, color,
                     {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}});
            }
        }
    }
}

const AtlasRegion* DrawList::RegionOf(const Picture& picture, Vec2 size) {
    const SvgDrawing* drawing = picture.Drawing();
    if (drawing == nullptr) {
        return nullptr;
    }
    const Vec2 unit = size / Vec2(drawing->Width(), drawing->Height());
    // The more stretched axis sets the sharpness, but at most at twice the other: factors of 3 and
    // 2 give 3, while 6 and 1 give 2. This keeps a long thin stretch from asking for a huge
    // raster.
    const float sharpest = std::min(std::max(unit.x, unit.y), 2 * std::min(unit.x, unit.y));
    RasterCache::Request request = RasterRequest(sharpest);
    const float limit = kMostEnlarged * _state.artScale * _state.restingPixelsPerUnit;
    request.scale = std::min(request.scale, limit);
    request.restingScale = std::min(request.restingScale, limit);
    if (const RasterCache::Copy* copy = picture.Rasters().Get(*drawing, request)) {
        return &*copy->slot;
    }
    // Not null, which would mean white: a region without a texture tells Fan to count the area as
    // missing.
    static const AtlasRegion kOnItsWay;
    return &kOnItsWay;
}

void DrawList::Quad(const AtlasRegion* region, const Rect& rect, Color color, const Rect& part) {
    Quad(region,
         {Vertex{rect.min, part.min, color}, Vertex{{rect.max.x, rect.min.y}, {part.max.x, part.min.y}, color},
          Vertex{rect.max, part.max, color}, Vertex{{rect.min.x, rect.max.y}, {part.min.x, part.max.y}, color}});
}

void DrawList::Quad(const AtlasRegion* region, const std::array<Vertex, 4>& corners) {
    if (_state.effects.dissolve > 0) {
        DissolvingQuad(region, corners);
    } else {
        Fan(region, corners);
    }
}

void DrawList::Fan(const AtlasRegion* region, std::span<const Vertex> vertices) {
    if (vertices.size() < 3) {
        return;
    }
    // Comes before the test for ahead, so that what is prepared unseen is still counted while it
    // is on its way, though it adds no triangles.
    if (region != nullptr && region->texture == nullptr) {
        CountMissing(vertices);
        return;
    }
    if (_state.ahead) {
        return;
    }
    const AtlasRegion& source = region != nullptr ? *region : WhiteRegion();
    if (region != nullptr) {
        // Marked on the region itself, because `source` is a copy: the conditional above mixes an
        // object with a temporary.
        region->lastDrawn = Atlas::Instance().Frame();
    }
    _packed.clear();
    for (const Vertex& vertex : vertices) {
        _packed.push_back(Pack(source, vertex));
    }
    AddClipped(*source.texture, _packed);
}

// Without shaders the burn is a grid of small quads whose corners fade one by one, with a glow where they are fading.
void DrawList::DissolvingQuad(const AtlasRegion* region, const std::array<Vertex, 4>& corners) {
    const auto cells = [this](const Vertex& a, const Vertex& b) {
        const float pixels = glm::length(_state.toPixels.ApplyToVector(b.position - a.position));
        // A side of 60 pixels gets 10 cells, one of 300 is held at 20, and a tiny one still gets
        // 1.
        return std::clamp(base::CeilToInt(pixels / kDissolveCellPixels), 1, kMostDissolveCells);
    };
    const int columns = cells(corners[0], corners[1]);
    const int rows = cells(corners[0], corners[3]);
    // Runs from -0.18 at dissolve 0, where even the lowest blotch is fully there, to 1 at dissolve
    // 1, where each has gone. At 0.5 the front is at 0.41, and a blotch of 0.5 has (0.5 - 0.41) /
    // 0.18 = half its opacity left.
    const float front = _state.effects.dissolve * (1 + kDissolveEdge) - kDissolveEdge;
    const float blotch = kDissolveBlotchUnits * _state.artScale;

    std::vector<Vertex> grid;
    for (int y = 0; y <= rows; ++y) {
        const Vertex left = Between(corners[0], corners[3], static_cast<float>(y) / rows);
        const Vertex right = Between(corners[1], corners[2], static_cast<float>(y) / rows);
        for (int x = 0; x <= columns; ++x) {
            Vertex& vertex = grid.emplace_back(Between(left, right, static_cast<float>(x) / columns));
            // The pattern is taken from the position and not from the uv, so quads that touch burn
            // as one surface.
            vertex.color.a *= base::Clamp01((Blotches(vertex.position / blotch) - front) / kDissolveEdge);
        }
    }
    // The first corner's opacity stands for the whole quad when the glow is worked out.
    const float solid = corners[0].color.a;
    const bool additive = _state.effects.additive;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            // A row of the grid has one more vertex than it has columns, so the vertex above is
            // columns + 1 further on.
            const int at = y * (columns + 1) + x;
            std::array cell{grid[at], grid[at + 1], grid[at + columns + 2], grid[at + columns + 1]};
            Fan(region, cell);
            float glow = 0;
            for (Vertex& vertex : cell) {
                // Zero both where the spot is whole and where it is gone, and highest halfway:
                // with solid 1, an alpha of 0.5 gives 4 * 0.5 * 0.5 = 1.
                vertex.color = kEmber.WithAlpha(4 * vertex.color.a * (solid - vertex.color.a));
                glow += vertex.color.a;
            }
            if (glow > 0) {
                // Pack reads the flag from _state, so it is switched just for the glow and put
                // back before the next cell.
                _state.effects.additive = true;
                Fan(region, cell);
                _state.effects.additive = additive;
            }
        }
    }
}

float DrawList::PixelsPerUnit() const {
    const base::Transform& to = _state.toPixels;
    // The longer of the two transformed axes, so that turning a picture does not change the
    // sharpness asked for.
    return std::sqrt(std::max(glm::dot(to.xAxis, to.xAxis), glm::dot(to.yAxis, to.yAxis)));
}

RasterCache::Request DrawList::RasterRequest(float unit) const {
    // What is held unseen while it comes shows only once it is whole (Container): no small copy is made first.
    return {.scale = unit * PixelsPerUnit(),
            .restingScale = unit * _state.restingPixelsPerUnit,
            .grey = _state.effects.grey,
            .smallFirst = !_state.ahead};
}

bool DrawList::IsVisible(const Rect& rect) const {
    const Rect pixels = _state.toPixels.Apply(rect);
    return pixels.Size().x > 0 && pixels.Size().y > 0 && pixels.Overlaps(_state.clip);
}

void DrawList::CountMissing(std::span<const Vertex> vertices) {
    const Vec2 first = _state.toPixels.Apply(vertices[0].position);
    Rect bounds{first, first};
    for (const Vertex& vertex : vertices) {
        const Vec2 pixel = _state.toPixels.Apply(vertex.position);
        bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
    }
    // The bounding box cut to the clip; without the zero, a box outside on both axes would give
    // two negative sides and count as a positive area.
    const Vec2 seen = glm::max(glm::min(bounds.max, _state.clip.max) - glm::max(bounds.min, _state.clip.min), Vec2(0));
    (_state.ahead ? _missingAheadPixels : _missingPixels) += seen.x * seen.y;
}

void DrawList::Clear() {
    _missingPixels = 0;
    _missingAheadPixels = 0;
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

PackedVertex DrawList::Pack(const AtlasRegion& region, const Vertex& vertex) const {
    const Color& color = vertex.color;
    const float alpha = base::Clamp01(color.a) * _state.opacity;
    // The colour is multiplied by its opacity here: full red at alpha 0.5 and opacity 0.5 is
    // stored as 64. Light stops at 1, and AddLit supplies the rest. Additive drawing differs just
    // in its zero alpha, so it can share a batch with ordinary drawing.
    const float light = alpha * std::min(_state.effects.brightness, 1.0f);
    return {_state.toPixels.Apply(vertex.position),
            {ToByte(color.r * light), ToByte(color.g * light), ToByte(color.b * light),
             ToByte(_state.effects.additive ? 0 : alpha)},
            {region.left + (region.right - region.left) * vertex.uv.x,
             region.bottom + (region.top - region.bottom) * vertex.uv.y}};
}

AtlasRegion DrawList::WhiteRegion() const {
    // Stays on the last batch's page if that has a white corner, so a plain fill between pictures
    // does not start a new batch.
    const bool keepBatch = !_batches.empty() && _batches.back().texture->hasWhiteCorner;
    const Texture& page = keepBatch ? *_batches.back().texture : Atlas::Instance().WhitePage();
    constexpr float kCorner = 3.0f / Atlas::kPageSide;
    // All four sides are equal, so each uv lands on the same white spot.
    return {&page, kCorner, kCorner, kCorner, kCorner};
}

void DrawList::AddClipped(const Texture& texture, std::span<const PackedVertex> fan) {
    // Needs at least one vertex; Fan has turned away fewer than three.
    Rect bounds{fan[0].position, fan[0].position};
    for (const PackedVertex& vertex : fan) {
        bounds.min = {std::min(bounds.min.x, vertex.position.x), std::min(bounds.min.y, vertex.position.y)};
        bounds.max = {std::max(bounds.max.x, vertex.position.x), std::max(bounds.max.y, vertex.position.y)};
    }
    const Rect& clip = _state.clip;
    if (clip.Contains(bounds.min) && clip.Contains(bounds.max)) {
        AddLit(texture, fan);
        return;
    }
    if (!clip.Overlaps(bounds)) {
        return;
    }
    // Each triangle is cut by itself. What remains is convex, so it can be added as a fan again.
    for (std::size_t i = 2; i < fan.size(); ++i) {
        const Polygon inside = Polygon{{fan[0], fan[i - 1], fan[i]}, 3}
                                   .Cut(0, clip.min.x, 1)
                                   .Cut(0, clip.max.x, -1)
                                   .Cut(1, clip.min.y, 1)
                                   .Cut(1, clip.max.y, -1);
        if (inside.size >= 3) {
            AddLit(texture, {inside.corners.data(), inside.size});
        }
    }
}

// A vertex colour cannot exceed white, so what is brighter is added on top.
void DrawList::AddLit(const Texture& texture, std::span<const PackedVertex> fan) {
    Add(texture, fan);
    // A brightness of 2.5 leaves 1.5, then 0.5: one added pass in full and one at half. At 1 or
    // less there is none.
    for (float extra = std::min(_state.effects.brightness, kBrightest) - 1; extra > 0; --extra) {
        Add(texture, fan);
        const auto dim = [extra](float channel) { return ToByte(channel / 255 * std::min(extra, 1.0f)); };
        // Recolours the copies that Add has just put at the end, with zero alpha so that they add
        // light.
        for (PackedVertex& vertex : std::span(_vertices).last(fan.size())) {
            vertex.color = {dim(vertex.color.r), dim(vertex.color.g), dim(vertex.color.b), 0};
        }
    }
}

void DrawList::Add(const Texture& texture, std::span<const PackedVertex> fan) {
    // Extends just the last batch, even if an earlier one has the same texture, to keep things in
    // the order they were drawn.
    if (_batches.empty() || _batches.back().texture != &texture) {
        _batches.push_back({&texture, static_cast<int>(_vertices.size()), static_cast<int>(_indices.size())});
    }
    // Indices count from the batch's first vertex: with a batch starting at 8 and 12 vertices
    // held, a quad gets 4, 5, 6 and 4, 6, 7.
    const int first = static_cast<int>(_vertices.size()) - _batches.back().firstVertex;
    // The fan must not point into _vertices, since growing the vector may move its contents.
    _vertices.insert(_vertices.end(), fan.begin(), fan.end());
    for (int i = 2; i < static_cast<int>(fan.size()); ++i) {
        _indices.push_back(first);
        _indices.push_back(first + i - 1);
        _indices.push_back(first + i);
    }
}

}  // namespace engine
