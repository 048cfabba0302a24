/*
 * Flies copies of an icon to a target and counts a label up or down. `BurstRewardIcons` schedules
 * the copies, and each steers itself in `LateUpdate` until it is within reach, raises its event
 * and is destroyed. A counter shared by the event handlers finds the last arrival. `CountNumber`
 * stands apart and runs on a tween.
 */
#include "minigames/hub/framework/reward_flight.h"

#include <cmath>
#include <memory>

#include "base/random.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "engine/time/clock.h"
#include "engine/tween/tween.h"

namespace game::minigame {

REGISTER_COMPONENT(FlyingRewardIcon);

namespace {

// Both the number launched and the number of arrivals waited for. At 0.05 s apart the last sets
// off after 0.45 s.
constexpr int kIcons = 10;
constexpr float kIconInterval = 0.05f;

// The engine's rotation of one direction towards another, with the length blended alike.
Vec2 Slerp(Vec2 from, Vec2 to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float fromLength = glm::length(from), toLength = glm::length(to);
    // A vector of almost no length has no direction to turn from or to, so the two are blended in
    // a straight line.
    if (fromLength < 1e-5f || toLength < 1e-5f) return from + (to - from) * t;
    const float a = std::atan2(from.y, from.x);
    // The loops below bring `b` within half a turn of `a`, so the icon turns the short way: from
    // 170° to -170°, `b` becomes 190° and the turn is 20°, not 340°.
    float b = std::atan2(to.y, to.x);
    while (b - a > base::kPi) b -= 2 * base::kPi;
    while (b - a < -base::kPi) b += 2 * base::kPi;
    const float angle = a + (b - a) * t;
    const float length = fromLength + (toLength - fromLength) * t;
    return {std::cos(angle) * length, std::sin(angle) * length};
}

}  // namespace

void FlyingRewardIcon::Launch(Vec2 direction, Vec2 target, float speed, float unitLength) {
    startDir = direction;
    targetPos = target;
    // A speed of 15 with a unit of 100 is 1500 pixels a second. A `direction` shorter than 1 makes
    // the start slower in proportion.
    moveSpeed = speed * unitLength;
    unit = unitLength;
    countUpdateVel = 0;
    currentVel = startDir * moveSpeed;
}

void FlyingRewardIcon::LateUpdate() {
    Node* node = GetNode();
    node->SetPosition(node->Position() + currentVel * engine::DeltaTime());
    countUpdateVel += engine::DeltaTime();
    const Vec2 toTarget = targetPos - node->Position();
    const float distance = glm::length(toTarget);
    const Vec2 heading = distance > 1e-5f ? toTarget / distance : Vec2(0, 0);
    // The share of the turn equals the seconds flown and is clamped at 1, so from then on the icon
    // heads straight for the target at full speed.
    currentVel = Slerp(startDir * moveSpeed, heading * moveSpeed, countUpdateVel * kSlerpModifier);
    // Squares are compared to spare a root: 0.25 is a reach of half a unit, or 50 pixels at a unit
    // of 100.
    if (glm::dot(toTarget, toTarget) < kReachDistanceSquared * unit * unit) {
        // Raised before the destruction because `OnDisable` clears the subscribers.
        OnDespawn.Raise();
        node->Destroy();
    }
}

void BurstRewardIcons(Node& icon, Node& parent, Vec2 target, float speed, Action onAllArrived, float unit) {
    auto arrived = std::make_shared<int>(0);
    // Read once, so all copies leave from the same point even if the icon moves meanwhile.
    const Vec2 from = icon.Position();
    const Ref<Node> source = &icon;
    const Ref<Node> under = &parent;
    for (int i = 0; i < kIcons; ++i) {
        engine::DelayedCall(under, kIconInterval * static_cast<float>(i), [=] {
            // If the icon or parent is gone by now this copy is left out, and then the count never
            // reaches ten and `onAllArrived` does not run.
            if (!source || !under) return;
            Node* copy = engine::Clone(*source, under.Get());
            copy->SetPosition(from);
            copy->SetRotation(0);
            copy->SetActive(true);
            // Off in any upward direction.
            Vec2 direction;
            // Points outside the unit circle are drawn again, so the corners of the square do not
            // favour diagonals. (0.9, 0.9) is rejected at 1.62; (0.3, -0.6) passes and is flipped
            // to (0.3, 0.6).
            do {
                direction = {base::CosmeticRandom().Float(-1, 1), base::CosmeticRandom().Float(-1, 1)};
            } while (glm::dot(direction, direction) > 1);
            auto* flight = copy->Add<FlyingRewardIcon>();
            flight->Launch({direction.x, std::abs(direction.y)}, target, speed, unit);
            flight->OnDespawn.Subscribe(Owner::WholeRun(), [arrived, onAllArrived] {
                if (++*arrived == kIcons && onAllArrived) onAllArrived();
            });
        });
    }
}

void CountNumber(engine::Label& label, int from, int to, float seconds, Action onDone) {
    const Ref<engine::Label> shown = &label;
    label.SetPlainText(std::to_string(from));
    engine::MakeTween(shown, seconds,
                      [shown, from, to] {
                          return [shown, from, to](float t) {
                              // Only the part travelled is rounded: from 10 to 20 at t = 0.26 it
                              // is 2.6, so 13 is shown. A `to` below `from` counts down.
                              const int value = from + static_cast<int>(std::lround(static_cast<float>(to - from) * t));
                              if (shown) shown->SetPlainText(std::to_string(value));
                          };
                      })
        .SetEase(engine::Ease::Linear)
        .OnRealTime()
        .OnComplete(shown, [onDone = std::move(onDone)] {
            if (onDone) onDone();
        });
}

}  // namespace game::minigame
