/*
 * Runs a single routine that reveals a tower slot, then an alchemist slot, and finally calls back.
 * A reveal grows the slot, plays its opening clip and suspends until the continue button is
 * tapped, so the second waits for the first. The component's own active flag doubles as the mark
 * of a running show.
 */
#include "battle/prep_results/results/slot_unlock_show.h"

#include "base/log.h"
#include "battle/prep_results/results/result_panel.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"

namespace game {
namespace {

constexpr float kGrowSeconds = 1.5f;
constexpr float kGrownScale = 0.7f;
constexpr float kLockFadeSeconds = 2;

}  // namespace

REGISTER_COMPONENT(SlotUnlockShow);

void SlotUnlockShow::Play(LevelSlotReward reward, Action onFinished) {
    // A call turned away here also drops its onFinished.
    if (GetNode()->IsActiveSelf()) return;
    GetNode()->SetActive(true);
    engine::Spawn(this, PlayAll(reward, std::move(onFinished)));
}

engine::Routine SlotUnlockShow::PlayAll(LevelSlotReward reward, Action onFinished) {
    if (reward.towerSlotAmount > 0) {
        base::Log("Have slot tower to show slot: {}", reward.towerSlotAmount);
        co_await Reveal(_tower, _imgTowerLocked);
    }
    if (reward.alchemySlotAmount > 0) {
        base::Log("Have slot alchemy to show slot: {}", reward.alchemySlotAmount);
        co_await Reveal(_alchemist, nullptr);
    }
    // Switched off before the callback, so that a Play made from onFinished passes the guard.
    GetNode()->SetActive(false);
    onFinished();
}

engine::Routine SlotUnlockShow::Reveal(Slot slot, Ref<engine::Image> lock) {
    CelebrateReward();
    slot.node->SetActive(true);
    co_await engine::TweenScale(slot.node, kGrownScale, kGrowSeconds).OnRealTime().Ended();
    slot.animation->Play("Open");
    // The alchemist passes no lock. The fade is not awaited, so a tap may end the reveal before
    // its two seconds are up.
    if (lock) {
        engine::TweenFill(lock, 0, kLockFadeSeconds).OnRealTime().OnComplete(lock, [lock] {
            lock->GetNode()->SetActive(false);
        });
    }

    const engine::Future<bool> tapped;
    _buttonContinueUnlockSlot->GetNode()->SetActive(true);
    _buttonContinueUnlockSlot->onClick.Subscribe(this, [tapped] { tapped.Set(true); });
    co_await tapped;
    _buttonContinueUnlockSlot->GetNode()->SetActive(false);
    slot.node->SetActive(false);
}

}  // namespace game
