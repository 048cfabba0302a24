/*
 * Formats stat gains as green rich text, rounded up so that a small gain never reads as zero, and
 * trims decimals for display.
 */
#include "progression/logic/stat_text.h"

#include <fmt/format.h>

#include "base/math.h"

namespace game {
namespace {

constexpr float kLevelGain = 0.04f;
constexpr float kShownInTenthsBelow = 0.9f;
constexpr float kTenth = 0.1f;

}  // namespace

std::string LevelGainText(float stat) {
    const float gain = stat * kLevelGain;
    if (gain <= 0 || gain >= kShownInTenthsBelow) return BoostGainText(stat, kLevelGain);
    // A stat of 12 gains 0.48 and reads 0.5. Below 0.9 the rounded tenth stays a single digit.
    return fmt::format("<color=green>+ 0.{}</color>", base::CeilToInt(gain / kTenth));
}

std::string BoostGainText(float stat, float share) {
    return fmt::format("<color=green>+ {}</color>", base::CeilToInt(stat * share));
}

std::string ShortDecimal(float value, int maxDigits) {
    // The # keeps the point even at zero digits, so 10 becomes "10." and its own zero survives the
    // trimming.
    std::string text = fmt::format("{:#.{}f}", value, maxDigits);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

}  // namespace game
