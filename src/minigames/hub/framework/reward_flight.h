// The result screens' reward: icons that burst out of the reward and curve into the balance they add to, and the
// numbers that count up. Cyclopuff's and Hoopgrub's icons fly at 10 units a second, Stingfall's at 15.
#pragma once

#include <functional>

#include "engine/text/label.h"

namespace game::minigame {

// One icon in flight: it sets off along `startDir` and turns towards the target over its first second.
class FlyingRewardIcon final : public engine::Component {
public:
    static constexpr float kReachDistanceSquared = 0.25f;
    static constexpr float kSlerpModifier = 1;

    Vec2 startDir{};
    Vec2 targetPos{};
    float moveSpeed = 10;
    float unit = 1;     // one unit of speed and reach in the icon's world: on a canvas, 100 pixels
    Event<> OnDespawn;  // on arrival, just before the icon goes

    void Launch(Vec2 direction, Vec2 target, float speed, float unitLength = 1);

    void LateUpdate() override;
    void OnDisable() override { OnDespawn.Clear(); }

private:
    Vec2 currentVel{};
    float countUpdateVel = 0;
};

// Ten copies of `icon`, 0.05 s apart, from where it stands to `target` (a world position); `onAllArrived` once the
// last has landed. `unit` is the length of a unit of `speed` where the icons fly (100 on a canvas of pixels).
void BurstRewardIcons(Node& icon, Node& parent, Vec2 target, float speed, Action onAllArrived = {}, float unit = 1);

// A label counts from one whole number to another on real time, linearly; then `onDone`.
void CountNumber(engine::Label& label, int from, int to, float seconds, Action onDone = {});

}  // namespace game::minigame
