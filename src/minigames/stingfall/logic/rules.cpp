#include "minigames/stingfall/logic/rules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace game::stingfall {

std::string TimeText(float seconds) {
    const long long whole = static_cast<long long>(std::floor(std::max(seconds, 0.0f)));
    const long long hours = (whole / 3600) % 24, minutes = (whole / 60) % 60, secs = whole % 60;
    if (seconds >= 3600) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, secs);
    return fmt::format("{:02}:{:02}", minutes, secs);
}

std::string CountText(int seconds) {
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

NextStage StageAfter(Stage stage) {
    const int next = static_cast<int>(stage) + 1;
    if (next >= kStages) return {Stage::Stage1, false};
    return {static_cast<Stage>(next), next == static_cast<int>(Stage::Stage3)};
}

Damage TakeDamage(std::int16_t health, int damage) {
    const auto left = static_cast<std::int16_t>(health - damage);
    if (left < 0) return {0, true};
    return {left, damage == health};
}

float IconX(int k, int n) {
    constexpr float kPadding = 1.2f;
    if (n % 2 == 1) return (static_cast<float>(k) - static_cast<float>(n - 1) / 2) * kPadding;
    const int half = n / 2;
    if (k < half) return -kPadding / 2 - kPadding * static_cast<float>(k);
    return kPadding / 2 + kPadding * static_cast<float>(k - half);
}

std::string AbbreviateNumber(long long number) {
    struct Step {
        long long threshold, unit;
        int digits;
        const char* suffix;
    };
    static constexpr Step kSteps[] = {
        {1000000000, 1000000000, 2, "B"}, {1000000, 1000000, 2, "M"}, {100000, 1000, 1, "K"}};
    for (const Step& step : kSteps) {
        if (number < step.threshold) continue;
        const long long divisor = step.unit / (step.digits == 2 ? 100 : 10);
        const long long scaled = number / divisor;  // cut, never rounded up into the next unit
        const long long whole = scaled / (step.digits == 2 ? 100 : 10);
        const long long rest = scaled % (step.digits == 2 ? 100 : 10);
        return fmt::format("{}.{:0{}}{}", whole, rest, step.digits, step.suffix);
    }
    return std::to_string(number);
}

bool OwesHowToPlay(std::optional<int> ownMark, std::optional<int> sharedMark) {
    if (ownMark) return *ownMark < kHowToPlayDone;
    return !(sharedMark && *sharedMark >= kHowToPlayDone && *sharedMark <= 12);
}

}  // namespace game::stingfall
