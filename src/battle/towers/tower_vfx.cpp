/*
 * Spawns pooled effects and plays sounds for towers, doing nothing when the pool or the audio
 * manager is absent; effects chosen by id also obey the graphics setting for cosmetics, which
 * effects spawned by name do not ask about.
 */
#include "battle/towers/tower_vfx.h"

#include "battle/core/pool.h"
#include "core/audio/audio_manager.h"
#include "core/units/tower.h"
#include "engine/time/timer.h"
#include "ui/graphics/graphics_manager.h"

namespace game {

bool AllowsCosmeticVfx() {
    return BrekGraphicsManager::AllowsCosmeticVfx();
}

Node* SpawnEffect(std::string_view name, Vec2 position, float scale) {
    BrekPool* pool = BrekPool::Instance();
    return pool && !name.empty() ? pool->Spawn(name, position, 0, scale) : nullptr;
}

Node* SpawnEffectById(int id, Vec2 position, float scale, float seconds) {
    BrekPool* pool = BrekPool::Instance();
    if (!pool || id == BrekTower::kNoEffect || !AllowsCosmeticVfx()) return nullptr;
    Node* effect = pool->SpawnVFXWithID(id, position, 0, scale);
    if (!effect) return nullptr;
    // The call is the effect's own, so it outlives the tower; one left from the copy's last use must not hide it now.
    engine::CancelCalls(effect);
    engine::DelayedCall(effect, seconds, [effect] { effect->SetActive(false); });
    return effect;
}

void ReleaseEffect(Ref<Node>& effect) {
    // The reference is cleared even without a pool, so a second release finds nothing to return.
    if (BrekPool* pool = BrekPool::Instance(); pool && effect) pool->Despawn(effect.Get());
    effect = nullptr;
}

void PlaySfxAt(std::string_view sound, const Node* place) {
    if (auto* audio = BrekAudioManager::Instance(); audio && !sound.empty()) audio->PlaySfxAtPoint(sound, place);
}

bool EffectGate::TryPass() {
    if (engine::RealTime() < _opensAt) return false;
    // Set only on a pass, so refused calls do not prolong the wait: with 0.2 seconds, a pass at
    // 10.0 refuses 10.1 and admits 10.25.
    _opensAt = engine::RealTime() + _seconds;
    return true;
}

}  // namespace game
