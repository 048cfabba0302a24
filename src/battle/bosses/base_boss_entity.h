// A boss's body: its figure, its wounds and status effects, and the action that it has set its mind on. What it does
// next is up to the BaseBoss on its parent node.
#pragma once

#include <string>
#include <string_view>

#include "battle/bosses/boss_adapter.h"
#include "battle/bosses/boss_statistic.h"
#include "battle/enemies/logic/targets.h"

namespace engine {
class Rig;
}

namespace game {

class EffectManager;

// A boss leaves empty those that it does without.
struct BossSounds {
    std::string Idle;
    std::string Attack;
    std::string Defense;
    std::string Disable;
    std::string EscapeFromCC;
    std::string Summon;
    std::string Special;
    std::string Dead;
    FIELDS(Idle, Attack, Defense, Disable, EscapeFromCC, Summon, Special, Dead);
};

class BaseBossEntity : public engine::Component, public BossSideTarget, public IDamagableAndEffectable {
public:
    Ref<engine::Rig> Skeleton;
    Ref<BossStatistic> Statistic;
    Ref<game::EffectManager> EffectManager;
    BossSounds Sounds;
    FIELDS(Skeleton, Statistic, EffectManager, Sounds, _resistanceText, _dieVFX);

    // Chosen while idle, and cleared at the moment the action takes effect, so that a stun only puts it off.
    BossState CachedDecision = BossState::None;
    float AttackSpeed = 1;  // of the attack's clip; a slow lowers it

    void Start() override;
    void Update() override;

    // ---- Being hit ----
    void TakeDamage(float damage) override;
    bool IsAlive() const override { return Statistic->GetHP() > 0; }
    void TakeEffect(EffectPtr effect) override;  // a stun, a freeze or a dance may be resisted
    void TakeEffect(EffectPtr effect, bool /*addCount*/, bool /*isTower*/) override { TakeEffect(std::move(effect)); }
    bool IsBossEntity() const override { return true; }
    BossAttributes::ArmorTypes GetBossArmorType() const override { return Statistic->GetBossArmorType(); }
    float GetBossDefensePoint() const override { return Statistic->GetBossDefensePoint(); }

    // ---- The figure ----
    void PlayAnimation(std::string_view animName, bool doLoop = true, float mixDuration = 0);
    void SetSkin(std::string_view skinName);
    void SetAnimationSpeed(float speed);
    void UpdateLayerByPosition();
    void SpawnDieVFX() const;

    // ---- Where it stands ----
    Vec2 Position() const { return GetNode()->Position(); }
    bool IsNear(Vec2 point, float distance) const { return glm::distance(Position(), point) < distance; }
    void StepTowards(Vec2 point, float maxStep);
    Node* BossRoot() const { return GetNode()->Parent(); }  // whatever is under it goes with the boss

private:
    engine::Routine Flash();
    void ShowResistance();

    Ref<Node> _resistanceText;
    std::string _dieVFX;  // a template

    engine::Job _flash;
    bool _notFirstTimeCC = false;
};

}  // namespace game
