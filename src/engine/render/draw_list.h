// One frame's triangles, in as few batches as their textures allow. A drawable adds shapes in its node's own space;
// the list places, fades, clips and lights them without breaking a batch.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/assets/atlas.h"
#include "engine/assets/picture.h"
#include "engine/assets/raster_cache.h"
#include "engine/render/drawable.h"

namespace engine {

struct Vertex {
    Vec2 position{};
    Vec2 uv{};  // over the region, from (0, 0) at its bottom left to (1, 1)
    Color color;
};

inline constexpr Rect kWholeRegion{{0, 0}, {1, 1}};

class DrawList {
public:
    // ---- Pictures. An empty one draws nothing. ----
    // Stretches the `part` of the picture over `rect`; a rectangle with min above max is mirrored.
    void Draw(const Picture& picture, const Rect& rect, Color color = {}, const Rect& part = kWholeRegion);
    // The borders keep their size times `borderScale`, and shrink only when the rectangle has no room for them.
    void DrawSliced(const Picture& picture, const Rect& rect, Color color = {}, float borderScale = 1);
    // The picture's pixels for a mesh of one's own in which the whole of it would measure `size`. Null when empty; a
    // region without a page while its copy is still being rasterised.
    const AtlasRegion* RegionOf(const Picture& picture, Vec2 size);

    // ---- Shapes. A null region is plain colour; one without a page draws nothing. ----
    void Fill(const Rect& rect, Color color) { Quad(nullptr, rect, color); }
    void Quad(const AtlasRegion* region, const Rect& rect, Color color, const Rect& part = kWholeRegion);
    void Quad(const AtlasRegion* region, const std::array<Vertex, 4>& corners);  // in order around it
    void Fan(const AtlasRegion* region, std::span<const Vertex> vertices);       // triangles around the first

    // ---- The drawable's space ----
    float PixelsPerUnit() const;
    float RestingPixelsPerUnit() const { return _state.restingPixelsPerUnit; }  // if no node were scaled
    float ArtScale() const { return _state.artScale; }                          // what one SVG unit measures
    // For a drawing in which one SVG unit measures `unit`.
    RasterCache::Request RasterRequest(float unit) const;
    // False when nothing inside `rect` could be seen.
    bool IsVisible(const Rect& rect) const;

    // How shapes are placed. The renderer sets it before each drawable, which may change it as it goes.
    struct State {
        base::Transform toPixels;       // from the drawable's space
        base::Transform worldToPixels;  // from the space of Node::Position
        Rect clip;                      // pixels
        float opacity = 1;
        float artScale = 1;
        float restingPixelsPerUnit = 1;
        DrawEffects effects;
        // Only asks for the drawings, of a part that shows soon: nothing is drawn, and what is still on its way
        // counts apart from what the frame lacks.
        bool ahead = false;
    };
    State& CurrentState() { return _state; }

    // ---- For the renderer ----
    struct PackedVertex {
        Vec2 position{};  // pixels from the top left
        Pixel color;      // premultiplied; light with no alpha adds
        Vec2 uv{};        // over the texture
    };

    struct Batch {
        const Texture* texture = nullptr;
        int firstVertex = 0;
        int firstIndex = 0;  // indices count from the batch's first vertex
    };

    void Clear();
    const std::vector<PackedVertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    const std::vector<Batch>& Batches() const { return _batches; }
    // The pixels that drawings still being rasterised would have covered, overlaps counted twice.
    float MissingPixels() const { return _missingPixels; }
    // A drawing whose file is still being read, of a size not yet known: it counts as a pixel, so that the frame waits.
    void CountUnread() { (_state.ahead ? _missingAheadPixels : _missingPixels) += 1; }
    // The same for what was only asked for (State::ahead).
    float MissingAheadPixels() const { return _missingAheadPixels; }

private:
    void CountMissing(std::span<const Vertex> vertices);
    void DissolvingQuad(const AtlasRegion* region, const std::array<Vertex, 4>& corners);
    PackedVertex Pack(const AtlasRegion& region, const Vertex& vertex) const;
    AtlasRegion WhiteRegion() const;
    void AddClipped(const Texture& texture, std::span<const PackedVertex> fan);
    void AddLit(const Texture& texture, std::span<const PackedVertex> fan);
    void Add(const Texture& texture, std::span<const PackedVertex> fan);

    State _state;
    std::vector<PackedVertex> _vertices;
    std::vector<int> _indices;
    std::vector<Batch> _batches;
    std::vector<PackedVertex> _packed;  // scratch
    float _missingPixels = 0;
    float _missingAheadPixels = 0;
};

}  // namespace engine
