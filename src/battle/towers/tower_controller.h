// One tower on the battlefield. A pooled body is turned into a kind by SetTowerData, dragged, let go on a cell, and
// then ticked by the battle manager until it dies, is used up or is removed.
//
// This class holds the rules that all kinds share. How a kind fights is its BrekTowerAttackController; what status
// effects do to it is in TowerStatusEffects; its health bar and floating numbers are TowerCombatUi's.
#pragma once

#include <memory>
#include <span>

#include "battle/enemies/logic/targets.h"
#include "battle/towers/tower_targets.h"
#include "core/units/logic/tower_stat_rules.h"
#include "core/units/tower.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace game {

class BrekDynamicAnimation;
class BrekIconBuffController;
class BrekTowerAttackController;
class BrekTowerOverlapBox;
class EffectManager;
class TowerCombatUi;
class TowerLook;
class TowerStatusEffects;

class BrekTowerController : public engine::Component, public engine::TriggerListener, public IDamagableAndEffectable {
public:
    FIELDS(_attackGameObject, maxRangeMapToAttack);

    float maxRangeMapToAttack = 9.5f;  // the x beyond which nothing is attacked
    float HpDefault = 0;               // its full health
    int PositionX = -1;                // its cell; -1 once recycled
    int PositionY = -1;

    // ---- Set-up and deployment ----
    void SetTowerData(const BrekTower& data);                   // takes its own copy
    void SetTowerData(const std::shared_ptr<BrekTower>& data);  // a missing one is ignored
    void Deselected();                                          // it has been let go on its cell
    void OnPlacementAccepted();                                 // it is paid for and registered
    void SetConfigPlaced() { _life.isConfigPlaced = true; }     // the level put it there
    void AddPollenFromSkillTreeSupport();
    void CheckBuffAround();

    // ---- Ticks ----
    void TickEffects(float deltaTime);
    void TickLogic(float deltaTime);
    void TickPhysicsLogic(float deltaTime);

    // ---- What it is ----
    BrekTower* Data() const { return _data.get(); }  // this life's own copy; null before the first set-up
    const std::shared_ptr<BrekTower>& SharedData() const { return _data; }
    TowerKind Kind() const { return _data ? _data->type : TowerKind::None; }
    int SpawnGeneration() const { return _spawnGeneration; }  // rises whenever the body is reset
    BrekTowerAttackController* AttackController() const;      // null for a kind that has none
    BrekDynamicAnimation* TowerDynamicAnimation() const;
    EffectManager* Effects() const;
    BrekIconBuffController* BuffIcons() const;
    BrekTowerOverlapBox& Sensor() const { return *_sensor; }
    TowerStatusEffects& Status() const { return *_status; }
    TowerCombatUi& CombatUi() const { return *_ui; }
    TowerLook& Look() const { return *_look; }
    const std::string& DamageNumberPrefab() const;
    TowerAttributes::ArmorTypes GetTowerArmorType() const { return _data->attributes.armorType; }

    // ---- How it stands ----
    bool IsDeploy() const { return _life.isDeployed; }
    bool IsAlive() const override { return _data && _data->hp > 0; }
    bool IsDead() const { return !IsAlive(); }
    bool IsDeadExactly() const { return _life.isDead; }  // its death or removal has been dealt with
    bool IsStun() const;
    bool IsUltimate() const;
    float DurationUltimate() const;  // what is left of a timed ultimate
    bool IsDefense() const { return _life.pose == Pose::Defending || _life.pose == Pose::Flinching; }
    void SetDefense(bool defending);                   // a kind braces until it relaxes it, or relaxes
    void Flinch();                                     // a kind braces for the length of one clip
    bool Imortal() const { return _life.isImmortal; }  // only bosses can hurt it
    bool IsTrapReady() const { return _life.isTrapReady; }
    void SetReadyTrap() { _life.isTrapReady = true; }

    // ---- Looks ----
    void ShowTower();
    void HideTower();
    void SetPlacementHighlight(bool shown);
    void SetOrderLayerUI(int order);               // above everything, while it is dragged
    void SetOrderAnimLayer(int order, float row);  // in its lane; a row of -1 is its own
    void SetIdleAnimation();
    void TurnOffHealthBar();

    // ---- Attacking ----
    void OnHitEnemies(std::span<engine::Collider* const> colliders);
    engine::Collider* CheckTheNearestEnemy(const ColliderRefs& colliders) const;  // null when none will do
    void DoUltimate();

