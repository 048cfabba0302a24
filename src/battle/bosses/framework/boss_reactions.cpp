// What status effects do to a boss. Being held is not here: the states look for that themselves.
#include "battle/bosses/framework/base_boss.h"
#include "battle/power_ups/chain/linking_chain_component.h"
#include "battle/towers/unit/unit_dot_controller.h"
#include "battle/towers/unit/unit_vfx_controller.h"
#include "core/audio/audio_manager.h"

namespace game {
namespace {

// Rounded down to whole points: 10 percent of 25 is 2.5 and gives 2.
int ShareOf(int points, float percent) {
    return base::FloorToInt(percent * static_cast<float>(points) / 100);
}

// A percentage is taken from the original defense, not the present one, so an effect yields the
// same number when it is applied and when it expires. A flat 3.7 counts as 3, and an effect of
// neither type as 0.
int DefenseTakenBy(const CharacterEffect& effect, const BrekBoss& original) {
    if (const auto* flat = effect.As<DecreaseDefenseFlat>()) return base::TruncateToInt(flat->Value);
    if (const auto* share = effect.As<DecreaseDefense>()) return ShareOf(original.defensePoint, share->Percent);
    return 0;
}

}  // namespace

// Holds the changes that must happen once per effect, such as subtracting attack or defense
// points. What may be repeated is left to OnEffectRefreshed, which is called at the end.
void BaseBoss::OnEffectReceived(const CharacterEffect& effect) {
    BrekBoss& data = Entity->Statistic->Data();
    const BrekBoss& original = Entity->Statistic->OriginalData();
    if (effect.As<Stun>() || effect.As<Dance>()) {
        BrekAudioManager::Instance()->PlaySfx(AudioName::BossStun);
    } else if (const auto* link = effect.As<ShareDamage>()) {
        LinkingChainComponent::Begin(*Entity->GetNode(), *link);
    } else if (const auto* slow = effect.As<DecreaseMovementSpeed>()) {
        // Reckoned from the original, so a second slow replaces the first instead of multiplying
        // with it: a speed of 2 under 25 percent becomes 1.5.
        data.rangeToMove = original.rangeToMove * (100 - slow->Percent) / 100;
    } else if (const auto* sluggish = effect.As<DecreaseAttackSpeed>()) {
        // As a factor of the normal speed: 30 percent gives 0.7.
        SetAttackSpeed(1 - sluggish->Percent / 100);
    } else if (const auto* weak = effect.As<DecreaseDamageDealt>()) {
        data.attackPoint -= ShareOf(original.attackPoint, weak->Percent);
    } else if (effect.EffectType == EffectType::DecreaseDefense) {
        LowerDefense(effect);
    }
    // A new effect needs this too: the shield skin, the damage over time and the visuals are
    // started there, not above.
    OnEffectRefreshed(effect);
}

// The part of a reaction that is safe to repeat.
void BaseBoss::OnEffectRefreshed(const CharacterEffect& effect) {
    if (effect.As<ReduceDamageTaken>()) Entity->SetSkin("Shield");
    if (const auto* dot = effect.As<DamageOverTime>()) _dotController->TriggerDOT(*dot);
    _vfxController->ToggleVFX(effect.EffectType, true);
}

void BaseBoss::OnEffectExpired(const CharacterEffect& effect) {
    BrekBoss& data = Entity->Statistic->Data();
    const BrekBoss& original = Entity->Statistic->OriginalData();
    if (effect.As<ReduceDamageTaken>()) {
        Entity->SetSkin("Basic");
    } else if (effect.As<DamageOverTime>()) {
        _dotController->StopDOT();
    } else if (const auto* link = effect.As<ShareDamage>()) {
        LinkingChainComponent::End(*Entity->GetNode(), *link);
    } else if (effect.As<DecreaseMovementSpeed>()) {
        // Taken from the original record, which is why effects must change the copy alone.
        data.rangeToMove = original.rangeToMove;
    } else if (effect.As<DecreaseAttackSpeed>()) {
        SetAttackSpeed(1);
    } else if (effect.As<DecreaseDamageDealt>()) {
        data.attackPoint = original.attackPoint;
    } else if (effect.EffectType == EffectType::DecreaseDefense) {
        RestoreDefense(effect);
    }
    _vfxController->ToggleVFX(effect.EffectType, false);
}

// A dead boss's effects never expire, and their stars would circle over nothing.
void BaseBoss::HideEffectVisuals() {
    // Goes through all groups without asking which are showing. OnDie comes again with each hit on
    // a dead boss, so this has to stay harmless when repeated.
    for (const auto& group : _vfxController->Groups) _vfxController->ToggleVFX(group.Effect, false);
}

// Subtracts rather than sets, so that effects which overlap can each be taken back alone. With an
// original defense of 50, 30 percent takes 15 and leaves 35, and RestoreDefense adds the same 15.
// An override of one of the two has to keep them matched.
void BaseBoss::LowerDefense(const CharacterEffect& effect) {
    Entity->Statistic->Data().defensePoint -= DefenseTakenBy(effect, Entity->Statistic->OriginalData());
}

void BaseBoss::RestoreDefense(const CharacterEffect& effect) {
    Entity->Statistic->Data().defensePoint += DefenseTakenBy(effect, Entity->Statistic->OriginalData());
}

void BaseBoss::SetAttackSpeed(float speed) {
    Entity->AttackSpeed = speed;
    // Outside an attack the speed is just stored on the body, and the clip that is playing keeps
    // its pace.
    if (_current == State::Attack) Entity->SetAnimationSpeed(speed);
}

}  // namespace game
