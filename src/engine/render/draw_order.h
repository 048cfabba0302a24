// Every drawable that is showing, from back to front. The renderer draws this list; a pointer searches it backwards.
#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace engine {

struct SortKey {
    struct Rank {
        SortingLayer layer;
        int order = 0;
        int sequence = 0;  // in the tree

        auto operator<=>(const Rank&) const = default;
    };

    bool overlay = false;
    Rank outer;  // of the outermost group or canvas, or of a drawable that is in none
    Rank inner;  // within that

    auto operator<=>(const SortKey&) const = default;
};

// What a node inherits from the canvases, groups and masks at and above it.
struct DrawScope {
    static constexpr Rect kUnclipped{{-1e9f, -1e9f}, {1e9f, 1e9f}};

    Rect clip = kUnclipped;  // in screen space
    float opacity = 1;
    bool hidden = false;
    bool ahead = false;  // in a part held back until its drawings have come (CanvasGroup::ahead)
    bool inCanvas = false;
    bool inWorld = true;  // positions go through the camera
    bool interactable = true;
    bool blocksRaycasts = true;

    SortKey key;
    int groupDepth = 0;
    int sequence = 0;

    void EnterGroup(SortingLayer layer, int order);
    void LeaveGroups();
};

// Good until the end of the frame.
struct DrawItem : DrawScope {
    Drawable* drawable = nullptr;

    // A point of the screen in the drawable's own space.
    Vec2 ToLocal(Vec2 screenPoint) const;
};

// Also those that are wholly transparent or clipped away.
std::vector<DrawItem> CollectDrawOrder();

}  // namespace engine
