// What all controls share: they take touches on their whole rectangle, sink while held, turn grey while they are not
// interactable, and can hold the focus.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/widgets/pointer.h"

namespace engine {

// Raised with a control's `sound` when it is clicked; the game's audio listens.
Event<std::string_view>& OnClickSound();

class Selectable : public Component, public PointerListener {
public:
    FIELDS(_interactable, greyWhenDisabled, pressScale, sound);

    bool greyWhenDisabled = true;
    float pressScale = 0.94f;  // 1 switches the feedback off
    std::string sound;         // none by default: most handlers choose their own

    // Only while it can be used, except that an up follows every down.
    Event<const PointerEvent&> onPointerDown;
    Event<const PointerEvent&> onPointerUp;
    Event<const PointerEvent&> onPointerEnter;
    Event<const PointerEvent&> onPointerExit;
    Event<> onSelect;
    Event<> onDeselect;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Interactable, active, and in no canvas group that says otherwise.
    bool CanBeUsed() const;
    bool IsPressed() const { return _pressed; }

    void Select();
    static Selectable* Focused();
    static void ClearFocus();

    void OnCreate() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    virtual void OnFocusChanged(bool /*focused*/) {}
    // The sound, and a dip that shows even when the press lasted no time.
    void PlayClickFeedback();

private:
    void ShowInteractable();
    void SetDepth(float depth);

    bool _interactable = true;
    bool _pressed = false;
    bool _hovered = false;
    float _depth = 0;  // 0 at rest, 1 fully sunk
    Vec2 _restScale{1, 1};
    Vec2 _sunkScale{1, 1};  // as last written, to notice when somebody else scales the node
};

}  // namespace engine
