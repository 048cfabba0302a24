/*
 * Spawns pollen clumps from the pool and tweens them to where they can be tapped. HopOut serves
 * both calls that start from a unit and chains two moves, up and then down; DropPollen moves a
 * clump vertically to a lane and then runs the callback. The pool, and for hops the play manager
 * too, must exist before a call.
 */
#include "battle/core/pollen_drops.h"

#include "base/random.h"
#include "battle/core/game_play_manager.h"
#include "battle/core/pollen_collectable_item.h"
#include "battle/core/pool.h"
#include "core/units/enemy_wave_list.h"
#include "engine/tween/tweens.h"

namespace game {
namespace {

constexpr float kPollenScale = 0.5f;
constexpr float kHopSeconds = 0.5f;  // each way
constexpr float kHopHeight = 0.5f;
constexpr float kHopDrop = 0.3f;
constexpr float kHopSpread = 0.25f;
constexpr float kStopTimersSeconds = 1;  // real time
constexpr float kFallSeconds = 2;
constexpr int kLaneCount = 5;

Node* SpawnPollen(Vec2 position) {
    return BrekPool::Instance()->Spawn(PrefabName::PollenPrefab, position, 0, kPollenScale);
}

Node* HopOut(const Node& parent) {
    const auto& level = BrekGamePlayManager::Instance()->EnemyWaveList();
    using enum BrekCoreGamePlay;
    // Checked before spawning, so these two modes get neither the effect nor a clump. Without a
    // level the hop goes ahead.
    if (level && (level->coreGamePlay == CORE_GAMEPLAY_3 || level->coreGamePlay == CORE_GAMEPLAY_4)) return nullptr;
    const Vec2 from = parent.Position();
    BrekPool::Instance()->Spawn(PrefabName::CollectedPollenVFX, from, 0, kPollenScale);
    const Ref<Node> pollen = SpawnPollen(from);
    if (!pollen) return nullptr;
    // From (3, 2) the clump rises to (3, 2.5) and lands at y 1.7 with x between 2.75 and 3.25.
    const Vec2 landing = from + Vec2(base::Random().Float(-kHopSpread, kHopSpread), -kHopDrop);
    engine::TweenMove(pollen, from + Vec2(0, kHopHeight), kHopSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete(pollen, [=] { engine::TweenMove(pollen, landing, kHopSeconds).SetEase(engine::Ease::Linear); });
    return pollen.Get();
}

}  // namespace

void BrekUtils::InstantiatePollen(Node* parent) {
    HopOut(*parent);
}

void BrekUtils::InstantiateAndAutoCollectPollen(Node* parent) {
    // The 1.1 seconds that AutoCollect waits are a little longer than the hop's two legs of 0.5
    // each.
    if (Node* pollen = HopOut(*parent)) pollen->Get<PollenCollectableItem>()->AutoCollect();
}

Node* BrekUtils::DropPollen(Vec2 position, bool isFlashingAndAutoDestroy, bool randomY, Action callback) {
    Node* pollen = SpawnPollen(position);
    if (!pollen) return nullptr;
    if (!isFlashingAndAutoDestroy) {
        auto* item = pollen->Get<PollenCollectableItem>();
        // Spawning has started the flashing and vanishing timers. Stopping them after 1 second is
        // well before the first is due at 10, so the clump stays until taken.
        item->After(kStopTimersSeconds, [item] { item->StopAllTweens(); });
    }
    // Without randomY this is lane 2, as 5 / 2 rounds down: the middle of lanes 0 to 4.
    const int lane = randomY ? base::Random().Int(0, kLaneCount) : kLaneCount / 2;
    engine::TweenMoveY(pollen, static_cast<float>(lane), kFallSeconds).OnComplete(pollen, [callback] {
        if (callback) callback();
    });
    return pollen;
}

}  // namespace game
