// The Hornet Queen's body, and what her actions do to the garden.
#pragma once

#include <string>
#include <vector>

#include "battle/bosses/base_boss_entity.h"
#include "battle/bosses/boss_data.h"

namespace game {

class BossPortals;
class BrekTowerController;
class HQSpecialProjectile;

// Holds what her states share. They call the public methods, and HQIdle reads
// LastCommittedDecision when it makes its next choice.
class HQEntity : public BaseBossEntity {
public:
    FIELDS_WITH_BASE(BaseBossEntity, _portals, _projectileSpawnPoint, _vfxAttackTemplate, _vfxSpecialExplosion,
                     _vfxDisableHit, _shieldTemplate, _disableTornado, _specialProjectile);

    BossState LastCommittedDecision = BossState::None;  // the last action that took effect

    // Her statistics must be of the type BrekBossHornetQueen; the cast of a reference throws
    // std::bad_cast for any other.
    const BrekBossHornetQueen& Data() const { return dynamic_cast<const BrekBossHornetQueen&>(Statistic->Data()); }
    void MarkDecisionCommitted(BossState decision);
    bool HasShieldAhead() const;

    void PerformAttack();
    void PerformDisabling();
    void PerformDefense();
    void PerformSpecial();

    // Called in this order by HQSummon. EndSummoning is left out when she is interrupted,
    // DestroyAllPortals is not.
    void StartSummoning();
    void EndSummoning();
    void DestroyAllPortals();

private:
    // The range holds the fewest and the most towers wanted; fewer come back when not enough stand
    // beyond column 0.
    static std::vector<BrekTowerController*> GetTargets(Vec2 range);
    HQSpecialProjectile& DropEgg(Vec2 point);
    void Sting(BrekTowerController& tower) const;

    Ref<BossPortals> _portals;
    Ref<Node> _projectileSpawnPoint;
    std::string _vfxAttackTemplate;  // templates
    std::string _vfxSpecialExplosion;
    std::string _vfxDisableHit;
    std::string _shieldTemplate;
    std::string _disableTornado;
    std::string _specialProjectile;
};

}  // namespace game
