/*
 * Each Modify rewrites the DrawScope it is handed: sorting group, clip, opacity and input flags,
 * combined with what the scope already holds from outside. Canvases also fit their node to the
 * screen, when created, when enabled and after a resize. Whether a node is in screen space is
 * decided by its root canvas, and the position helpers go through the main camera's view for the
 * rest.
 */
#include "engine/render/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/screen.h"
#include "engine/scene/register.h"

namespace engine {
namespace {

base::Transform ToScreen(const Node& node) {
    return IsInScreenSpace(node) ? base::Transform() : Camera::MainView();
}

}  // namespace

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(RectMask);
REGISTER_COMPONENT(SortingGroup);

Canvas* Canvas::RootCanvas() {
    const Node* parent = GetNode()->Parent();
    // The search starts at the parent, to keep this canvas itself out of it.
    Canvas* outer = parent != nullptr ? parent->GetInParents<Canvas>() : nullptr;
    return outer != nullptr ? outer->RootCanvas() : this;
}

void Canvas::OnCreate() {
    if (space != CanvasSpace::World) {
        Screen::OnResized().Subscribe(this, &Canvas::FitScreen);
    }
    FitScreen();
}

void Canvas::OnEnable() {
    FitScreen();
}

void Canvas::FitScreen() {
    if (space == CanvasSpace::World || RootCanvas() != this) {
        return;
    }
    Node* node = GetNode();
    node->SetSize(Screen::CanvasSize());
    // Puts the lower left corner at the origin: a pivot of (0.5, 0.5) on a 1920 by 1080 canvas
    // gives (960, 540).
    node->SetPosition(node->Pivot() * Screen::CanvasSize());
}

void Canvas::Modify(DrawScope& scope) const {
    if (!IsEnabled()) {
        scope.hidden = true;
    } else if (!scope.inCanvas) {
        scope.inCanvas = true;
        scope.inWorld = space == CanvasSpace::World;
        if (!scope.inWorld) {
            scope.LeaveGroups();
        }
        scope.key.overlay = space == CanvasSpace::Overlay;
        scope.EnterGroup(sortingLayer, sortingOrder);
    } else if (overrideSorting) {
        scope.LeaveGroups();
        // A nested canvas can give up its root's overlay place but cannot gain one.
        scope.key.overlay = scope.key.overlay && space != CanvasSpace::Camera;
        scope.clip = DrawScope::kUnclipped;
        scope.EnterGroup(sortingLayer, sortingOrder);
    }
}

void CanvasGroup::Modify(DrawScope& scope) const {
    if (!IsEnabled()) {
        return;
    }
    // An alpha of 0.5 inside a group of 0.5 gives 0.25, or 0.5 if parents are ignored.
    scope.opacity = base::Clamp01(alpha) * (ignoreParentGroups ? 1 : scope.opacity);
    scope.ahead = ahead || (!ignoreParentGroups && scope.ahead);
    scope.interactable = interactable && (ignoreParentGroups || scope.interactable);
    scope.blocksRaycasts = blocksRaycasts && (ignoreParentGroups || scope.blocksRaycasts);
}

void RectMask::Modify(DrawScope& scope) const {
    if (!IsEnabled()) {
        return;
    }
    const Rect local = GetNode()->LocalRect();
    const base::Transform& world = GetNode()->WorldTransform();
    // Padding wider than the rectangle collapses it instead of turning it inside out: from 0 to 10
    // with padding 6, the far side is max(6, 4) = 6.
    const Rect mask = (scope.inWorld ? Camera::MainView() * world : world)
                          .Apply(Rect{local.min + padding, glm::max(local.min + padding, local.max - padding)});
    scope.clip = {glm::max(scope.clip.min, mask.min), glm::min(scope.clip.max, mask.max)};
}

void SortingGroup::Modify(DrawScope& scope) const {
    // Inside a canvas the sorting is left to the canvases.
    if (IsEnabled() && !scope.inCanvas) {
        scope.EnterGroup(sortingLayer, sortingOrder);
    }
}

bool IsInScreenSpace(const Node& node) {
    Canvas* canvas = node.GetInParents<Canvas>();
    return canvas != nullptr && canvas->RootCanvas()->space != CanvasSpace::World;
}

Vec2 ScreenPosition(const Node& node) {
    return ToScreen(node).Apply(node.Position());
}

Rect ScreenRect(const Node& node) {
    return ToScreen(node).Apply(node.WorldRect());
}

}  // namespace engine
