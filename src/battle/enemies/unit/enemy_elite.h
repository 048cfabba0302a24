// What makes a pest an elite: better numbers, a larger tinted figure with an aura, a thunderous arrival, and a death
// that shakes the garden and may leave a bounty. For an ordinary pest every factor here is 1.
#pragma once

#include "battle/core/logic/difficulty/elite_decider.h"
#include "battle/enemies/unit/enemy_part.h"

namespace game {

class EnemyElite : public EnemyPart {
public:
    void Promote(const EliteVerdict& verdict, BrekEnemy& data);  // nothing unless the verdict is elite
    void Demote();                                               // gives its slot back

    bool IsElite() const { return _verdict.IsElite; }
    EliteAffix Affix() const { return _verdict.Affix; }
    bool IsSlowImmune() const;
    float BodyScale() const { return _verdict.ScaleMult; }
    float ClipSpeed() const;
    float AttackClipSpeed() const;
    float HealthBarY(float authoredY) const;
    int SortingBoost() const;
    Color Tint() const;

    void ShowArrival();
    float ShowDeath();  // gives the real seconds for which the body lingers before it falls
    void ReturnAura();

private:
    void DropBounty() const;

    EliteVerdict _verdict;
    Ref<Node> _aura;
};

}  // namespace game
