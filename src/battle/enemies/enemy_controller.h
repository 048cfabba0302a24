// One pest on the battlefield. The spawner takes a body from the pool, turns it into a kind with SetEnemyData and
// ticks it; the pest walks down its lane, fights the tower in front of it, and goes back to the pool when it dies.
//
// This class holds the rules that all kinds share, and is the face of the components in unit/. How a kind strikes is
// its BrekEnemyAttackController.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "battle/enemies/logic/targets.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace game {

class BrekDynamicAnimation;
class BrekEnemyAttackController;
class BrekEnemyOverlapBox;
class BrekIconBuffController;
class BrekTowerController;
class EffectManager;
class EnemyCombatUi;
class EnemyDamageGroup;
class EnemyElite;
class EnemyLook;
class EnemyReactions;
class EnemyWalk;
struct BrekEnemy;
struct EliteVerdict;
struct EnemyKindRules;
enum class EliteAffix;
enum class EnemyTypeAnimationEspecial;

class BrekEnemyController : public engine::Component, public engine::TriggerListener, public IDamagableAndEffectable {
public:
    FIELDS(_sensor, _effectManager, _walk, _look, _ui, _reactions, _group, _elite);

    float HpDefault = 0;  // as set up: the most that heals restore
    float DefenseDefault = 0;

    base::Event<> UpdateAttackInterval;           // after each swing
    base::Event<float, bool> OnTakeDamageToLink;  // damage, doLink; forgotten when the body is reused
    base::Event<> OnDied;                         // likewise

    // ---- For the spawner ----
    void SetEnemyData(const BrekEnemy& data, int id);
    void SetEnemyData(const BrekEnemy& data, int id, const EliteVerdict& verdict);
    void SetOrderAnimLayer(int orderLayer, int sortingLayer);  // the second is the lane
    void SetDefaultLayerForEnemyView();
    int GetOrderLayer() const;
    int GetSortingLayer() const;
    const std::string& GetSortingLayerName() const;
    void TickEffects(float deltaTime);
    void TickLogic(float deltaTime);
    void TickPhysicsLogic(float deltaTime);
    void RecycleToPool();

    // ---- What it is ----
    BrekEnemy* Data() const { return _data.get(); }  // this life's own copy; null before the first set-up
    int SpawnGeneration() const { return _spawnGeneration; }
    EnemyTypeAnimationEspecial Kind() const;
    const EnemyKindRules& Rules() const;
    Vec2 Position() const { return GetNode()->Position(); }
    BrekEnemyAttackController* AttackController() const { return _attack.Get(); }
    EnemyWalk& Walk() const { return *_walk; }
    EnemyLook& Look() const { return *_look; }
    EnemyCombatUi& CombatUi() const { return *_ui; }
    EnemyDamageGroup& DamageGroup() const { return *_group; }
    EnemyElite& Elite() const { return *_elite; }
    BrekEnemyOverlapBox& Sensor() const { return *_sensor; }
    const std::string& DamageNumberPrefab() const;
    EffectManager* Effects() const { return _effectManager.Get(); }
    BrekIconBuffController* BuffIcons() const;
    BrekDynamicAnimation* EnemyAnimation() const;
    BrekDynamicAnimation* BackEnemyAnimation() const;
    bool IsElite() const;
    EliteAffix GetEliteAffix() const;
    bool IsAlive() const override { return !IsDead(); }
    bool IsDead() const;
    bool IsStun() const;
    bool IsAttack() const;
    int AttackTypeNumber() const;
    bool IsMeleeAttacker() const;
    bool IsRangeTower() const;  // it shoots
    bool IsStationarySpawner() const;
    bool IsFireAntHive() const;
    bool IsWeaverAntHive() const;
    bool IsWaspNestHive() const;
    bool IsTermineMount() const;
    int GetEnemyDefensePoint() const;
    bool ShareDame() const;                              // it is in a damage-sharing group...
    BrekEnemyController* ShareDamageGroupOwner() const;  // ...of this pest

