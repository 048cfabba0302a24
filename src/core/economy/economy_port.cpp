#include "core/economy/economy_port.h"

#include <stdexcept>

#include "core/player/offline_mode_gate.h"

namespace game {
namespace {

// Filled while the program loads, before any start; constant-initialised, so the order of the files does not matter.
EconomyPort* forms[2] = {nullptr, nullptr};

}  // namespace

void RegisterEconomyForm(EconomyForm form, EconomyPort* port) {
    forms[static_cast<int>(form)] = port;
}

EconomyPort& EconomyIn(EconomyForm form) {
    EconomyPort* port = forms[static_cast<int>(form)];
    if (!port) throw std::logic_error("the economy has no form for this mode");
    return *port;
}

EconomyPort& Economy() {
    return EconomyIn(BrekOfflineModeGate::IsEnabled() ? EconomyForm::Offline : EconomyForm::Online);
}

}  // namespace game
