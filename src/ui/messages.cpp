#include "ui/messages.h"

#include "engine/time/timer.h"

namespace game {

void MenuMessage::SendSoon(std::string_view message, std::any value) {
    engine::DelayedCall(Owner::WholeRun(), kDelaySeconds,
                        [message = std::string(message), value] { engine::SendMessage(message, value); });
}

}  // namespace game
