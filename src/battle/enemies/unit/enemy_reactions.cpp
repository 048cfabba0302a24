/*
 * Translates the effect manager's three events into changes of the pest's numbers, its walk and
 * its visual effects. OnReceived applies an effect and OnExpired takes the same amount back, with
 * ChangeStats serving both through a sign. Holds such as stuns go through Hold and Release to
 * EnemyWalk. SetBaseValues has to run before effects arrive, because the percentages are taken
 * from the values it stores.
 */
#include "battle/enemies/unit/enemy_reactions.h"

#include "battle/enemies/battlefield.h"
#include "battle/enemies/effects/effect_manager.h"
#include "battle/enemies/unit/enemy_look.h"
#include "battle/enemies/unit/enemy_walk.h"
#include "battle/power_ups/chain/linking_chain_component.h"
#include "battle/towers/unit/unit_dot_controller.h"
#include "engine/scene/register.h"

namespace game {
namespace {

constexpr float kDotVfxScale = 3;
constexpr float kStunVfxScale = 2;
constexpr Vec2 kStunVfxOffset{0, 0.5f};
constexpr float kShareVfxScale = 0.15f;

}  // namespace

REGISTER_COMPONENT(EnemyReactions);

void EnemyReactions::OnCreate() {
    EffectManager& effects = *Unit().Effects();
    effects.OnEffectReceived.Subscribe(this, &EnemyReactions::OnReceived);
    effects.OnEffectRefreshed.Subscribe(this, &EnemyReactions::OnRefreshed);
    effects.OnEffectExpired.Subscribe(this, &EnemyReactions::OnExpired);
}

void EnemyReactions::SetBaseValues(const BrekEnemy& data) {
    _baseAttackInterval = data.attackInterval;
    _baseDamage = data.damagePoint;
}

// Needed beside Reset, because OnExpired returns early during a reset and so does not release
// these.
void EnemyReactions::ReturnVfx() {
    ReleaseEffect(_dotVfx);
    ReleaseEffect(_stunVfx);
    ReleaseEffect(_shareVfx);
}

void EnemyReactions::Reset() {
    // The life is over: an expiry must not heal the body or set it walking.
    _isResetting = true;
    Unit().Effects()->ResetEffects();
    _isResetting = false;
    // OnExpired has skipped this too while the effects were being reset.
    _dotController->StopDOT();
}

void EnemyReactions::OnReceived(const EffectPtr& effect) {
    if (!Unit().Data() || Unit().IsDead() || !GetNode()->IsActive()) return;
    // A heal matches no branch here or below: it acts on refresh and on expiry, not on arrival.
    ChangeStats(*effect, true);
    if (EffectManager::IsCCEffect(*effect)) {
        Hold(*effect);
    } else if (const auto* dot = effect->As<DamageOverTime>()) {
        if (!_dotVfx) _dotVfx = AttachEffect("DOTVFX", *GetNode(), {}, kDotVfxScale);
        _dotController->TriggerDOT(*dot);
    } else if (const auto* slow = effect->As<DecreaseMovementSpeed>()) {
        Unit().Walk().ApplySlow(*slow);
    } else if (const auto* share = effect->As<ShareDamage>()) {
        if (!_shareVfx) _shareVfx = AttachEffect("ShareDamageVFX", *GetNode(), {}, kShareVfxScale);
        LinkingChainComponent::Begin(*GetNode(), *share);
    }
}

// The numbers are not changed again, since the first arrival still counts and expiry takes it back
// just once. A slow is written anew, which does not add up.
void EnemyReactions::OnRefreshed(const EffectPtr& effect) {
    if (const auto* slow = effect->As<DecreaseMovementSpeed>()) Unit().Walk().ApplySlow(*slow);
    if (const auto* heal = effect->As<Heal>()) HealIfHurt(*heal);
}

void EnemyReactions::OnExpired(const EffectPtr& effect) {
    if (_isResetting || !Unit().Data()) return;
    ChangeStats(*effect, false);
    if (EffectManager::IsCCEffect(*effect)) {
        Release(effect->EffectType);
    } else if (effect->As<DamageOverTime>()) {
        ReleaseEffect(_dotVfx);
        _dotController->StopDOT();
    } else if (effect->As<DecreaseMovementSpeed>()) {
        Unit().Walk().SetSpeed(1);
    } else if (const auto* heal = effect->As<Heal>()) {
        HealIfHurt(*heal);
    } else if (const auto* share = effect->As<ShareDamage>()) {
        ReleaseEffect(_shareVfx);
        LinkingChainComponent::End(*GetNode(), *share);
    }
}

void EnemyReactions::ChangeStats(const CharacterEffect& effect, bool applies) {
    BrekEnemy& data = *Unit().Data();
    const float sign = applies ? 1 : -1;
    if (effect.As<RemoveAllBuff>()) {
        data.isRemovingAllBuff = applies;
    } else if (effect.As<RemoveAllDebuff>()) {
        data.isRemovingAllDebuff = applies;
    } else if (const auto* slower = effect.As<DecreaseAttackSpeed>()) {
        // With a base of 2 seconds, two effects of 25 percent give 2.5 and then 3, and each expiry
        // takes 0.5 off again.
        data.attackInterval += sign * _baseAttackInterval * slower->Percent / 100;
    } else if (const auto* weaker = effect.As<DecreaseDamageDealt>()) {
        data.damagePoint -= sign * _baseDamage * weaker->Percent / 100;
    } else if (const auto* softer = effect.As<DecreaseDefenseFlat>()) {
        // Truncating after the sign is applied keeps both directions equal: 2.7 takes off 2 and
        // later gives back 2, where rounding down would give back 3.
        data.defensePoint -= base::TruncateToInt(sign * softer->Value);
    }
}

void EnemyReactions::Hold(const CharacterEffect& effect) {
    // A pest in the air cannot be held, so its jump always runs to the landing.
    if (Unit().Walk().IsJumping()) return;
    if (effect.As<Stun>() && !_stunVfx) _stunVfx = AttachEffect("StunVFX", *GetNode(), kStunVfxOffset, kStunVfxScale);
    // Each kind of hold uses this one state, so IsStunned is also true for a pest that is frozen
    // or dancing.
    Unit().Walk().Stun();
}

// Only the two other kinds of hold keep it still: the first of two stuns to expire lets it go.
void EnemyReactions::Release(EffectType ended) {
    // The stun's own sign goes even when a freeze still keeps the pest in place.
    if (ended == EffectType::Stun) ReleaseEffect(_stunVfx);
    for (const EffectType other : {EffectType::Stun, EffectType::Frozen, EffectType::Dance}) {
        if (other != ended && Unit().Effects()->HasActiveEffect(other)) return;
    }
    Unit().Walk().Recover();
}

void EnemyReactions::HealIfHurt(const Heal& heal) {
    // A pest at full health ignores the heal.
    if (Unit().Data() && Unit().Data()->hp < Unit().HpDefault) Unit().PlusHpHealtBar(heal.Value);
}

}  // namespace game
