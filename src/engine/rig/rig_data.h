// What all figures of one kind share: bones, clips and skins, from content/rigs/ (docs/rigs.md).
// Positions are SVG units from the drawing's bottom left, y up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/assets/raster_cache.h"
#include "engine/rig/curve.h"

namespace engine {

enum class Channel : std::uint8_t { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Show, Count };

struct RigEvent {
    std::string name;
    float time = 0;  // seconds into the clip
};

struct RigClip {
    struct Track {
        int bone = 0;
        Channel channel = Channel::X;
        Curve curve;
    };

    std::string name;
    float duration = 1;            // seconds, above 0
    std::vector<RigEvent> events;  // in order of time
    std::vector<Track> tracks;
};

struct RigBone {
    static constexpr int kNone = -1;

    std::string name;
    int parent = kNone;  // always earlier in the list
    Vec2 pivot{};
    bool shown = true;
};

struct RigSkin {
    std::string name;
    std::vector<bool> shown;  // by bone
};

struct RigData {
    struct Layer {
        int bone = 0;
        mutable RasterCache rasters;
    };

    std::string name;
    Picture picture;
    Vec2 origin{};
    float worldScale = 1;
    std::vector<RigBone> bones;
    std::vector<Layer> layers;  // in painting order
    std::vector<RigClip> clips;
    std::vector<RigSkin> skins;

    static bool Exists(std::string_view name);
    // Read once, and good for the whole run. Throws ContentError, naming the file and the field.
    static const RigData& Load(std::string_view name);
    // The same, but null with a reported failure.
    static const RigData* Find(std::string_view name);
    // Every rig that can be shown: all but the body plans.
    static std::vector<std::string> List();

    const RigClip* FindClip(std::string_view clip) const;
    const RigClip* FindClipInAnyCase(std::string_view clip) const;  // the first whose name matches in any letter case
    const RigSkin* FindSkin(std::string_view skin) const;
    int FindBone(std::string_view bone) const;

    // Rasterises it for the main camera, at a node of that scale. Does nothing without a display.
    void Preload(float nodeScale = 1) const;
};

}  // namespace engine
