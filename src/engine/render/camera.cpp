/*
 * Turns a camera's node position and settings into a transform from world to screen space, on
 * which the conversions and the visible rectangle rest. Enabling and disabling keep a shared list
 * in order of enabling, from which the main camera is picked afresh at each call. The shake is
 * worked out from game time when it is asked for, so it needs no update each frame.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <stdexcept>

#include "base/global.h"
#include "engine/assets/picture.h"
#include "engine/render/screen.h"
#include "engine/scene/register.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr float kJoltTurn = 137.5f;  // degrees between jolts: roughly back across the middle, and never repeating

std::vector<Ref<Camera>>& EnabledCameras() {
    return base::Global<std::vector<Ref<Camera>>>();
}

base::Transform ViewOf(Vec2 centre, float scale) {
    return {{scale, 0}, {0, scale}, Screen::CanvasSize() * 0.5f - centre * scale};
}

// Jolt 0 is no offset, so that a shake sets out from rest.
Vec2 Jolt(float index) {
    return index == 0 ? Vec2() : base::Rotated({1, 0}, index * kJoltTurn);
}

}  // namespace

REGISTER_COMPONENT(Camera);

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (const Ref<Camera>& camera : EnabledCameras()) {
        // `>=` lets the later in the list win on equal depth.
        if (camera && !camera->overlay && (main == nullptr || camera->depth >= main->depth)) {
            main = camera.Get();
        }
    }
    return main;
}

base::Transform Camera::MainView() {
    const Camera* main = Main();
    return main != nullptr ? main->View() : ViewOf({}, kArtUnitsPerWorldUnit);
}

base::Transform Camera::View() const {
    const Vec2 half = Screen::CanvasSize() * 0.5f;
    // With half the canvas at 300 by 540 and minHalfWidth 6, the half height shown grows to 6 *
    // 540 / 300 = 10.8; the scale is then 540 / 10.8 = 50, and 300 / 50 = 6 units fit on each
    // side.
    return ViewOf(GetNode()->Position(), half.y / std::max(orthographicSize, minHalfWidth * half.y / half.x));
}

Rect Camera::VisibleRect() const {
    return View().Inverse().Apply(Rect{{}, Screen::CanvasSize()});
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return View().Apply(point);
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    return View().Inverse().Apply(point);
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
    return WorldToScreen(point) / Screen::CanvasSize();
}

Vec2 Camera::ViewportToWorld(Vec2 point) const {
    return ScreenToWorld(point * Screen::CanvasSize());
}

void Camera::Shake(float seconds, float strength, int vibrato) {
    _shakeStart = GameTime();
    _shakeSeconds = seconds;
    _shakeStrength = strength;
    _shakeRate = static_cast<float>(vibrato);
}

Vec2 Camera::ShakeOffset() const {
    const auto elapsed = static_cast<float>(GameTime() - _shakeStart);
    // Zero seconds, as before the first shake, also end here, ahead of the division below.
    if (elapsed >= _shakeSeconds) {
        return {};
    }
    const float jolts = elapsed * _shakeRate;
    const float last = std::floor(jolts);
    // At 0.25 s of a 1 s shake with strength 0.2 and 10 jolts a second, this is halfway between
    // jolts 2 and 3, times 0.2 * 0.75.
    return base::Lerp(Jolt(last), Jolt(last + 1), jolts - last) * _shakeStrength * (1 - elapsed / _shakeSeconds);
}

void Camera::AddToStack(Camera& overlayCamera) {
    if (!overlayCamera.overlay || &overlayCamera == this) {
        throw std::invalid_argument("camera " + overlayCamera.GetNode()->Name() + " is not an overlay camera");
    }
    if (std::ranges::find(_stack, Ref(&overlayCamera)) == _stack.end()) _stack.emplace_back(&overlayCamera);
}

std::vector<Camera*> Camera::Stack() const {
    std::vector<Camera*> stack;
    for (const Ref<Camera>& camera : _stack) {
        if (camera) stack.push_back(camera.Get());
    }
    return stack;
}

void Camera::OnEnable() {
    EnabledCameras().emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), Ref(this));
}

}  // namespace engine
