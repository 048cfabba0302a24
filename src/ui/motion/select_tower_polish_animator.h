// The small motions that give picking things its feel: an icon flies into its slot, the slot pops, empty slots breathe
// and cards give under the finger. Each widget owns a Part for everything of its own that moves.
#pragma once

#include <optional>

#include "engine/assets/picture.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
}

namespace game::BrekSelectTowerPolishAnimator {

inline constexpr float FlyDuration = 0.38f;  // seconds
inline constexpr float SlotPopScale = 1.16f;
inline constexpr float EmptySlotPulseScale = 1.055f;
inline constexpr float FlyIconSizeMultiplier = 2.5f;
inline constexpr float MinFlyIconSize = 115;
inline constexpr float MaxFlyIconSize = 330;

struct Part {
    engine::Sequence sequence;
    std::optional<Vec2> baseScale;  // read once, so that motions never add up
    Ref<engine::Image> flashImage;  // a slot's; made on first use
};

// ---- Flights. With nothing to show they arrive at once; one whose icon is destroyed never does. ----
void PlayFlyToSlot(Node* canvas, const Node* source, const Node* target, engine::Picture sprite, Action onArrive);
// Hops out of a point of the screen and bounces before it flies. On real time.
void PlayDropThenFlyToSlot(Node* canvas, Vec2 sourceScreenPosition, const Node* target, engine::Picture sprite,
                           Vec2 dropSize, float lingerSeconds, Action onArrive);
Vec2 GetCloneSize(const Node& source, const Node& target);

// ---- Scale ----
struct ScaleStep {
    float multiplier;  // of the base scale
    float seconds;
    engine::Ease ease;
};
// Replaces what the part was doing, and starts from its base scale.
engine::Sequence PlayScaleSteps(Node& target, std::initializer_list<ScaleStep> steps, Part& part);
void PlayCardScale(Node& target, ScaleStep step, Part& part);  // from where it is
void StopScale(Node& target, Part& part);                      // back to the base scale, without any flash

// ---- Slots ----
void PlaySlotReceiveFeedback(Node& target, engine::Picture flashSprite, bool preserveFlashAspect, Part& part);
void PlaySlotRemoveFeedback(Node& target, Part& part);
void PlayAlreadySelectedFeedback(Node& target, Part& part);
void StartEmptySlotPulse(Node& target, Part& part);  // one that runs is left alone

}  // namespace game::BrekSelectTowerPolishAnimator
