/*
 * Forwards hits, effects and armour questions to the target behind the adapter. A tower's hit is
 * first raised by moreDamageModifier, then takes the same path as a plain one, and a critical one
 * may add a popup.
 */
#include "battle/bosses/boss_adapter.h"

#include "battle/core/feedback/damage_number_utility.h"
#include "battle/core/logic/feedback/combat_popups.h"
#include "core/saved_values.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(BossAdapter);

void BossAdapter::OnEnable() {
    // Forgets earlier popups, so the first critical after enabling is not held back by them.
    _popupRateLimiter.Reset();
}

void BossAdapter::TakeDamage(float damage) {
    _target->TakeDamage(damage);
}

void BossAdapter::TakeDamage(float damage, bool /*isRangeAttack*/, bool isCritical) {
    // With a modifier of 0.25, a hit of 40 lands as 40 * 0.25 + 40 = 50.
    TakeDamage(damage * moreDamageModifier + damage);
    if (isCritical) ShowDamageNumberVFXCritical(damage);
}

void BossAdapter::TakeEffect(std::shared_ptr<CharacterEffect> effect) {
    if (_target) _target->TakeEffect(std::move(effect));
}

BossAttributes::ArmorTypes BossAdapter::GetBossArmorType() const {
    return _target ? _target->GetBossArmorType() : BossAttributes::ArmorTypes::Pure;
}

float BossAdapter::GetBossDefensePoint() const {
    return _target ? _target->GetBossDefensePoint() : 0;
}

void BossAdapter::ShowDamageNumberVFXCritical(float /*damage*/) {
    const float interval = CombatPopupTuning::Active().BossCriticalPopupIntervalSeconds;
    // A critical within the interval gets no popup, now or later; its damage has already been
    // dealt.
    if (!_popupRateLimiter.TryEmit(CombatPopupChannel::Critical, static_cast<float>(engine::GameTime()), interval))
        return;
    BrekDamageNumberUtility::SpawnPopup(BrekDamageNumberUtility::kEnemyTemplate, GetNode()->Position(), "Critical",
                                        GetNode(), true, BrekUtils::GetGameSpeed());
}

}  // namespace game
