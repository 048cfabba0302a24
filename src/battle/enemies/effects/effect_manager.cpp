/*
 * Keeps the list of status effects on a unit and decides when each enters, is refreshed and
 * leaves. Additions pass the immunity checks of AddBuff or AddDebuff and meet in TakeEffect, which
 * merges them by type and TowerCode. The Remove methods only set durations to zero; Tick then
 * erases what has run out, raises the expiry event and clears the icon. An ended entry can
 * therefore still be in the list, which is why the queries differ in whether they check IsValid.
 */
#include "battle/enemies/effects/effect_manager.h"

#include <algorithm>

#include "battle/enemies/effects/icon_buff_controller.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(EffectManager);

void EffectManager::AddEffect(EffectPtr effect, bool addCount, bool isTower) {
    switch (effect->BuffType) {
        case BuffType::None: return TakeEffect(std::move(effect), addCount, isTower);
        case BuffType::Buff: return AddBuff(std::move(effect), addCount, isTower);
        case BuffType::Debuff: return AddDebuff(std::move(effect), addCount, isTower);
    }
}

void EffectManager::AddBuff(EffectPtr effect, bool addCount, bool isTower) {
    // Two things bar a buff: a running RemoveAllBuff bars the lot, while NoHeal bars only Heal.
    // Effects from the ultimate source pass in spite of both.
    const bool barred = HasActiveEffect(EffectType::RemoveAllBuff) ||
                        (effect->EffectType == EffectType::Heal && HasActiveEffect(EffectType::NoHeal));
    if (barred && effect->TowerCode != kUltimateSource) return;
    TakeEffect(std::move(effect), addCount, isTower);
}

void EffectManager::AddDebuff(EffectPtr effect, bool addCount, bool isTower) {
    // Unlike buffs, debuffs have no exception for ultimates here.
    if (!HasActiveEffect(EffectType::RemoveAllDebuff)) TakeEffect(std::move(effect), addCount, isTower);
}

void EffectManager::TakeEffect(EffectPtr effect, bool addCount, bool isTower) {
    // This also finds an entry that has ended but not yet been swept, so a repeat refreshes it
    // instead of adding a second one beside it.
    const EffectPtr existing = FindEffect(effect->EffectType, effect->TowerCode);
    if (IconBuffController)
        IconBuffController->AddRefreshBuffIcon(effect->EffectType, effect->Duration, addCount, isTower);
    if (!existing) {
        _actives.push_back(effect);
        OnEffectReceived.Raise(effect);
        return;
    }
    existing->UpdateDuration(effect->Duration);
    // A repeat that carries no drain leaves the drain of the old entry alone.
    if (effect->HpDrainPercentPerSecond > 0) existing->UpdateHpDrainPercentPerSecond(effect->HpDrainPercentPerSecond);
    OnEffectRefreshed.Raise(existing);
}

void EffectManager::Tick(float deltaTime) {
    if (_actives.empty()) return;
    _effectUpdateTimer += deltaTime;
    if (_effectUpdateTimer < EffectUpdateInterval) return;
    // The pass ages effects by all the time gathered, not by the fixed interval, so none is lost.
    // With frames of 0.016 s the timer reads 0.048 after three, still too little, and the fourth
    // runs the pass with a step of 0.064.
    const float step = std::exchange(_effectUpdateTimer, 0);
    _expiredEffectTypes.clear();

    // Backwards, so that what a handler appends waits for the next pass. A handler may also empty the list.
    for (std::size_t i = _actives.size(); i-- > 0;) {
        // If a handler has shortened the list, the index may now lie past its end; count down
        // until it fits again.
        if (i >= _actives.size()) continue;
        // A pointer of our own keeps the effect alive through the erase and the event below.
        const EffectPtr effect = _actives[i];
        effect->TakeEffect(step);
        if (effect->IsValid()) continue;
        _actives.erase(_actives.begin() + static_cast<std::ptrdiff_t>(i));
        _expiredEffectTypes.push_back(effect->EffectType);
        OnEffectExpired.Raise(effect);
    }

    if (!IconBuffController) return;
    for (const EffectType type : _expiredEffectTypes) {
        // Icons are per type but entries are per source: when two towers apply the same type and
        // one entry expires, the icon must stay for the other.
        if (!HasActiveEffect(type)) IconBuffController->RemoveRefreshBuffIcon(type);
    }
}

void EffectManager::ResetEffects() {
    // Walks a copy, because a handler may change the list while the events go out.
    for (const EffectPtr& effect : std::vector(_actives)) {
        effect->UpdateDuration(0);
        OnEffectExpired.Raise(effect);
    }
    _actives.clear();
    _effectUpdateTimer = 0;
    _expiredEffectTypes.clear();
    if (IconBuffController) IconBuffController->ResetAllBuff();
}

bool EffectManager::HasActiveEffect(EffectType type) const {
    return std::ranges::any_of(_actives, [&](const EffectPtr& e) { return e->EffectType == type && e->IsValid(); });
}

bool EffectManager::IsEffectWithTowerCodeActive(EffectType type, std::string_view towerCode) const {
    const EffectPtr effect = FindEffect(type, towerCode);
    return effect && effect->IsValid();
}

EffectPtr EffectManager::FindEffect(EffectType type, std::string_view towerCode) const {
    for (const EffectPtr& effect : _actives) {
        if (effect->EffectType == type && effect->TowerCode == towerCode) return effect;
    }
    return nullptr;
}

EffectPtr EffectManager::FindEffect(EffectType type) const {
    for (const EffectPtr& effect : _actives) {
        if (effect->EffectType == type) return effect;
    }
    return nullptr;
}

EffectPtr EffectManager::GetActiveEffect(EffectType type) const {
    EffectPtr strongest;
    for (const EffectPtr& effect : _actives) {
        // Ended entries are skipped. The comparison below is strict, so of drains 2, 5 and 5 the
        // earlier 5 wins, and without any drain the oldest live entry does.
        if (effect->EffectType != type || !effect->IsValid()) continue;
        if (!strongest || effect->HpDrainPercentPerSecond > strongest->HpDrainPercentPerSecond) strongest = effect;
    }
    return strongest;
}

bool EffectManager::IsCCEffect(const CharacterEffect& effect) {
    const EffectType type = effect.EffectType;
    return type == EffectType::Stun || type == EffectType::Frozen || type == EffectType::Dance;
}

// Touches durations only and never the list itself, so the indices of a running Tick pass stay
// good.
template <class Predicate>
void EffectManager::EndAll(Predicate matches) {
    for (const EffectPtr& effect : _actives) {
        if (effect->IsValid() && matches(*effect)) effect->UpdateDuration(0);
    }
}

void EffectManager::RemoveEffect(EffectType type, std::string_view towerCode) {
    if (const EffectPtr effect = FindEffect(type, towerCode)) effect->UpdateDuration(0);
}

void EffectManager::RemoveEffect(EffectType type) {
    // Ends at most one entry, the oldest of the type; RemoveAllEffectWithType covers the other
    // sources.
    if (const EffectPtr effect = FindEffect(type); effect && effect->IsValid()) effect->UpdateDuration(0);
}

void EffectManager::RemoveAllEffectWithType(EffectType type) {
    EndAll([type](const CharacterEffect& effect) { return effect.EffectType == type; });
}

void EffectManager::RemoveAllBuff() {
    EndAll([](const CharacterEffect& e) { return e.BuffType == BuffType::Buff && e.TowerCode != kUltimateSource; });
}

void EffectManager::RemoveAllDebuff() {
    EndAll([](const CharacterEffect& effect) { return effect.BuffType == BuffType::Debuff; });
}

}  // namespace game
