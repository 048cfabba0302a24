// The view of the world: upright, without perspective, centred on its node.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Camera : public Component {
public:
    FIELDS(orthographicSize, minHalfWidth, background, depth, overlay);

    float orthographicSize = 5.4f;  // half the height that it shows, in world units
    float minHalfWidth = 0;         // in a window too narrow for this, it shows more height instead
    Color background = base::kBlack;
    int depth = 0;
    // An overlay camera stands for the screens drawn over a base camera's picture (canvases in screen space always
    // draw over the world): it is stacked on its base and is never the main camera itself.
    bool overlay = false;

    // The one that is shown: of the enabled base cameras the deepest, and of those the last enabled. Null without any.
    static Camera* Main();

    // The overlay cameras drawn over this one, bottom first; one that is destroyed leaves the stack. Throws
    // std::invalid_argument for a camera that is not an overlay, or for this one itself.
    void AddToStack(Camera& overlayCamera);
    std::vector<Camera*> Stack() const;
    // From the world to screen space. Without a camera the origin is in the middle, and a unit is 100 canvas units.
    static base::Transform MainView();

    Rect VisibleRect() const;
    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;
    // The viewport runs from (0, 0) at the bottom left to (1, 1).
    Vec2 WorldToViewport(Vec2 point) const;
    Vec2 ViewportToWorld(Vec2 point) const;

    // Jolts the picture `vibrato` times a second of game time, by `strength` world units at first and fading out.
    // The node stays where it is, and the conversions above take no notice.
    void Shake(float seconds, float strength, int vibrato = 10);
    Vec2 ShakeOffset() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    base::Transform View() const;

    std::vector<Ref<Camera>> _stack;
    double _shakeStart = 0;  // game time
    float _shakeSeconds = 0;
    float _shakeStrength = 0;
    float _shakeRate = 0;
};

}  // namespace engine
