// The components that arrange what is drawn under their node: canvases, opacity, clipping and sorting groups.
#pragma once

#include "base/named_enum.h"
#include "engine/render/drawable.h"

namespace engine {

// Overlay: in screen space, over the whole world. Camera: in screen space, but sorted among the world's things.
// World: in the world (a health bar); give its node a scale of 0.01 to lay it out in the units of a screen.
NAMED_ENUM(CanvasSpace, Overlay, Camera, World);

// The root of a screen. An outermost canvas in screen space keeps its node at the size of the screen's canvas.
// Canvases are drawn by layer, then order. Disabling one hides its subtree.
class Canvas : public RenderComponent {
public:
    FIELDS(space, overrideSorting, sortingLayer, sortingOrder);

    CanvasSpace space = CanvasSpace::Overlay;  // a nested canvas stays in its root's, but may ask for Camera sorting
    bool overrideSorting = false;              // nested: it is sorted by itself, and escapes the masks around it
    SortingLayer sortingLayer;
    int sortingOrder = 0;

    Canvas* RootCanvas();

    void OnCreate() override;
    void OnEnable() override;
    void Modify(DrawScope& scope) const override;

private:
    void FitScreen();
};

// Fades a subtree, in a screen or in the world, and says whether it takes input.
class CanvasGroup : public RenderComponent {
public:
    FIELDS(alpha, interactable, blocksRaycasts, ignoreParentGroups);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    // Set by the code, not by a template: the subtree is about to show, and its drawings are asked for while it is
    // still wholly transparent, so that they are rasterised before it shows (Container).
    bool ahead = false;

    void Modify(DrawScope& scope) const override;
};

// Clips its node and the subtree to the node's rectangle (to the upright box around it, if it is turned).
class RectMask : public RenderComponent {
public:
    FIELDS(padding);

    Vec2 padding{};  // inwards

    void Modify(DrawScope& scope) const override;
};

// Sorts a subtree of the world as one thing. Inside it the drawables' own layers and orders still hold.
class SortingGroup : public RenderComponent {
public:
    FIELDS(sortingLayer, sortingOrder);

    SortingLayer sortingLayer;
    int sortingOrder = 0;

    void Modify(DrawScope& scope) const override;
};

// Whether the node's positions are screen space rather than the world.
bool IsInScreenSpace(const Node& node);
// Where the node appears on the screen, whichever space it is in.
Vec2 ScreenPosition(const Node& node);
Rect ScreenRect(const Node& node);

}  // namespace engine
