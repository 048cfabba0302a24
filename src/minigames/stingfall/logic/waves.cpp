/*
 * Answers when patterns fire and where their objects stand, without spawning anything. Chance and
 * the bounds of the field come in from the caller as a `roll` or a `valid` test, so the geometry
 * can be worked out from the arguments alone. `FiringTimer` and `WaveChain` carry state between
 * calls, each advanced by its own `Step`.
 */
#include "minigames/stingfall/logic/waves.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game::stingfall {

float PatternData::Padding() const {
    if (padding) return *padding;
    return kind == PatternKind::Alternating ? 3.0f : 2.0f;
}

float PatternData::OffsetX() const {
    if (offsetX) return *offsetX;
    return kind == PatternKind::ZigZag ? 6.0f : 0.0f;
}

float PatternData::OffsetY() const {
    if (offsetY) return *offsetY;
    return kind == PatternKind::ZigZag ? 3.0f : 20.0f;
}

const PatternData* WaveTable::Pattern(std::string_view name) const {
    const auto found = std::ranges::find(patterns, name, &NamedPattern::name);
    return found == patterns.end() ? nullptr : &found->data;
}

int WaveTable::IndexOf(std::string_view composite) const {
    const auto found = std::ranges::find(composites, composite, &CompositeData::name);
    return found == composites.end() ? -1 : static_cast<int>(found - composites.begin());
}

bool Invokes(float roll, float invokePercentage) {
    return roll <= invokePercentage;
}

float PickInterval(float first, float second, float roll) {
    return roll > 0.5f ? first : second;
}

bool FiringTimer::Step(float seconds, float threshold) {
    count += seconds;
    if (count <= threshold) return false;
    // What ran past the threshold is dropped, not carried into the next interval.
    count = 0;
    return true;
}

bool WaveChain::Step(float seconds) {
    const CompositeData& current = Current();
    // A composite without a time limit returns before counting, so it does not hand over by
    // itself.
    if (current.isInfinite || current.validTime < std::numeric_limits<float>::epsilon()) return false;
    _countValid += seconds;
    if (_countValid <= current.validTime) return false;
    _countValid = 0;
    const int next = _table->IndexOf(current.nextWave);
    // A `nextWave` that is not in the table leaves the index alone, and the true below then
    // reports a fresh start of the same composite.
    if (next >= 0) _index = next;
    return true;
}

Row RowSlots(float px, float padding, const ValidX& valid) {
    Row row;
    // With a step of 0, x would stay where it is and the loops would not end.
    if (padding <= 0) return row;
    // Each side stops at its first invalid x; slots beyond a gap are not tried.
    for (float x = px; valid(x); x -= padding) row.left.push_back(x);
    for (float x = px + padding; valid(x); x += padding) row.right.push_back(x);
    return row;
}

Ladder LadderPoints(float px, float height, float stepX, float stepY, const ValidX& valid) {
    Ladder ladder;
    if (stepX <= 0) return ladder;
    for (Point p{px, height}; valid(p.x); p = {p.x - stepX, p.y - stepY}) ladder.left.push_back(p);
    for (Point p{px + stepX, height + stepY}; valid(p.x); p = {p.x + stepX, p.y + stepY}) ladder.right.push_back(p);
    return ladder;
}

std::vector<Point> ZigZagPoints(float px, float py, int spawnNum, float heightToPlayer, float offsetX, float offsetY,
                                const ValidX& valid) {
    std::vector<Point> points;
    // Integer halving: 4 and 5 both give i from -2 to 2, five points before the test.
    const int half = spawnNum / 2;
    for (int i = -half; i <= half; ++i) {
        const float x = px + offsetX * static_cast<float>(i);
        if (valid(x)) points.push_back({x, py + heightToPlayer + offsetY * static_cast<float>(i)});
    }
    return points;
}

std::vector<Point> FanVelocities(int count, float startVelX, float startVelY) {
    std::vector<Point> velocities;
    if (count <= 0) return velocities;
    const bool odd = count % 2 == 1;
    // A count of 4 gives -2, -1, 1 and 2 times `startVelX`; a count of 3 gives -1, 0 and 1.
    const int reach = odd ? (count - 1) / 2 : count / 2;
    for (int i = -reach; i <= reach; ++i) {
        if (!odd && i == 0) continue;
        velocities.push_back({startVelX * static_cast<float>(i), startVelY});
    }
    return velocities;
}

int BurstCount(int minNumber, int maxNumber, float roll) {
    if (maxNumber <= minNumber) return minNumber;
    const int span = maxNumber - minNumber;
    // Bounds 2 and 5 with a roll of 0.5 give 3. A roll of exactly 1 would give 5, so the cap holds
    // it at 4.
    return minNumber + std::min(static_cast<int>(std::floor(roll * static_cast<float>(span))), span - 1);
}

}  // namespace game::stingfall
