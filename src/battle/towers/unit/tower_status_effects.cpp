/*
 * Applies to one tower what status effects and pests do to it for a time. Bind subscribes to the
 * effect manager, whose events shift the stats when an effect arrives and shift them the opposite
 * way when it expires, with defence, damage and attack interval also noted in a record of loans.
 * Burns, poisons and the drain of a hold run down in Tick instead, and stuns, heal blocks and
 * stripped armour end by delayed calls or routines. Reset stops those before it clears the shared
 * state.
 */
#include "battle/towers/unit/tower_status_effects.h"

#include "battle/enemies/effects/effect_manager.h"
#include "battle/enemies/effects/icon_buff_controller.h"
#include "battle/towers/tower_controller.h"
#include "battle/towers/tower_vfx.h"
#include "battle/towers/unit/tower_combat_ui.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(TowerStatusEffects);

namespace {

constexpr float kHealEffectSeconds = 1.5f;
constexpr float kDisableDrainTailFlushSeconds = 0.15f;

struct Visual {
    EffectType type;
    std::string_view name;
    float rise;  // above the tower
    float scale;
};

constexpr std::array kVisuals{
    Visual{EffectType::Stun, "StunVFX", 0.5f, 0.5f},
    Visual{EffectType::Restricted, "FX_ChainSkill_Debuff_01", 0, 0.25f},
    Visual{EffectType::DOT, "DOTVFX", 0, 0.5f},
    Visual{EffectType::Heal, "HealStream2", 0, 0.5f},
    Visual{EffectType::HealAndImmortal, "ImmortalAura", -0.5f, 0.5f},
    Visual{EffectType::Sleeping, "Sleeping", -0.25f, 0.25f},
};

}  // namespace

void TowerStatusEffects::Affliction::Begin(float newDamage, float seconds) {
    // The time since the last bite is kept, so renewing a burn does not put off its next bite.
    damage = newDamage;
    secondsLeft = seconds;
}

bool TowerStatusEffects::Affliction::Bites(float deltaTime) {
    if (secondsLeft <= 0) return false;
    secondsLeft -= deltaTime;
    sinceBite += deltaTime;
    // A last bite comes with the end even if the second is not full: at ticks of 0.5, a burn of
    // 2.5 seconds bites after 1, 2 and 2.5 seconds, and one of 2 seconds just twice.
    if (sinceBite < 1 && secondsLeft > 0) return false;
    sinceBite = 0;
    return true;
}

void TowerStatusEffects::Bind(BrekTowerController& tower) {
    _tower = &tower;
    EffectManager& effects = *tower.Effects();
    effects.OnEffectReceived.Subscribe(this, &TowerStatusEffects::OnEffectReceived);
    effects.OnEffectRefreshed.Subscribe(this, &TowerStatusEffects::OnEffectRefreshed);
    effects.OnEffectExpired.Subscribe(this, &TowerStatusEffects::OnEffectExpired);
}

void TowerStatusEffects::Reset() {
    // Routines and delayed calls go first, or one from the last use could return armour or end a
    // stun in the next.
    StopRoutines();
    engine::CancelCalls(this);
    _tower->Effects()->ResetEffects();
    ReturnAllVFXToPool();
    _state = {};
}

BrekTower& TowerStatusEffects::Data() const {
    return *_tower->Data();
}

bool TowerStatusEffects::IsLive() const {
    return _tower->IsAlive() && !_tower->IsDeadExactly();
}

// ---- Status effects ----

void TowerStatusEffects::OnEffectReceived(const EffectPtr& effect) {
    if (!IsLive()) return;
    ShiftStats(*effect, 1);
    if (const auto* heal = effect->As<Heal>(); heal && Data().hp < _tower->HpDefault) HealBy(heal->Value, 0.25f);
    OnObjectVFX(effect->EffectType);
}

void TowerStatusEffects::OnEffectRefreshed(const EffectPtr& effect) {
    if (const auto* heal = effect->As<Heal>(); heal && IsLive()) HealBy(heal->Value, 0.5f);
}

