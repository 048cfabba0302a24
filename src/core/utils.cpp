/*
 * Draws bounded random numbers, spawns effects and formats timers.
 */
#include "core/utils.h"

#include <fmt/format.h>

#include "base/random.h"
#include "engine/scene/templates.h"

namespace game::BrekUtils {

int GetRandomInt(int min, int max, std::optional<int> exclude) {
    for (;;) {
        const int drawn = base::Random().Int(min, max + 1);
        // For 1 to 3 without 2 it redraws until 1 or 3; the second test ends the loop when only
        // one value is possible.
        if (drawn != exclude || max <= min) return drawn;
    }
}

Node* InstantiateEffect(std::string_view templateName, Vec2 position) {
    return engine::Instantiate(templateName, nullptr, [&](Node& effect) {
        effect.SetPosition(position);
        effect.SetActive(true);
    });
}

std::string FormatTimerToString(float seconds) {
    // Cuts fractions: 75.9 gives 01:15, and 3600 gives 60:00.
    const int whole = base::TruncateToInt(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace game::BrekUtils
