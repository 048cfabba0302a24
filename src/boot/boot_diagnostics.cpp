/*
 * Decides by the name of the configured server whether diagnostics print, and writes each line to
 * both the log and standard output.
 */
#include "boot/boot_diagnostics.h"

#include "backend/client/api_config.h"
#include "base/math.h"
#include "boot/logic/boot_rules.h"

namespace game::BootDiagnostics {

bool Enabled() {
    return BootDiagnosticsRule::Prints(base::EnumName(APIConfig::Instance()->Server));
}

void Write(std::string_view line) {
    base::Log("{}", line);
    fmt::print("{}\n", line);
}

std::string Ms(double milliseconds) {
    // NaN and the infinities count as no time.
    return std::isfinite(milliseconds) ? std::to_string(base::RoundHalfEven(milliseconds)) : "-";
}

}  // namespace game::BootDiagnostics