void TowerStatusEffects::OnEffectExpired(const EffectPtr& effect) {
    // A dead tower is not passed over here, since a loan made while it lived still has to be taken
    // back.
    if (_tower->Data()) ShiftStats(*effect, -1);
    OffObjectVFX(effect->EffectType);
}

// Percentages are of the base values, which are the kind's as the unit configuration had them at set-up.
void TowerStatusEffects::ShiftStats(const CharacterEffect& effect, float sign) {
    // The same formula runs both ways, so the cached values must not change while an effect is
    // active, or expiry would take back a different amount than was lent.
    BrekTower& data = Data();
    if (effect.As<RemoveAllBuff>()) {
        data.isRemovingAllBuff = sign > 0;
    } else if (effect.As<RemoveAllDebuff>()) {
        data.isRemovingAllDebuff = sign > 0;
    } else if (const auto* defense = effect.As<IncreaseDefense>()) {
        LendDefense(sign * defense->Percent * data.cachedDefense / 100);
    } else if (const auto* flatGain = effect.As<IncreaseFlatDefense>()) {
        LendDefense(sign * flatGain->Value);
    } else if (const auto* flatLoss = effect.As<DecreaseDefenseFlat>()) {
        LendDefense(-sign * flatLoss->Value);
    } else if (const auto* attack = effect.As<IncreaseAttackByPercent>()) {
        const float gain = sign * attack->Percent * data.cachedDamagePoint / 100;
        data.damagePoint += gain;
        _state.borrowed.damage += gain;
    } else if (const auto* haste = effect.As<IncreaseAttackSpeed>()) {
        // With a cached interval of 2 seconds, 25 percent cuts 0.5, leaving 1.5 and a loan of
        // -0.5; expiry puts the 0.5 back.
        const float cut = sign * data.cachedAttackInterval * haste->Percent / 100;
        data.attackInterval -= cut;
        _state.borrowed.attackInterval -= cut;
    } else if (const auto* health = effect.As<IncreaseMaxHP>()) {
        ShiftMaxHealth(sign * data.cachedHP * health->Percent / 100);
    } else if (const auto* reduction = effect.As<ReduceDamageTaken>()) {
        // Reductions add up: 20 and 30 percent make 0.5, so a hit of 40 comes down to 20.
        _state.damageReduction += sign * reduction->Percent / 100;
    }
}

void TowerStatusEffects::LendDefense(float amount) {
    Data().defensePoint += amount;
    _state.borrowed.defense += amount;
}

// Losing borrowed health never kills, and does not raise the dead either.
void TowerStatusEffects::ShiftMaxHealth(float amount) {
    _tower->HpDefault += amount;
    // When 20 borrowed points go, a tower with 15 left is held at 1, and one with 50 drops to 30.
    if (_tower->IsAlive()) Data().hp = std::max(Data().hp + amount, 1.0f);
    _tower->CombatUi().RefreshBars();
}

void TowerStatusEffects::HealBy(float amount, float effectScale) {
    _tower->PlusHpHealtBar(amount);
    SpawnEffectById(Data().vfxPasiveID, GetNode()->Position(), effectScale, kHealEffectSeconds);
}

float TowerStatusEffects::AfterDamageReduction(float damage) const {
    if (!_tower->Effects()->HasActiveEffect(EffectType::ReduceDamageTaken)) return damage;
    // The sum may pass 1, and then the hit does nothing rather than heal.
    return std::max(damage - _state.damageReduction * damage, 0.0f);
}

// ---- What runs down with the logic tick ----

void TowerStatusEffects::Tick(float deltaTime) {
    TickAfflictions(deltaTime);
    TickDrain(deltaTime);
}

void TowerStatusEffects::TickAfflictions(float deltaTime) {
    if (_state.burn.Bites(deltaTime)) _tower->TakeDamageFromEnemy(_state.burn.damage);

    // The DOT visual follows the poison here, not the burn, and the tick that ends the poison also
    // releases it.
    if (_state.poison.secondsLeft <= 0) return;
    if (_state.poison.Bites(deltaTime)) _tower->TakeDamageFromEnemy(_state.poison.damage);
    if (_state.poison.secondsLeft > 0) {
        OnObjectVFX(EffectType::DOT);
    } else {
        OffObjectVFX(EffectType::DOT);
    }
}