    // ---- Being hit ----
    void TakeDamageFromEnemy(float damage, bool isBoss = false, Node* attacker = nullptr, bool isCritical = false);
    void TakeDamage(float damage) override { TakeDamage(damage, false); }
    void TakeDamage(float damage, bool isFromBoss);
    void ApplyDirectHpLoss(int amount);  // past every rule that softens a hit
    void PlusHpHealtBar(float amount);   // heals
    float GetReflectDamageToMeleeAttacker(float enemyDamage) const;
    bool TryConsumeSlowAttackSpeedProc(float now);

    void TakeEffect(EffectPtr effect, bool addCount = false, bool isTower = true) override;
    void RemoveEffect(EffectType type);
    void RemoveEffect(EffectType type, std::string_view towerCode);
    void ApplyPassiveBurnAttack(float damage, float seconds, Node* attacker = nullptr);
    void ApplyPassivePoisonAttack(float damage, float seconds, Node* attacker = nullptr);
    void DoStun(float seconds);
    void CanHealing(float seconds);  // refuses heals for that long
    void ReduceArmor(float amount, float seconds, EnemyTypeAnimationEspecial enemyType);

    // ---- Leaving ----
    void CheckTowerDead();
    void DoDestroyTower();  // by the removal tool
    void RecycleToPool();
    void LeaveLane();  // takes it off its lane's count, once; recycling does so too
    void ReturnAllVFXToPool();

    // ---- The battle's history. Each counts once a life. ----
    void RecordPlayerDeploy();
    void RecordObstacleConsumerDeploy();
    void RecordSelfDestructOnce();
    void RecordObstacleConsumerSelfDestruct() { RecordSelfDestructOnce(); }

    void OnCreate() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override { StopEnemyMovingWhenHit(other); }
    void OnTriggerStay(engine::Collider& other) override { StopEnemyMovingWhenHit(other); }
    void OnTriggerExit(engine::Collider& other) override;

private:
    // What its body is doing between the clips of its kind. None is between two: it has just stopped attacking or
    // bracing, and goes back to idle at the next look that finds nothing in range. A tank that its kind braces stays
    // braced when it is sent to idle, until it relaxes or its target leaves; one that flinches relaxes when its clip
    // ends, or when it is sent to idle before, as the idle clip then takes the flinch's place.
    enum class Pose { None, Idle, Attacking, Defending, Flinching };

    // All that a pooled body forgets between two lives.
    struct LifeState {
        bool isDeployed = false;
        bool isAccepted = false;
        bool isInLane = false;
        bool isOffTheMap = false;
        bool isConfigPlaced = false;
        Pose pose = Pose::None;
        bool isTrapReady = false;
        bool isImmortal = false;
        bool isDead = false;
        bool isAnimationDead = false;
        bool deployRecorded = false;
        bool selfDestructRecorded = false;
        float secondsToAura = 0;
        ColliderRefs enemies;  // in range at the last look
        KnownEnemy targetEnemy;
        Ref<BossAdapter> targetBoss;
        BrekAttackSpeedDebuff::ProcCooldownGate slowProcGate;
        engine::Job trapArming;
        engine::Job trapPose;
        engine::Job ultimateWatchdog;
    };

    // tower_controller.cpp
    void ResetForPoolReuse();
    void ApplyBoosts();
    void ReplaceBehaviour();
    void ShowReadyStatus();
    void SetTrapIdleAnimation();
    void TickBuffAround(float deltaTime);
    void RepairIfHidden();
    void LeaveMap();
    void EndPose(Pose pose);  // if it is in that one

    // tower_controller_attack.cpp
    void AttackEnemyBossWhenHit(engine::Collider& target);
    void AttackDamageToEnemy();
    void StartUltimate();
    void AfterUltimate();
    void StopEnemyMovingWhenHit(engine::Collider& other);

    // tower_controller_health.cpp
    int SoftenedDamage(int damage, bool isFromBoss) const;
    void ShareOrTakeDamage(int damage, bool isFromBoss);
    void SetDefenseAnimation();
    void TakeDamageHealthBar(int damage, bool isFromBoss);
    void ReviveNow();
    void TowerDead();
    void PlayDeathAnimation();
    void StandDown();

    Ref<Node> _attackGameObject;  // the figure of an ultimate that leaves the tower's cell

    Ref<BrekTowerOverlapBox> _sensor;
    Ref<EffectManager> _effectManager;
    Ref<TowerStatusEffects> _status;
    Ref<TowerCombatUi> _ui;
    Ref<TowerLook> _look;

    std::shared_ptr<BrekTower> _data;
    Ref<BrekTowerAttackController> _behaviour;
    LifeState _life;
    int _spawnGeneration = 0;
};

}  // namespace game
