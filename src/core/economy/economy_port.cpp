#include "core/economy/economy_port.h"

#include <stdexcept>

#include "base/strings.h"
#include "core/player/offline_mode_gate.h"
#include "core/text/texts.h"

namespace game {
namespace {

// Filled while the program loads, before any start; constant-initialised, so the order of the files does not matter.
EconomyPort* forms[2] = {nullptr, nullptr};

}  // namespace

std::string RefusalText(const ErrorResponse& error) {
    if (!base::Trim(error.error).empty()) return error.error;
    return Tr("REQUEST_REFUSED");
}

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
