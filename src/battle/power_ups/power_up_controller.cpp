/*
 * Carries a drop from the lifted finger to the units under it. SetPowerUpData copies the data in,
 * and UsePowerUpItem() then applies the bought skills, lets the kind scan and act, and frees the
 * top bar. The steps of a drop share two things: the colliders that Scan stored and the answer
 * that TakeUse remembered. Hit effects come from the pool and go back by a timer that does not
 * need this object alive.
 */
#include "battle/power_ups/power_up_controller.h"

#include <fmt/format.h>

#include "base/log.h"
#include "battle/core/game_play_manager.h"
#include "battle/core/pool.h"
#include "battle/hud/game_play_top_view.h"
#include "battle/hud/power_ups/top_ui_power_up_item.h"
#include "battle/power_ups/skills/power_up_skill_tree.h"
#include "battle/towers/tower_vfx.h"
#include "core/audio/audio_manager.h"
#include "core/audio/haptic_feedback_controller.h"
#include "core/text/localization_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

GamePlayTopView* TopBar() {
    BrekGamePlayManager* battle = BrekGamePlayManager::Instance();
    return battle ? battle->GamePlayTopUI() : nullptr;
}

// For these types ScanAndUseItem passes on only the nearest hit instead of all of them.
bool TakesOneTarget(BrekPowerUp::Type type) {
    using enum BrekPowerUp::Type;
    return type == Ultimate || type == Heal || type == LinkingChain;
}

// A pooled effect may still hold particles and a half-played clip from its last showing, so both
// start afresh. Particle systems without playOnEnable are only cleared.
void RestartHitEffectPlayback(const Node& hitEffect) {
    for (engine::ParticleSystem* particles : hitEffect.GetAllInChildren<engine::ParticleSystem>(true)) {
        particles->Clear();
        if (particles->playOnEnable) particles->Play();
    }
    for (engine::Rig* rig : hitEffect.GetAllInChildren<engine::Rig>(true)) {
        if (const engine::TrackEntry* playing = rig->Current()) rig->Play(*playing->clip, playing->loop, 0);
    }
}

// Made from the node's id, so that a node reused by the pool finds its own earlier timer.
std::string GetHitEffectAutoDespawnTweenId(const Node& hitEffect) {
    return fmt::format("brek_power_up_hit_effect_{}", hitEffect.Id());
}

}  // namespace

void BrekPowerUpController::SetPowerUpData(const BrekPowerUp& data) {
    _dataForReference = data;
    GetNode()->SetScale(1);
    _sprRenderer->picture = data.avatar;
    SetTargetSprite(data.GetCurrentDamageSize());
}

// Picks the first name that contains the size as text: 1.5 looks for "1.5". The order of the list
// matters, because "1" is also found in "1.5". Without a match the sprite stays as it is.
void BrekPowerUpController::SetTargetSprite(float size) {
    const std::string text = fmt::format("{}", size);
    const auto sprite =
        std::ranges::find_if(_spritesTarget, [&](const std::string& name) { return name.find(text) != name.npos; });
    if (sprite != _spritesTarget.end()) _targetSprite->picture = *sprite;
}

Node* BrekPowerUpController::HitEffect() const {
    return _hitEffect.Get();
}

void BrekPowerUpController::Start() {
    GetNode()->SetName(_dataForReference.powerUpName);
    if (BrekGamePlayManager* battle = BrekGamePlayManager::Instance()) battle->TurnOnAllMapHighLight();
}

void BrekPowerUpController::OnDestroy() {
    if (BrekGamePlayManager* battle = BrekGamePlayManager::Instance()) battle->TurnOffAllMapHighLight();
    OnUsage.Clear();
}

void BrekPowerUpController::UsePowerUpItem() {
    GamePlayTopView* topBar = TopBar();
    if (!topBar) return;
    // Forgets the last answer, so that TakeUse asks the stock anew for this drop.
    _useTaken.reset();
    base::Guarded("BrekPowerUpController/UsePowerUpItem", [this] {
        // A quick tap lets go before the object has started.
        if (auto* skills = Get<BrekPowerUpSkillTree>()) skills->ApplySkillTree();
        ScanAndUseItem();
    });
    // Outside the guarded part, so that the bar is freed even when the skills or the kind fail.
    topBar->Hold().Settle(HeldItem::PowerUp);
}

