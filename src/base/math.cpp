/*
 * Brings doubles into int range, moves and turns 2D vectors, builds, applies and inverts affine
 * transforms, and reads colours from hex text. Each rounding to int shapes its value first and
 * then goes through TruncateToInt, where the one cast to int sits. Rotated goes through
 * Transform::From, so a vector turns just as a transform's axes do.
 */
#include "base/math.h"

#include <charconv>
#include <limits>
#include <string>

namespace base {

int TruncateToInt(double value) {
    // std::clamp would hand a NaN back unchanged, and casting one to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int RoundHalfEven(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int RoundHalfAway(double value) {
    return TruncateToInt(std::round(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

// A double holds each int exactly. Only integers beyond 2^53 can lose digits on the way, and those
// saturate anyway.
int ClampToInt(std::int64_t value) {
    return TruncateToInt(static_cast<double>(value));
}

bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude: 1000 and 1000.0005 match, as 0.0005 is
    // within 0.001, but 0 and 1e-10 do not.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for 0 matters when maxStep is negative: equal points would otherwise divide by
    // zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec2(0);
}

Vec2 Rotated(Vec2 vector, float degrees) {
    return Transform::From({0, 0}, degrees, {1, 1}).ApplyToVector(vector);
}

float AngleOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * kRadToDeg;
}

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(degrees * kDegToRad);
    const float sin = std::sin(degrees * kDegToRad);
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Rect Transform::Apply(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    const Vec2 half = rect.Size() * 0.5f;
    // Per coordinate, the absolute half axes add up to the farthest corner. A 4 by 2 rectangle
    // turned by 90 degrees reaches (0, 2) + (1, 0) = (1, 2) from its centre.
    const Vec2 reach = glm::abs(xAxis * half.x) + glm::abs(yAxis * half.y);
    return {center - reach, center + reach};
}

Transform Transform::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Transform inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // The inverse must bring the old origin back to zero, so its own origin is that point mapped
    // by the inverted axes and negated.
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    std::string digits(text.substr(1));
    // "#f80" grows to "ff8800" here and to "ff8800ff", opaque, on the next step.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Eight hex digits fill 32 bits exactly, so the value cannot overflow. Parsing stops at the
    // first character that is no hex digit, which leaves ptr short of the end.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Rgb(rgba >> 8, static_cast<float>(rgba & 255) / 255);
}

}  // namespace base
