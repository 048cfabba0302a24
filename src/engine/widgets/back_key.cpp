/*
 * Watches for Escape in the input phase and passes it to a back button's Click, or raises
 * OnUnanswered if none is found. The switch and the event live in one global State.
 */
#include "engine/widgets/back_key.h"

#include "base/global.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/hit_test.h"

namespace engine::BackKey {
namespace {

struct State {
    bool enabled = true;
    Event<> onUnanswered;
};

// Tests a tap at each button's centre, so one that is covered there does not count. Of several
// that pass, the last found wins.
Button* FindBackButton() {
    Button* last = nullptr;
    for (Button* button : FindComponents<Button>()) {
        const Node* node = button->GetNode();
        if (button->back && TapReceiver(ScreenRect(*node).Center()) == node) last = button;
    }
    return last;
}

// While the player is typing, the key only puts the keyboard away.
void WatchKey() {
    // Putting the keyboard away comes before the check in Press, so it works even while the back
    // key is disabled.
    if (!Input::KeyPressed(Key::Escape)) return;
    if (Input::TextInputField()) {
        Selectable::ClearFocus();
    } else {
        Press();
    }
}

const FrameSystem kBackKeySystem(Phase::Input, &WatchKey, 1);

}  // namespace

void Press() {
    // While disabled, OnUnanswered is not raised either.
    if (!IsEnabled()) return;
    if (Button* button = FindBackButton()) {
        // A button that was found counts as the answer, even if Click then does nothing because it
        // cannot be used.
        button->Click();
    } else {
        OnUnanswered().Raise();
    }
}

bool IsEnabled() {
    return base::Global<State>().enabled;
}

void SetEnabled(bool enabled) {
    base::Global<State>().enabled = enabled;
}

Event<>& OnUnanswered() {
    return base::Global<State>().onUnanswered;
}

}  // namespace engine::BackKey
