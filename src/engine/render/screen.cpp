/*
 * Holds the window's pixels, the orientation and the diagonal, and works out the canvas measures
 * from them on each call. PixelsPerUnit gives the scale, Viewport places the game with it, and
 * CanvasToWindowTransform joins the two. OnResized is raised only when the size or orientation
 * really changes.
 */
#include "engine/render/screen.h"

#include "base/global.h"

namespace engine::Screen {
namespace {

constexpr float kPhoneInches = 6;
constexpr Vec2 kPortraitSize{kReferenceSize.y, kReferenceSize.x};

struct State {
    Vec2 pixels = kReferenceSize;
    float inches = kPhoneInches;
    bool portrait = false;
    std::string letterbox;
    Event<> onResized;
};

State& Get() {
    return base::Global<State>();
}

}  // namespace

Vec2 CanvasSize() {
    return Get().portrait ? kPortraitSize : Get().pixels / PixelsPerUnit();
}

float PixelsPerUnit() {
    const Vec2 fit = Get().pixels / (Get().portrait ? kPortraitSize : kReferenceSize);
    // The smaller ratio keeps the whole reference size visible: 1440x1080 gives min(0.75, 1), so a
    // canvas of 1920x1440.
    return std::min(fit.x, fit.y);
}

Event<>& OnResized() {
    return Get().onResized;
}

int Width() {
    return base::RoundHalfAway(Viewport().Size().x);
}

int Height() {
    return base::RoundHalfAway(Viewport().Size().y);
}

Rect Viewport() {
    const Vec2 size = Get().portrait ? kPortraitSize * PixelsPerUnit() : Get().pixels;
    // Portrait in 1920x1080 is 607.5 wide, and 656.25 is floored to start on pixel 656.
    const Vec2 bars = glm::floor((Get().pixels - size) * 0.5f);
    return {bars, bars + size};
}

bool IsPortrait() {
    return Get().portrait;
}

void SetLetterbox(std::string_view picture) {
    Get().letterbox = picture;
}

const std::string& Letterbox() {
    return Get().letterbox;
}

void SetPortrait(bool portrait) {
    if (std::exchange(Get().portrait, portrait) != portrait) {
        Get().onResized.Raise();
    }
}

float Dpi() {
    return glm::length(Viewport().Size()) / Get().inches;
}

void SetPixelSize(int width, int height) {
    // At least one pixel each way, as CanvasSize divides by the scale.
    const Vec2 pixels(std::max(width, 1), std::max(height, 1));
    if (std::exchange(Get().pixels, pixels) != pixels) {
        Get().onResized.Raise();
    }
}

Vec2 PixelSize() {
    return Get().pixels;
}

void SetDiagonalInches(float inches) {
    Get().inches = inches;
}

Vec2 WindowToCanvas(Vec2 pixel) {
    return CanvasToWindowTransform().Inverse().Apply(pixel);
}

Vec2 CanvasToWindow(Vec2 point) {
    return CanvasToWindowTransform().Apply(point);
}

base::Transform CanvasToWindowTransform() {
    const Rect viewport = Viewport();
    // Canvas y runs up and window y down, so the origin lands on the viewport's bottom edge.
    return {{PixelsPerUnit(), 0}, {0, -PixelsPerUnit()}, {viewport.min.x, viewport.max.y}};
}

}  // namespace engine::Screen
