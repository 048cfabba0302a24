/*
 * Tracks press, hover and focus, and turns them into events and a sinking scale. The pointer
 * handlers set flags, LateUpdate moves the depth towards what the flags ask for, and SetDepth
 * writes the node's scale. The focus is a single reference shared by all controls, so Select takes
 * it from the previous holder before it stores its own.
 */
#include "engine/widgets/selectable.h"

#include "base/global.h"
#include "engine/render/canvas.h"
#include "engine/widgets/blocker.h"
#include "engine/widgets/image.h"

namespace engine {
namespace {

constexpr float kSinkSeconds = 0.06f;  // real time
constexpr float kRiseSeconds = 0.1f;

struct Controls {
    Ref<Selectable> focused;
    Event<std::string_view> onClickSound;
};

}  // namespace

Event<std::string_view>& OnClickSound() {
    return base::Global<Controls>().onClickSound;
}

void Selectable::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    ShowInteractable();
    if (!interactable && Focused() == this) ClearFocus();
}

bool Selectable::CanBeUsed() const {
    if (!_interactable || !IsActiveAndEnabled()) return false;
    // A group's own flag counts before its ignoreParentGroups ends the climb. Disabled groups are
    // passed over, even if they say either.
    for (const Node* node = GetNode(); node; node = node->Parent()) {
        const auto* group = node->Get<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) break;
    }
    return true;
}

void Selectable::Select() {
    if (Focused() == this) return;
    ClearFocus();
    base::Global<Controls>().focused = this;
    OnFocusChanged(true);
    onSelect.Raise();
}

Selectable* Selectable::Focused() {
    return base::Global<Controls>().focused.Get();
}

void Selectable::ClearFocus() {
    // The focus is emptied before anyone is told, so a handler that asks finds none, and a nested
    // call has nothing left to do. The reference is tested twice because OnFocusChanged can run
    // handlers that destroy the control.
    const Ref<Selectable> previous = std::exchange(base::Global<Controls>().focused, nullptr);
    if (previous) previous->OnFocusChanged(false);
    if (previous) previous->onDeselect.Raise();
}

void Selectable::OnCreate() {
    Blocker::EnsureOn(*GetNode());
    if (!_interactable) ShowInteractable();
}

void Selectable::LateUpdate() {
    const bool held = _pressed && _hovered;
    // The step is the share of the full way that fits in this frame: 0.03 s sinks by half, but
    // rises by only 0.3.
    SetDepth(base::MoveTowards(_depth, held ? 1.0f : 0.0f, RealDeltaTime() / (held ? kSinkSeconds : kRiseSeconds)));
}

void Selectable::OnDisable() {
    _pressed = false;
    _hovered = false;
    SetDepth(0);
    if (Focused() == this) ClearFocus();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (!CanBeUsed()) return;
    _pressed = true;
    onPointerDown.Raise(event);
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    // Asks for the accepted press and not for CanBeUsed, so a control that was blocked while held
    // still reports its up.
    if (std::exchange(_pressed, false)) onPointerUp.Raise(event);
}

void Selectable::OnPointerEnter(const PointerEvent& event) {
    _hovered = true;
    if (CanBeUsed()) onPointerEnter.Raise(event);
}

void Selectable::OnPointerExit(const PointerEvent& event) {
    _hovered = false;
    if (CanBeUsed()) onPointerExit.Raise(event);
}

void Selectable::PlayClickFeedback() {
    // Goes to full depth at once; LateUpdate then lets it rise.
    SetDepth(1);
    if (!sound.empty()) OnClickSound().Raise(sound);
}

void Selectable::ShowInteractable() {
    if (!greyWhenDisabled) return;
    for (Image* image : GetNode()->GetAllInChildren<Image>(true)) image->grey = !_interactable;
}

void Selectable::SetDepth(float depth) {
    if (depth == _depth || pressScale == 1) return;
    Node& node = *GetNode();
    // A scale other than the one last written here comes from elsewhere and becomes the new rest
    // scale. Without this, the next step would overwrite it. From rest 1 with pressScale 0.94, a
    // depth of 0.5 writes 0.97.
    if (_depth == 0 || node.Scale() != _sunkScale) _restScale = node.Scale();
    _depth = depth;
    _sunkScale = _restScale * base::Lerp(1, pressScale, depth);
    node.SetScale(_sunkScale);
}

}  // namespace engine
