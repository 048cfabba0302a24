/*
 * Lets keys act on the focused control. In the Input phase, Navigate looks up the focused
 * Selectable and its enabled Navigation, and then either submits or moves the focus along the link
 * for the pressed direction. It does nothing if any of these is absent.
 */
#include "engine/widgets/navigation.h"

#include "engine/input/axes.h"
#include "engine/input/input.h"
#include "engine/scene/frame.h"
#include "engine/scene/register.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"

namespace engine {

REGISTER_COMPONENT(Navigation);

namespace {

// When several directions are pressed in one frame, the first in this order wins, even if its link
// is empty.
Selectable* Target(const Navigation& navigation) {
    using Input::KeyPressed;
    if (KeyPressed(Key::Up) || KeyPressed(Key::PadUp)) return navigation.up.Get();
    if (KeyPressed(Key::Down) || KeyPressed(Key::PadDown)) return navigation.down.Get();
    if (KeyPressed(Key::Left) || KeyPressed(Key::PadLeft)) return navigation.left.Get();
    if (KeyPressed(Key::Right) || KeyPressed(Key::PadRight)) return navigation.right.Get();
    return nullptr;
}

void Navigate() {
    Selectable* focused = Selectable::Focused();
    if (!focused) return;
    const auto* navigation = focused->GetNode()->Get<Navigation>();
    if (!navigation || !navigation->IsActiveAndEnabled()) return;
    if (GetButtonDown("Submit")) {
        if (auto* button = dynamic_cast<Button*>(focused)) button->Click();
        if (auto* toggle = dynamic_cast<Toggle*>(focused)) toggle->OnPointerClick({});  // as a tap on a tab or tile
        // Submit ends the frame's work, so a direction pressed with it does not move the focus as
        // well.
        return;
    }
    // If the linked control cannot be used, the focus stays put; the search does not go on beyond
    // it.
    if (Selectable* next = Target(*navigation); next && next->CanBeUsed()) next->Select();
}

const FrameSystem kNavigationSystem(Phase::Input, &Navigate, 20);

}  // namespace
}  // namespace engine