EffectPtr TowerStatusEffects::DrainingEffectNow() const {
    // Restricted is asked first, so when both holds drain, its rate counts and the stun's is not
    // added to it.
    for (const EffectType type : {EffectType::Restricted, EffectType::Stun}) {
        EffectPtr effect = _tower->Effects()->GetActiveEffect(type);
        if (effect && effect->HpDrainPercentPerSecond > 0) return effect;
    }
    return nullptr;
}

void TowerStatusEffects::TickDrain(float deltaTime) {
    std::optional<TowerDisableDrain>& drain = _state.drain;
    int loss = 0;
    if (const EffectPtr source = DrainingEffectNow()) {
        // A new rate always comes with a new application.
        if (!drain || source != _state.drainSource || source->DrainApplicationId != _state.drainApplicationId) {
            drain.emplace(source->HpDrainPercentPerSecond, source->InitialDuration);
            _state.drainSource = source;
            _state.drainApplicationId = source->DrainApplicationId;
        }
        loss = drain->Tick(deltaTime, _tower->HpDefault);
    } else if (drain) {
        // The effect ages just before this tick, so a hold that ran its course still owes its last second.
        const float tail = drain->RemainingSeconds();
        // A hold gone with 0.1 seconds left is charged for them; one lifted with 2 seconds left
        // owes nothing more.
        if (tail <= kDisableDrainTailFlushSeconds) loss = drain->Tick(tail, _tower->HpDefault);
        drain.reset();
        _state.drainSource.reset();
    }
    _tower->ApplyDirectHpLoss(loss);
}

// ---- What pests inflict ----

void TowerStatusEffects::StunFor(float seconds) {
    if (!IsLive()) return;
    OnObjectVFX(EffectType::Stun);
    _state.isStunned = true;
    _tower->CombatUi().ShowHit();
    After(seconds, [this] {
        _state.isStunned = false;
        OffObjectVFX(EffectType::Stun);
    });
}

void TowerStatusEffects::BlockHealsFor(float seconds) {
    _state.canHeal = false;
    After(seconds, [this] { _state.canHeal = true; });
}

void TowerStatusEffects::ReduceArmor(float amount, float seconds) {
    _tower->BuffIcons()->AddRefreshBuffIcon(EffectType::DecreaseDefense, seconds, false, true);
    // Capped so that no more is stripped than the tower has: 30 from a defence of 20 takes 20, and
    // the same 20 comes back.
    Run(StripArmor(std::min(amount, Data().defensePoint), seconds));
}

engine::Routine TowerStatusEffects::StripArmor(float amount, float seconds) {
    // Each call has its own routine and amount, so overlapping strips are given back separately.
    LendDefense(-amount);
    co_await engine::GameSeconds(seconds);
    LendDefense(amount);
}

// ---- Visuals ----

void TowerStatusEffects::OnObjectVFX(EffectType type) {
    const auto visual = std::ranges::find(kVisuals, type, &Visual::type);
    // Looking the type up makes an empty slot, and a spawn that gave null leaves it empty, so the
    // next call tries again.
    if (visual == kVisuals.end() || !IsLive() || _visuals[type]) return;
    _visuals[type] = SpawnEffect(visual->name, GetNode()->Position() + Vec2(0, visual->rise), visual->scale);
}

void TowerStatusEffects::OffObjectVFX(EffectType type) {
    if (const auto held = _visuals.find(type); held != _visuals.end()) ReleaseEffect(held->second);
}

void TowerStatusEffects::ReturnAllVFXToPool() {
    for (auto& [type, visual] : _visuals) ReleaseEffect(visual);
    ReleaseEffect(leafMimicCooldown);
    ReleaseEffect(UltimateMantis);
    ReleaseEffect(UltimatePupa);
}

}  // namespace game
