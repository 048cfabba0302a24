/*
 * Keeps a run's figures, tells listeners of a new score or chain length, and turns times and large
 * counts into short text.
 */
#include "minigames/cyclopuff/logic/score.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/log.h"

namespace game::cyclopuff {

void ScoreKeeper::ResetData() {
    _combo.fill(0);
    _eliminated = 0;
    _time = 0;
    _score = 0;
}

void ScoreKeeper::RewardMission(int reward) {
    _score += reward;
    if (onScore) onScore(_score);
}

int ScoreKeeper::CountCombo() {
    _countCombo = std::min(_countCombo + 1, kLongestChain);
    if (onChain) onChain(_countCombo);
    // Past the cap, each further bubble counts as length 9 again. One chain of three bubbles adds
    // one to each of entries 0, 1 and 2.
    ++_combo[_countCombo - 1];
    return _countCombo;
}

int ScoreKeeper::GetRewards() const {
    const int reward = rewardBaseScore == 0 ? 0 : _score / rewardBaseScore;
    base::Log("Get reward: {}", reward);
    return reward;
}

std::string FormatTimer(float seconds) {
    const long long whole = static_cast<long long>(std::trunc(seconds));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

namespace {

// `count` / `divisor` with `decimals` decimals, the last rounded half to even.
std::string Scaled(long long count, long long divisor, int decimals, char unit) {
    long long step = divisor;
    for (int i = 0; i < decimals; ++i) step /= 10;
    long long q = count / step;
    const long long rest = count % step;
    // Whole numbers keep ties exact: 123450 in K has q 1234 and rest 50 of 100, and stays 123.4K,
    // while 123350 goes from 1233 up to 123.4K.
    if (rest * 2 > step || (rest * 2 == step && q % 2 == 1)) ++q;
    long long scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    return fmt::format("{}.{:0{}}{}", q / scale, q % scale, decimals, unit);
}

}  // namespace

std::string AbbreviateNumber(long long count) {
    // Negative counts also end here and are written in full.
    if (count < 100000) return std::to_string(count);
    if (count < 1000000) return Scaled(count, 1000, 1, 'K');
    if (count < 1000000000) return Scaled(count, 1000000, 2, 'M');
    return Scaled(count, 1000000000, 2, 'B');
}

}  // namespace game::cyclopuff