    // ---- Movement. Speeds are factors: 0.5 is half speed. ----
    void DoAppearAnimation();
    void DoMove();
    void StopMoving();
    void ContinuePlay();
    void ForceUpdateToIdle();
    void SlowMoving(float timeScale);
    void HitEnemyWillSlowMovingSpeed(float percent, float duration);
    void IncreaseMovementSpeed(float percent, float duration);
    void GetPushBack(float force);
    void StopSummon(std::optional<float> consumingTimeSeconds = {});  // a tower has begun to eat this nest
    void SetImpactAnimation();

    // ---- Being hit ----
    void TakeDamage(float damage) override { TakeDamage(damage, false); }
    void TakeDamage(float damage, bool isRangeAttack, bool isCritical = false, bool damageShare = false,
                    bool skipDodge = false, bool doLink = true);
    void TakeDameAndShowUI(float damage, bool isCritical, bool skipDodge);  // shared with no group or chain
    void TakeEffect(EffectPtr effect, bool addCount = false, bool isTower = false) override;
    void RemoveEffect(EffectType type, std::string_view towerCode);
    void SetMoreDamageTakePercent(float value);  // a fraction: 0.2 adds a fifth
    void SetReduceArmorWhenHit(int value, float durationReduce);
    void SetReduceArmorWhenHitByPercent(float percent, float durationReduce);  // the fraction that is left
    void TakePoisonDamePerSecond(float damage, int lifeTime);
    void DoPoisonByPupaTower();  // takes the last hit again
    void PlusHpHealtBar(float plus);
    void HandleImmediateEnemyDeath() { CheckEnemyDead(); }
    void CheckEnemyDead();

    // ---- Shows and sounds ----
    void SetVFXGroundBeetle(engine::Node* vfx);
    void SetCarriedPollen(engine::Node* pollen) { _life.carriedPollen = pollen; }  // it is lost with the pest
    void ShowStack();
    void ShowDamageNumberVFX(float number, bool plus);
    void ShowDamageNumberVFXCritical(float damage);
    void ShowDodgeVFX();
    void PlayAttackSoundFX() const;
    void PlayGetHitAttackSoundFX(bool isRangeAttack) const;

    // ---- Attacking ----
    void OnHitTowers(std::span<engine::Collider* const> towers);
    int GetDamageToTower() const;  // against the one it is engaged with
    int GetDamageToTower(const BrekTowerController* tower) const;
    static void ApplyTowerRetaliation(BrekEnemyController* enemy, BrekTowerController* tower);
    static void ApplyEnemyAttackPassive(BrekTowerController* tower, float damage, EnemyTypeAnimationEspecial enemyType,
                                        engine::Node* attackFrom);

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    // All that a pooled body forgets between two lives.
    struct LifeState {
        bool isDead = false;  // its death has been dealt with
        bool hasJumped = false;
        bool summonStopped = false;
        bool shouldAppear = false;
        float lastDamage = 0;
        float moreDamageTaken = 0;  // fraction
        float secondsToWalkAura = 1;
        float secondsToAttackAura = 0;
        Ref<BrekTowerController> targetTower;
        Ref<Node> groundBeetleVfx;
        Ref<Node> carriedPollen;
        engine::Job poison;
        engine::Job armorReduction;
    };

    // enemy_controller.cpp
    void ResetForPoolReuse();
    void ReplaceAttack();
    void TickAuras(float deltaTime);
    void HastenNeighbours();
    void ReturnAttachments();

    // enemy_controller_health.cpp
    engine::Routine Poison(float damage, int times);
    void PlayDeadAnimation();
    void RunDeathPassive();

    // enemy_controller_attack.cpp
    BrekTowerController* CheckTheLosestEnemy(std::span<engine::Collider* const> colliders) const;
    void AttackTowerWhenHit(BrekTowerController& tower);

    Ref<BrekEnemyOverlapBox> _sensor;
    Ref<EffectManager> _effectManager;
    Ref<EnemyWalk> _walk;
    Ref<EnemyLook> _look;
    Ref<EnemyCombatUi> _ui;
    Ref<EnemyReactions> _reactions;
    Ref<EnemyDamageGroup> _group;
    Ref<EnemyElite> _elite;

    std::shared_ptr<BrekEnemy> _data;
    Ref<BrekEnemyAttackController> _attack;
    LifeState _life;
    int _spawnGeneration = 0;
};

}  // namespace game
