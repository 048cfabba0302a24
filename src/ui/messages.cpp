/*
 * Turns a question into an event: IsShown passes a bool by reference through the subscribers, and
 * each may turn it true but none back to false. With no subscriber it stays false.
 */
#include "ui/messages.h"

#include "base/global.h"
#include "engine/time/timer.h"

namespace game {
namespace {

struct DecorQuestion {
    Event<bool&> asked;
};

}  // namespace

void MenuDecorState::Answer(Owner owner, std::function<bool()> isShown) {
    base::Global<DecorQuestion>().asked.Subscribe(
        owner, [isShown = std::move(isShown)](bool& shown) { shown = shown || isShown(); });
}

bool MenuDecorState::IsShown() {
    bool shown = false;
    base::Global<DecorQuestion>().asked.Raise(shown);
    return shown;
}

void MenuMessage::SendSoon(std::string_view message, std::any value) {
    // The text is copied because the view may outlive its characters before the delay ends.
    engine::DelayedCall(Owner::WholeRun(), kDelaySeconds,
                        [message = std::string(message), value] { engine::SendMessage(message, value); });
}

}  // namespace game
