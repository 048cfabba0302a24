// Status effects: small records that a unit carries for a while. A record does nothing by itself; the unit that
// carries it reacts to its arrival, refresh and expiry.
//
//     target.TakeEffect(MakeEffect<DecreaseMovementSpeed>(3.0f, 30.0f, towerCode));
//     if (const auto* slow = effect->As<DecreaseMovementSpeed>()) ...
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "battle/enemies/logic/effect_type.h"

namespace game {

// The source of an ultimate's effects, which the refusals and the buff strip spare.
inline constexpr std::string_view kUltimateSource = "ULTIMATE";

class CharacterEffect {
public:
    game::EffectType EffectType;
    game::BuffType BuffType;
    float Duration;         // game seconds still to run
    std::string TowerCode;  // the source, empty for none; with the type, it is the entry's identity
    float HpDrainPercentPerSecond = 0;
    float InitialDuration;       // as given at the last application
    int DrainApplicationId = 0;  // rises with every positive drain rate, to tell a fresh application from an old one

    virtual ~CharacterEffect() = default;

    void TakeEffect(float deltaTime);  // ages it
    bool IsValid() const { return Duration > 0; }
    void UpdateDuration(float newValue) { Duration = InitialDuration = newValue; }
    void UpdateHpDrainPercentPerSecond(float newValue);

    // Null for a record of another class.
    template <class T>
    T* As() {
        return dynamic_cast<T*>(this);
    }
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }

protected:
    CharacterEffect(game::EffectType type, game::BuffType polarity, float duration, std::string_view towerCode,
                    float hpDrainPercentPerSecond = 0);
};

using EffectPtr = std::shared_ptr<CharacterEffect>;

template <class T, class... Args>
std::shared_ptr<T> MakeEffect(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

// ---- Effects that only last ----
template <EffectType Type, BuffType Polarity>
struct PlainEffect final : CharacterEffect {
    explicit PlainEffect(float duration, std::string_view towerCode = {})
        : CharacterEffect(Type, Polarity, duration, towerCode) {}
};

using Frozen = PlainEffect<EffectType::Frozen, BuffType::Debuff>;
using Dance = PlainEffect<EffectType::Dance, BuffType::Debuff>;
using NoHeal = PlainEffect<EffectType::NoHeal, BuffType::Debuff>;
using Revive = PlainEffect<EffectType::Revive, BuffType::None>;
using AntiRevive = PlainEffect<EffectType::AntiRevive, BuffType::Debuff>;
using RemoveAllBuff = PlainEffect<EffectType::RemoveAllBuff, BuffType::Debuff>;
using RemoveAllDebuff = PlainEffect<EffectType::RemoveAllDebuff, BuffType::Buff>;
using HealAndImmortal = PlainEffect<EffectType::HealAndImmortal, BuffType::None>;

// ---- Effects that hold a tower, and may drain it meanwhile ----
template <EffectType Type, BuffType Polarity>
struct DrainingEffect final : CharacterEffect {
    explicit DrainingEffect(float duration, std::string_view towerCode = {})
        : CharacterEffect(Type, Polarity, duration, towerCode) {}
    DrainingEffect(float duration, float hpDrainPercentPerSecond, std::string_view towerCode = {})
        : CharacterEffect(Type, Polarity, duration, towerCode, hpDrainPercentPerSecond) {}
};

using Stun = DrainingEffect<EffectType::Stun, BuffType::Debuff>;
using Restricted = DrainingEffect<EffectType::Restricted, BuffType::Debuff>;

// ---- Effects with a percentage. Its unit is up to the reaction that reads it. ----
template <EffectType Type, BuffType Polarity>
struct PercentEffect final : CharacterEffect {
    PercentEffect(float duration, float percent, std::string_view towerCode = {})
        : CharacterEffect(Type, Polarity, duration, towerCode), Percent(percent) {}

    float Percent;
};

using IncreaseDefense = PercentEffect<EffectType::IncreaseDefense, BuffType::Buff>;
using IncreaseAttackByPercent = PercentEffect<EffectType::IncreaseDamage, BuffType::Buff>;
using DecreaseDefense = PercentEffect<EffectType::DecreaseDefense, BuffType::Debuff>;
using DecreaseDamageDealt = PercentEffect<EffectType::DecreaseDamage, BuffType::Debuff>;
using DecreaseMovementSpeed = PercentEffect<EffectType::DecreaseSpeed, BuffType::Debuff>;
using IncreaseAttackSpeed = PercentEffect<EffectType::IncreaseAttackSpeed, BuffType::Buff>;
using DecreaseAttackSpeed = PercentEffect<EffectType::DecreaseAttackSpeed, BuffType::Debuff>;
using IncreaseMaxHP = PercentEffect<EffectType::IncreaseHP, BuffType::Buff>;

// ---- Effects with a flat amount ----
template <EffectType Type, BuffType Polarity>
struct ValueEffect final : CharacterEffect {
    ValueEffect(float duration, float value, std::string_view towerCode = {})
        : CharacterEffect(Type, Polarity, duration, towerCode), Value(value) {}

    float Value;
};

using Heal = ValueEffect<EffectType::Heal, BuffType::Buff>;
using IncreaseFlatDefense = ValueEffect<EffectType::IncreaseDefense, BuffType::Buff>;
using DecreaseDefenseFlat = ValueEffect<EffectType::DecreaseDefense, BuffType::Debuff>;

// ---- Effects of their own shape ----
struct DamageOverTime final : CharacterEffect {
    DamageOverTime(float duration, float dot, float interval, std::string_view towerCode = {})
        : CharacterEffect(game::EffectType::DOT, game::BuffType::Debuff, duration, towerCode),
          Dot(dot),
          Interval(interval) {}

    float Dot;       // damage of one step
    float Interval;  // seconds between steps
};

struct IncreaseCriticalHit final : CharacterEffect {
    IncreaseCriticalHit(float duration, float percent, float modifier, std::string_view towerCode = {})
        : CharacterEffect(game::EffectType::CriticalHit, game::BuffType::Buff, duration, towerCode),
          Percent(percent),
          Modifier(modifier) {}

    float Percent;
    float Modifier;
};

struct ReduceDamageTaken final : CharacterEffect {
    // Unlike the others, this takes the percentage first.
    ReduceDamageTaken(float percent, float duration, std::string_view towerCode = {})
        : CharacterEffect(game::EffectType::ReduceDamageTaken, game::BuffType::Buff, duration, towerCode),
          Percent(percent) {}

    float Percent;
};

struct ShareDamage final : CharacterEffect {
    ShareDamage(float duration, std::string_view towerCode, std::string id, float aoe)
        : CharacterEffect(game::EffectType::ShareDamage, game::BuffType::Debuff, duration, towerCode),
          Id(std::move(id)),
          AOE(aoe) {}

    std::string Id;  // of the linked group
    float AOE;
};

}  // namespace game
