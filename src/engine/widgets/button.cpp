/*
 * Sends touches and calls from code through the same Click, which gives feedback, runs the
 * handlers, closes the container and sends the signal, in that order.
 */
#include "engine/widgets/button.h"

#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/widgets/container.h"

namespace engine {

REGISTER_COMPONENT(Button);

void Button::Click() {
    if (!CanBeUsed()) return;
    // A handler may destroy the button.
    const Ref<Container> toClose = closes ? GetNode()->GetInParents<Container>() : nullptr;
    // Copied before the handlers run, since the member would go with the button.
    const std::string address = signal;

    PlayClickFeedback();
    onClick.Raise();
    if (toClose) toClose->Hide();
    if (!address.empty()) {
        // Split at the first slash: "Menu/Play/Fast" sends "Menu" and "Play/Fast".
        const std::size_t slash = address.find('/');
        SendSignal(address.substr(0, slash), address.substr(slash + 1));
    }
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

}  // namespace engine
