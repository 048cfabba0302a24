/*
 * Runs one life of a pooled pollen clump, from being switched on to being switched off. Enabling
 * resets the flags and starts the timers. A tap or the auto-collect timer goes through
 * CollectedItem, which collects this clump and then those close by. Collecting stops the timers
 * and sends the clump to the counter icon; its value is added by the callback of that flight, not
 * at the tap.
 */
#include "battle/core/pollen_collectable_item.h"

#include <glm/geometric.hpp>

#include "base/log.h"
#include "battle/core/pollen_counter.h"
#include "battle/core/pool.h"
#include "core/audio/audio_manager.h"
#include "core/tutorials/tutorial_event_bus.h"
#include "engine/physics/queries.h"
#include "engine/scene/register.h"
#include "ui/animation/dynamic_animation.h"

namespace game {
namespace {

using BrekConstant::AnimationState;

constexpr float kFlashAtSeconds = 10;
constexpr float kDisappearAtSeconds = 15;
constexpr float kAutoCollectSeconds = 1.1f;  // game time
constexpr float kSettleSeconds = 1;          // game time
constexpr float kChainRadius = 0.275f;       // cells
constexpr char kCounterIconTag[] = "PollenIcon";

}  // namespace

REGISTER_COMPONENT(PollenCollectableItem);

void PollenCollectableItem::OnEnable() {
    isGetSuckedByMagnet = false;
    isReadyToMagnet = false;
    isCollected = false;
    _settling = After(kSettleSeconds, [this] { isReadyToMagnet = true; }, engine::Clock::Game);
    itemAnimation->SetAnimation(AnimationState::Idle, true);
    // Flashing starts at 10 seconds and lasts 5, since the clump switches itself off at 15. Being
    // inactive is what makes it free for the pool.
    _flashing = After(kFlashAtSeconds, [this] { itemAnimation->SetAnimation(AnimationState::Idle_End, true); });
    _disappearing = After(kDisappearAtSeconds, [this] { GetNode()->SetActive(false); });
}

// Nothing of this life may reach the next: not its timers, and not the fall it was taken from.
void PollenCollectableItem::OnDisable() {
    StopAllTweens();
    _settling.Stop();
    engine::KillTweens(GetNode());
    CollectableItem::OnDisable();
}

void PollenCollectableItem::CollectedItem(bool isClaimFromOther) {
    if (_type != Type::Pollen || !GetNode()->IsActive()) return;
    base::Guarded("PollenCollecableItem/CollectedItem", [&] {
        // Read before Collect starts the flight, so that neighbours are sought where the clump
        // lay.
        const Vec2 position = GetNode()->Position();
        if (!isCollected) Collect();
        // Neighbours are collected with true and do not spread further, so one tap cannot run
        // along a chain of clumps.
        if (!isClaimFromOther) CollectNeighbours(position);
    });
}

void PollenCollectableItem::AutoCollect() {
    // Stopping the old timer first leaves one running however often this is called.
    _autoCollecting.Stop();
    _autoCollecting = After(
        kAutoCollectSeconds,
        [this] {
            if (!isGetSuckedByMagnet) CollectedItem(false);
        },
        engine::Clock::Game);
}

// The settling timer is left alone, so a clump that no longer expires still becomes ready for the
// magnet.
void PollenCollectableItem::StopAllTweens() {
    _flashing.Stop();
    _disappearing.Stop();
    _autoCollecting.Stop();
}

Node* PollenCollectableItem::ResolvePollenFlyTarget() {
    return engine::FindNodeWithTag(kCounterIconTag);
}

void PollenCollectableItem::Collect() {
    // Set first, so that the search for neighbours passes over this clump.
    isCollected = true;
    TutorialEventBus::Publish(TutorialEventType::PollenCollected);
    if (auto* audio = BrekAudioManager::Instance()) audio->PlaySfx(AudioName::CollectedPollen);
    if (auto* pool = BrekPool::Instance()) pool->SpawnVFX(collectVFX, GetNode()->Position());
    StopAllTweens();
    FlyToUiTargetAndThen(ResolvePollenFlyTarget(), [] { CollectedPollen().Add(kValue); });
}

void PollenCollectableItem::CollectNeighbours(Vec2 position) {
    for (engine::Collider* near : engine::OverlapCircle(position, kChainRadius, engine::LayerMask::Of({"Pollen"}))) {
        auto* pollen = near->Get<PollenCollectableItem>();
        if (!pollen || pollen->isCollected || pollen->isGetSuckedByMagnet) continue;
        // The circle also meets colliders that merely reach into it. A clump whose centre is 0.3
        // away is left, as the limit is 0.275.
        if (glm::distance(pollen->GetNode()->Position(), position) <= kChainRadius) pollen->CollectedItem(true);
    }
}

}  // namespace game
