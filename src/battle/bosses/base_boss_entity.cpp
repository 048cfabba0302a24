/*
 * Takes hits and status effects for a boss and keeps its figure in step with them. Damage restarts
 * the flash and goes to Statistic, whose health IsAlive reads; once that is gone, Update no longer
 * ticks the effects. An effect goes through TakeEffect, where stuns, freezes and dances may be
 * turned away, before it reaches EffectManager.
 */
#include "battle/bosses/base_boss_entity.h"

#include "base/random.h"
#include "battle/bosses/framework/boss_arena.h"
#include "battle/enemies/effects/effect_manager.h"
#include "core/constants.h"
#include "engine/rig/rig.h"
#include "ui/graphics/graphics_manager.h"

namespace game {
namespace {

constexpr int kSortingOrder = 2000;  // in front of everything else in its lane
constexpr float kLaterControlChance = 0.5f;
constexpr float kResistanceTextSeconds = 1;
constexpr int kFlashFrames = 10;  // up, and as many down
constexpr float kFlashStep = 0.15f;
constexpr Vec2 kDieEffectOffset{-2, 0};
constexpr float kDieEffectScale = 3.5f;

bool IsCrowdControl(EffectType type) {
    return type == EffectType::Stun || type == EffectType::Frozen || type == EffectType::Dance;
}

}  // namespace

void BaseBossEntity::Start() {
    Skeleton->sortingOrder = kSortingOrder;
    UpdateLayerByPosition();
    _resistanceText->SetActive(false);
}

void BaseBossEntity::Update() {
    if (IsAlive()) EffectManager->Tick(engine::DeltaTime());
}

void BaseBossEntity::TakeDamage(float damage) {
    // A hit may cut the last flash off partway, so the brightness goes back to 1 first; otherwise
    // quick hits would each start brighter than the one before.
    _flash.Stop();
    Skeleton->brightness = 1;
    if (BrekGraphicsManager::AllowsCosmeticVfx()) _flash = Run(Flash());
    Statistic->UpdateHealth(-damage);
}

engine::Routine BaseBossEntity::Flash() {
    for (int frame = 0; frame < kFlashFrames; ++frame) {
        Skeleton->brightness += kFlashStep;
        co_await engine::NextFrame();
    }
    // Comes down from 1 + 10 * 0.15 = 2.5.
    for (int frame = 0; frame < kFlashFrames; ++frame) {
        co_await engine::NextFrame();
        Skeleton->brightness -= kFlashStep;
    }
    // Ten float steps up and down need not cancel out exactly.
    Skeleton->brightness = 1;
}

// Only power-ups can hold a boss, and only the first is sure to.
void BaseBossEntity::TakeEffect(EffectPtr effect) {
    if (IsCrowdControl(effect->EffectType)) {
        // Dropped ahead of the draw, so a tower's control neither shows the resistance text nor
        // uses up the sure first one.
        if (!effect->TowerCode.empty()) return;
        // A draw of 0.7 is below 1 and lets the first control in; later it is not below 0.5 and is
        // resisted.
        if (base::Random().Value() >= (_notFirstTimeCC ? kLaterControlChance : 1)) return ShowResistance();
        _notFirstTimeCC = true;
    }
    EffectManager->AddEffect(std::move(effect));
}

void BaseBossEntity::ShowResistance() {
    _resistanceText->SetActive(true);
    After(kResistanceTextSeconds, [this] { _resistanceText->SetActive(false); }, engine::Clock::Game);
}

void BaseBossEntity::PlayAnimation(std::string_view animName, bool doLoop, float mixDuration) {
    Skeleton->Play(animName, doLoop, mixDuration);
}

void BaseBossEntity::SetSkin(std::string_view skinName) {
    Skeleton->SetSkin(skinName);
}

void BaseBossEntity::SetAnimationSpeed(float speed) {
    Skeleton->timeScale = speed;
}

void BaseBossEntity::UpdateLayerByPosition() {
    Skeleton->sortingLayer = BrekConstant::SortingLayer::Layer3Row3;
    arena::SortIntoLane(*Skeleton, Position().y);
}

void BaseBossEntity::SpawnDieVFX() const {
    arena::Place(_dieVFX, Position() + kDieEffectOffset)->SetScale(kDieEffectScale);
}

void BaseBossEntity::StepTowards(Vec2 point, float maxStep) {
    GetNode()->SetPosition(base::MoveTowards(Position(), point, maxStep));
}

}  // namespace game
