// Anything that shows. Under a Canvas it is drawn in tree order; elsewhere it is in the world, where its sorting layer
// and order decide, and tree order only breaks ties.
#pragma once

#include "engine/render/sorting_layer.h"
#include "engine/scene/component.h"

namespace engine {

class Drawable;
class DrawList;
struct DrawScope;

// A component that takes part in drawing: it shows something, or changes how its node's subtree is shown.
class RenderComponent : public Component {
public:
    virtual void Modify(DrawScope& /*scope*/) const {}
    virtual Drawable* AsDrawable() { return nullptr; }
};

// The draw list applies these to whatever a drawable gives it.
struct DrawEffects {
    float brightness = 1;  // above 1 it flashes, up to 4; below 1 it darkens
    float dissolve = 0;    // from whole at 0 to burnt away at 1
    bool grey = false;     // pictures and rigs lose their colour
    bool additive = false;
};

class Drawable : public RenderComponent, public DrawEffects {
public:
    FIELDS(color, sortingLayer, sortingOrder, brightness, dissolve, grey, additive);

    Color color;  // a tint; Draw passes it on
    SortingLayer sortingLayer;
    int sortingOrder = 0;

    void SetAlpha(float alpha) { color.a = alpha; }
    void SetSorting(SortingLayer layer, int order) {
        sortingLayer = layer;
        sortingOrder = order;
    }

    // Adds its shapes, in its node's own space. Called only when a frame is really drawn, so it may change nothing
    // that the rules can see.
    virtual void Draw(DrawList& list) = 0;

    Drawable* AsDrawable() final { return this; }

protected:
    // What one SVG unit measures at this node: 1 under a canvas, a hundredth in the world.
    float ArtScale() const;
};

}  // namespace engine
