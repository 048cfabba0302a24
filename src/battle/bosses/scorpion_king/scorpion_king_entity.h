// The Scorpion King's body, and what his actions do to the garden.
#pragma once

#include <string>

#include "battle/bosses/base_boss_entity.h"
#include "battle/bosses/framework/boss_portals.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class BrekTowerController;

class ScorpionKingEntity : public BaseBossEntity {
public:
    FIELDS_WITH_BASE(BaseBossEntity, _portals, _projectileSpawn, _psChain, _pillarTemplate, _projectileTemplate,
                     _projectileHitTemplate, _explosiveAttackTemplate, _projectileDisableTemplate);

    void Start() override;

    bool HasPillarAhead() const;

    void Strike(BrekTowerController& tower);  // and leaves venom there
    void DoDefenseLogic();
    void DoDisableLogic();
    void DoShootProjectile();

    // Summoning takes three calls in order: this one opens the portals, ReleaseMinions sends pests
    // through them, and DestroyAllPortals closes them. None of them calls the next, so the caller
    // sets the timing.
    void StartSummoning();
    void ReleaseMinions() { _portals->Release(_availableEnemies); }
    void DestroyAllPortals() { _portals->CloseAll(); }

private:
    // Read from the statistic at each use and not cached, so a hit uses the value that holds at
    // that moment.
    float AttackPoint() const { return static_cast<float>(Statistic->Data().attackPoint); }
    void OnProjectileReachedDestination(Vec2 destination);

    Ref<BossPortals> _portals;
    Ref<Node> _projectileSpawn;
    Ref<engine::ParticleSystem> _psChain;  // the chain starts there
    std::string _pillarTemplate;
    std::string _projectileTemplate;
    std::string _projectileHitTemplate;
    std::string _explosiveAttackTemplate;
    std::string _projectileDisableTemplate;

    // Filled in Start and therefore not listed among the fields. ReleaseMinions relies on Start
    // having run.
    BossPortals::PestPicker _availableEnemies;
};

}  // namespace game