void BrekPowerUpController::ScanAndUseItem() {
    OverlapCollisions();
    // Comes before any use is taken, so a drop off the grid costs nothing.
    if (!IsOnGrid()) return;
    if (_hitColliders.empty()) return UsePowerUpItem(nullptr);

    if (TakesOneTarget(_dataForReference.type)) {
        UsePowerUpItem(NearestHit());
    } else {
        for (engine::Collider* other : _hitColliders) UsePowerUpItem(other);
    }
    // After a refused use, the listeners, such as the skills' defence burst, hear nothing.
    if (_useTaken.value_or(true)) OnUsage.Raise();
}

void BrekPowerUpController::Scan(float reach) {
    // The size is a width: with kAreaReach a size of 3 scans a radius of 1.5.
    const float radius = _dataForReference.GetCurrentDamageSize() * reach;
    _hitColliders = engine::OverlapCircle(GetNode()->Position(), radius, _targetMask);
}

engine::Collider* BrekPowerUpController::NearestHit() const {
    const auto nearest = std::ranges::min_element(_hitColliders, {}, [this](const engine::Collider* other) {
        return glm::distance(other->GetNode()->Position(), GetNode()->Position());
    });
    return nearest == _hitColliders.end() ? nullptr : *nearest;
}

bool BrekPowerUpController::IsOnGrid() const {
    return BrekGamePlayManager::Instance()->IsOnPowerUpGrid(GetNode()->Position());
}

// The timer belongs to the effect, which outlives this object.
void BrekPowerUpController::DoPowerUpEffect(const Node* target) {
    BrekPool* pool = BrekPool::Instance();
    if (!target || !pool || _dataForReference.hitEffect.empty()) return;
    Node* effect = pool->SpawnWithPrefabRotation(_dataForReference.hitEffect, target->Position());
    _hitEffect = effect;
    if (!effect) return;
    RestartHitEffectPlayback(*effect);

    const std::string id = GetHitEffectAutoDespawnTweenId(*effect);
    // Without this, a timer left from the node's last showing would send it back to the pool too
    // early.
    engine::KillTweens(std::string_view(id));
    engine::Sequence(effect)
        .AppendInterval(GetHitEffectLifetime(*effect))
        .AppendCallback([self = Ref(this), effect] {
            if (BrekPool* pool = BrekPool::Instance()) pool->Despawn(effect);
            // The controller may be gone by now, or may show a newer effect; only a reference to
            // this very effect is cleared.
            if (self && self->HitEffect() == effect) self->_hitEffect = nullptr;
        })
        .SetClock(HitEffectClock())
        .SetId(id);
}

void BrekPowerUpController::DoPowerUpVibrationEffect(const Node* target) {
    if (auto* haptics = HapticFeedbackController::Instance()) haptics->PlayStrongVibration();
    DoPowerUpEffect(target);
}

void BrekPowerUpController::PlaySound() const {
    PlaySfxAt(_dataForReference.sfx, GetNode());
}

bool BrekPowerUpController::TakeUse() {
    if (!_useTaken) {
        GamePlayTopView* topBar = TopBar();
        // Asked once a drop, since each call would start the recharge again. Without a top bar
        // there is no stock to ask, and the use is granted.
        _useTaken = !topBar || topBar->StartCoolDownForCurrentPowerUp();
    }
    return *_useTaken;
}

// Needs the top bar, which UsePowerUpItem() has checked before the kind runs. With no button
// selected, the message goes to the place of this type of power-up.
void BrekPowerUpController::ShowRefusal(std::string_view key) const {
    const TopUIPowerUpItem* button = TopBar()->GetSelectedPowerUpItem();
    const Vec2 place = button ? button->GetNode()->Position() : TopBar()->GetPowerUpPosition(_dataForReference.type);
    BrekAudioManager::Instance()->PlaySfx("ui_denied");
    BrekPopupManager::Instance()->ShowMessageText(LocalizationManager::Instance()->GetTranslationText(key), place);
}

}  // namespace game
