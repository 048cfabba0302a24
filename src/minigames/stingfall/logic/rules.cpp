/*
 * Pure functions without stored state: each result depends on the arguments alone, and none of
 * them calls another. They format texts, step through the stages, subtract damage, place icons and
 * decide on the how-to-play pages.
 */
#include "minigames/stingfall/logic/rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include <fmt/format.h>

#include "base/math.h"

namespace game::stingfall {

std::string TimeText(float seconds) {
    const long long whole = static_cast<long long>(std::floor(std::max(seconds, 0.0f)));
    const long long hours = (whole / 3600) % 24, minutes = (whole / 60) % 60, secs = whole % 60;
    // The raw seconds choose the format, not the wrapped hours, so 90000 (25 hours) still writes
    // three parts, "01:00:00".
    if (seconds >= 3600) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, secs);
    return fmt::format("{:02}:{:02}", minutes, secs);
}

std::string CountText(int seconds) {
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

NextStage StageAfter(Stage stage) {
    const int next = static_cast<int>(stage) + 1;
    if (next >= kStages) return {Stage::Stage1, false};
    // The second stage's successor is the one that opens with the cut-scene; wrapping round to the
    // first does not.
    return {static_cast<Stage>(next), next == static_cast<int>(Stage::Stage3)};
}

Damage TakeDamage(std::int16_t health, int damage) {
    const auto left = static_cast<std::int16_t>(health - damage);
    if (left < 0) return {0, true};
    // A hit equal to the health leaves 0 and also counts as run out.
    return {left, damage == health};
}

float IconX(int k, int n) {
    constexpr float kPadding = 1.2f;
    if (n % 2 == 1) return (static_cast<float>(k) - static_cast<float>(n - 1) / 2) * kPadding;
    const int half = n / 2;
    // For n = 4 the icons stand at -0.6, -1.8, 0.6 and 1.8: the left half first, each half from
    // the middle outwards.
    if (k < half) return -kPadding / 2 - kPadding * static_cast<float>(k);
    return kPadding / 2 + kPadding * static_cast<float>(k - half);
}

std::string AbbreviateNumber(long long number) {
    struct Step {
        long long unit;
        long long digitStep;  // 10: one digit after the point, 100: two
        const char* suffix;
    };
    static constexpr Step kSteps[] = {{1000000000, 100, "B"}, {1000000, 100, "M"}, {1000, 10, "K"}};
    // Kept apart from the units, as thousands are shortened only from 100000 on: 99999 stays as it
    // is.
    static constexpr long long kThresholds[] = {1000000000, 1000000, 100000};
    for (size_t i = 0; i < std::size(kSteps); ++i) {
        const Step& step = kSteps[i];
        if (std::llabs(number) < kThresholds[i]) continue;
        long long whole = number / step.unit;
        // The remainder counted in steps of the last digit: 1234567 leaves 234567, over 10000 that
        // is 23.46, rounded to 23, hence "1.23M".
        const double share = static_cast<double>(number % step.unit) / static_cast<double>(step.unit / step.digitStep);
        long long rest = static_cast<long long>(base::RoundHalfEven(share));
        if (std::llabs(rest) >= step.digitStep) {  // 2.999 billions are 3.00B
            whole += rest > 0 ? 1 : -1;
            rest = 0;
        }
        return fmt::format("{}.{:0{}}{}", whole, std::llabs(rest), step.digitStep == 100 ? 2 : 1, step.suffix);
    }
    return std::to_string(number);
}

bool OwesHowToPlay(std::optional<int> ownMark, std::optional<int> sharedMark) {
    if (ownMark) return *ownMark < kHowToPlayDone;
    return !(sharedMark && *sharedMark >= kHowToPlayDone && *sharedMark <= 12);
}

}  // namespace game::stingfall
