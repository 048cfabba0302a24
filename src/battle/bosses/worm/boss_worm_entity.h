// The Boss Worm's body: it spits acid and silk, spins a shield, and crushes any tower that is planted under it.
#pragma once

#include <string>
#include <vector>

#include "battle/bosses/base_boss_entity.h"
#include "core/units/asset.h"

namespace game {

class BrekTowerController;
struct BrekEnemy;

class BossWormEntity : public BaseBossEntity {
public:
    static constexpr float AOE_DAMAGE_INTERVAL = 1;  // game seconds between two crushes

    FIELDS_WITH_BASE(BaseBossEntity, _surroundingDamageSize, _offsetToCenter, _projectileSpawn, _shieldSpawn,
                     _shieldTemplate, _acidTemplate, _silkTemplate, _minionData, _portals);

    void OnCreate() override { DisablePortals(); }
    void Start() override;
    void FixedUpdate() override;

    void ShootAcid(BrekTowerController* tower) const;  // at none, it only makes the sound
    void ShootAcidAt(Vec2 cell) const;
    void ShootSilk() const;  // at every tower of one lane
    void SpawnShield();      // in place of the old one

    void EnablePortals();
    void SpawnMinions() const;
    void DisablePortals();

private:
    void DealDamageToSurrounding() const;
    void ShootProjectile(const std::string& projectile, BrekTowerController* tower) const;

    Vec2 _surroundingDamageSize{};  // half extents
    float _offsetToCenter = 0;
    Ref<Node> _projectileSpawn;
    Ref<Node> _shieldSpawn;
    std::string _shieldTemplate;
    std::string _acidTemplate;
    std::string _silkTemplate;
    Asset<BrekEnemy> _minionData;
    std::vector<Ref<Node>> _portals;

    Ref<Node> _shield;
    float _secondsSinceCrush = 0;
};

}  // namespace game
