// What ails or helps one tower for a while: its reactions to status effects, burns and poisons, stuns, the drain of
// a boss's hold, armour that pests strip, and the pooled visuals that go with them.
#pragma once

#include <map>
#include <optional>

#include "battle/core/logic/difficulty/tower_disable_drain.h"
#include "battle/enemies/logic/character_effect.h"
#include "engine/scene/component.h"

namespace game {

class BrekTower;
class BrekTowerController;

class TowerStatusEffects : public engine::Component {
public:
    // What is on loan to the tower's stats (negative for what is taken away) and will be undone when its time is up.
    // Whoever puts a stat back to a snapshot adds this, or the undoing would leave the tower weaker for good.
    struct BorrowedStats {
        float defense = 0;
        float damage = 0;
        float attackInterval = 0;
    };

    void Bind(BrekTowerController& tower);
    void Tick(float deltaTime);
    void Reset();

    const BorrowedStats& Borrowed() const { return _state.borrowed; }
    void LendDefense(float amount);  // undone by lending the opposite

    void Burn(float damage, float seconds) { _state.burn.Begin(damage, seconds); }
    void Poison(float damage, float seconds) { _state.poison.Begin(damage, seconds); }
    void StunFor(float seconds);
    void BlockHealsFor(float seconds);
    void ReduceArmor(float amount, float seconds);

    bool IsStunned() const { return _state.isStunned; }
    bool CanHeal() const { return _state.canHeal; }
    float AfterDamageReduction(float damage) const;

    // At most one visual of a type is held. A type that has none is ignored.
    void OnObjectVFX(EffectType type);
    void OffObjectVFX(EffectType type);
    void ReturnAllVFXToPool();

    // Pooled objects that the tower holds for its kind, and hands back with the rest.
    Ref<Node> leafMimicCooldown;
    Ref<Node> UltimateMantis;
    Ref<Node> UltimatePupa;

private:
    // A burn or a poison: it bites once a second, and once more as it ends.
    struct Affliction {
        float damage = 0;
        float secondsLeft = 0;
        float sinceBite = 0;

        void Begin(float newDamage, float seconds);
        bool Bites(float deltaTime);
    };

    struct State {
        BorrowedStats borrowed;
        float damageReduction = 0;  // fraction
        Affliction burn;
        Affliction poison;
        std::optional<TowerDisableDrain> drain;
        EffectPtr drainSource;
        int drainApplicationId = 0;
        bool isStunned = false;
        bool canHeal = true;
    };

    BrekTower& Data() const;
    bool IsLive() const;
    void OnEffectReceived(const EffectPtr& effect);
    void OnEffectRefreshed(const EffectPtr& effect);
    void OnEffectExpired(const EffectPtr& effect);
    void ShiftStats(const CharacterEffect& effect, float sign);
    void ShiftMaxHealth(float amount);
    void HealBy(float amount, float effectScale);
    void TickAfflictions(float deltaTime);
    void TickDrain(float deltaTime);
    EffectPtr DrainingEffectNow() const;
    engine::Routine StripArmor(float amount, float seconds);

    Ref<BrekTowerController> _tower;
    State _state;
    std::map<EffectType, Ref<Node>> _visuals;
};

}  // namespace game
