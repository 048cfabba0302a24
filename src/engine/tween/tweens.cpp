/*
 * Builds the tweens of nodes and plain values, which all end in MakeTween. Pose tweens pick a
 * getter and setter, and TweenPair or TweenAxis hands them to TweenProperty; wobbles, jumps and
 * paths bring a begin function of their own. Whatever is read from a node is read as the tween
 * starts, not when it is made, so a delayed or chained tween sets off from where the node is by
 * then. What depends on the arguments alone, such as a shake's wobble or the typing stops, is
 * worked out straight away and captured by value.
 */
#include "engine/tween/tweens.h"

#include "base/random.h"
#include "engine/tween/paths.h"

namespace engine {
namespace {

// One of a node's pairs of numbers.
struct Pair {
    // Pointers to member functions, so that one helper can serve position, scale and size alike.
    Vec2 (Node::*get)() const;
    void (Node::*set)(Vec2);
};

constexpr Pair kPosition{&Node::Position, &Node::SetPosition};
constexpr Pair kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Pair kAnchoredPosition{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Pair kScale{&Node::Scale, &Node::SetScale};
constexpr Pair kSizeDelta{&Node::SizeDelta, &Node::SetSizeDelta};
constexpr int kX = 0;
constexpr int kY = 1;

// Writes both axes at every step, so two of these on the same pair at once would overwrite each
// other.
Tween TweenPair(Ref<Node> node, Pair pair, Vec2 to, float seconds) {
    return TweenProperty(node, to, seconds, pair.get, pair.set);
}

// The other axis stays free for whatever else moves it.
Tween TweenAxis(Ref<Node> node, Pair pair, int axis, float to, float seconds) {
    // The captures are by value because both lambdas outlive this call.
    const auto get = [=](Node& target) { return (target.*pair.get)()[axis]; };
    const auto set = [=](Node& target, float value) {
        // Read afresh at each step. With a pair remembered from the start, an x tween and a y
        // tween running together would each put the other's axis back.
        Vec2 both = (target.*pair.get)();
        both[axis] = value;
        (target.*pair.set)(both);
    };
    return TweenProperty(node, to, seconds, get, set);
}

// Each step sets the rest plus an offset instead of adding to the present value, so offsets do not
// pile up with the number of frames.
Tween WobblePair(Ref<Node> node, Pair pair, Wobble wobble, float seconds) {
    const auto begin = [=]() -> TweenStep {
        const Vec2 rest = (*node.*pair.get)();
        return [=](float progress) { (*node.*pair.set)(rest + wobble.OffsetAt(progress)); };
    };
    // The swings are already shaped by OffsetAt. The default OutQuad would crowd them into the
    // early part of the time.
    return MakeTween(node, seconds, begin).SetEase(Ease::Linear);
}

// A rotation has one number, so only the offset's x is used; callers pass the degrees in x and 0
// in y.
Tween WobbleRotation(Ref<Node> node, Wobble wobble, float seconds) {
    const auto begin = [=]() -> TweenStep {
        const float rest = node->Rotation();
        return [=](float progress) { node->SetRotation(rest + wobble.OffsetAt(progress).x); };
    };
    return MakeTween(node, seconds, begin).SetEase(Ease::Linear);
}

// The wobble takes a number of swings for the whole tween, not a rate: 0.5 seconds at a vibrato of
// 10 makes 5.
Wobble RandomShake(Vec2 strength, float seconds, Shake shake) {
    return Wobble::Shake(strength, seconds * shake.vibrato, shake.randomness, shake.fadeOut, base::CosmeticRandom());
}

// The length in bytes of the text up to and including each visible character.
std::vector<size_t> TypingStops(std::string_view text) {
    // In UTF-8 the bytes after a character's first have 10 as their top bits.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    // The leading 0 stands for nothing typed yet, so there is one stop more than there are visible
    // characters. "<b>Hé</b>" is 10 bytes long and gives 0, 4 and 6, and the last then becomes 10.
    std::vector<size_t> stops{0};
    for (size_t i = 0; i < text.size();) {
        // A '<' that no '>' follows is not a tag, and is typed like any other character.
        if (const size_t tagEnd = text[i] == '<' ? text.find('>', i) : text.npos; tagEnd != text.npos) {
            i = tagEnd + 1;
            continue;
        }
        // The first byte is taken without a test, so the loop moves on even if the text is not
        // valid UTF-8.
        ++i;
        while (i < text.size() && continuesCharacter(text[i])) ++i;
        stops.push_back(i);
    }
    // Tags after the last character arrive along with it. Text with no visible character is left
    // with one stop, its whole length, and so is shown at once.
    stops.back() = text.size();
    return stops;
}

}  // namespace

Tween TweenMove(Ref<Node> node, Vec2 to, float seconds) {
    return TweenPair(node, kPosition, to, seconds);
}

Tween TweenMoveX(Ref<Node> node, float to, float seconds) {
    return TweenAxis(node, kPosition, kX, to, seconds);
}

Tween TweenMoveY(Ref<Node> node, float to, float seconds) {
    return TweenAxis(node, kPosition, kY, to, seconds);
}

Tween TweenLocalMove(Ref<Node> node, Vec2 to, float seconds) {
    return TweenPair(node, kLocalPosition, to, seconds);
}

Tween TweenLocalMoveX(Ref<Node> node, float to, float seconds) {
    return TweenAxis(node, kLocalPosition, kX, to, seconds);
}

Tween TweenLocalMoveY(Ref<Node> node, float to, float seconds) {
    return TweenAxis(node, kLocalPosition, kY, to, seconds);
}

Tween TweenAnchoredMove(Ref<Node> node, Vec2 to, float seconds) {
    return TweenPair(node, kAnchoredPosition, to, seconds);
}

Tween TweenAnchoredMoveX(Ref<Node> node, float to, float seconds) {
    return TweenAxis(node, kAnchoredPosition, kX, to, seconds);
}

Tween TweenAnchoredMoveY(Ref<Node> node, float to, float seconds) {
    return TweenAxis(node, kAnchoredPosition, kY, to, seconds);
}

Tween TweenScale(Ref<Node> node, Vec2 to, float seconds) {
    return TweenPair(node, kScale, to, seconds);
}

Tween TweenScale(Ref<Node> node, float to, float seconds) {
    return TweenScale(node, Vec2(to), seconds);
}

Tween TweenScaleX(Ref<Node> node, float to, float seconds) {
    return TweenAxis(node, kScale, kX, to, seconds);
}

Tween TweenScaleY(Ref<Node> node, float to, float seconds) {
    return TweenAxis(node, kScale, kY, to, seconds);
}

Tween TweenSize(Ref<Node> node, Vec2 toSizeDelta, float seconds) {
    return TweenPair(node, kSizeDelta, toSizeDelta, seconds);
}

Tween TweenRotate(Ref<Node> node, float toDegrees, float seconds) {
    return TweenProperty(node, toDegrees, seconds, &Node::Rotation, &Node::SetRotation);
}

Tween TweenRotateShortest(Ref<Node> node, float toDegrees, float seconds) {
    // Replaces the present angle by an equal one at most 180 degrees from the target. From 350 to
    // 10, the remainder of -340 is 20, so the tween runs from -10 to 10 instead of back through
    // 340 degrees, and still ends on the number asked for.
    const auto nearestStart = [=](Node& target) {
        return toDegrees - std::remainder(toDegrees - target.Rotation(), 360.0f);
    };
    return TweenProperty(node, toDegrees, seconds, nearestStart, &Node::SetRotation);
}

Tween TweenJump(Ref<Node> node, Vec2 to, float height, int jumps, float seconds) {
    const auto begin = [=]() -> TweenStep {
        const Vec2 from = node->Position();
        return [=](float progress) {
            // The share of the present arc that is done. A count of 0 or less still makes one arc.
            const float inArc = glm::fract(progress * std::max(jumps, 1));
            // A parabola that is 0 at both ends of an arc and `height` in its middle. With 2 jumps
            // and a height of 80, a progress of 0.25 gives 0.5 here and a lift of 80.
            const Vec2 lift(0, 4 * height * inArc * (1 - inArc));
            // The end is set outright, so that rounding cannot leave the node just beside it.
            node->SetPosition(progress == 1 ? to : base::LerpUnclamped(from, to, progress) + lift);
        };
    };
    return MakeTween(node, seconds, begin).SetEase(Ease::Linear);
}

Tween TweenPath(Ref<Node> node, std::vector<Vec2> points, float seconds) {
    // Mutable because the start is inserted into the lambda's own copy of the points.
    return MakeTween(node, seconds, [node, points = std::move(points)]() mutable -> TweenStep {
        const Vec2 start = node->Position();
        // The curve has to begin at the node. A node already at the first point is not added
        // again, which would make a piece of no length; with no points at all, the path is the
        // start alone.
        if (points.empty() || !base::Approximately(glm::distance(points.front(), start), 0)) {
            points.insert(points.begin(), start);
        }
        return [node, path = SmoothPath(points)](float progress) { node->SetPosition(path.PointAt(progress)); };
    });
}

Tween PunchPosition(Ref<Node> node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return WobblePair(node, kAnchoredPosition, Wobble::Punch(punch, seconds * vibrato, elasticity), seconds);
}

Tween PunchScale(Ref<Node> node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return WobblePair(node, kScale, Wobble::Punch(punch, seconds * vibrato, elasticity), seconds);
}

Tween PunchRotation(Ref<Node> node, float degrees, float seconds, int vibrato, float elasticity) {
    return WobbleRotation(node, Wobble::Punch({degrees, 0}, seconds * vibrato, elasticity), seconds);
}

Tween ShakePosition(Ref<Node> node, Vec2 strength, float seconds, Shake shake) {
    return WobblePair(node, kAnchoredPosition, RandomShake(strength, seconds, shake), seconds);
}

Tween ShakeScale(Ref<Node> node, Vec2 strength, float seconds, Shake shake) {
    return WobblePair(node, kScale, RandomShake(strength, seconds, shake), seconds);
}

Tween ShakeRotation(Ref<Node> node, float degrees, float seconds, Shake shake) {
    return WobbleRotation(node, RandomShake({degrees, 0}, seconds, shake), seconds);
}

// Both ends are given, so nothing is read as it starts; the owner is there for the tween's
// lifetime and for finding it. At a progress of 1, std::lerp gives exactly `to`.
Tween TweenFloat(Owner owner, float from, float to, float seconds, std::function<void(float)> show) {
    return MakeTween(owner, seconds,
                     [=]() -> TweenStep { return [=](float progress) { show(std::lerp(from, to, progress)); }; });
}

// Worked out in double, since a float cannot hold every int above 16777216. From 0 to 5, halfway
// is 2.5 and shows 2.
Tween TweenInt(Owner owner, int from, int to, float seconds, std::function<void(int)> show) {
    return MakeTween(owner, seconds, [=]() -> TweenStep {
        return
            [=](float progress) { show(base::RoundHalfEven(std::lerp(double(from), double(to), double(progress)))); };
    });
}

Tween TweenTyping(Owner owner, std::string text, float seconds, std::function<void(const std::string&)> show) {
    const std::vector<size_t> stops = TypingStops(text);
    const int count = static_cast<int>(stops.size()) - 1;
    // Counts characters, then looks up the byte length for that count. The clamp is for eases that
    // overshoot, which would otherwise index outside the stops.
    return TweenInt(owner, 0, count, seconds,
                    [=](int typed) { show(text.substr(0, stops[std::clamp(typed, 0, count)])); });
}

}  // namespace engine
