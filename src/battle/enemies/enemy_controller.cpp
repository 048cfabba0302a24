// The pest's life in the pool: set-up, ticks and return, and the face of its parts.
#include "battle/enemies/enemy_controller.h"

#include "battle/core/game_play_manager.h"
#include "battle/core/logic/difficulty/dda_runtime_state.h"
#include "battle/core/logic/grid/obstacle_cells.h"
#include "battle/core/pool.h"
#include "battle/core/sensors/enemy_overlap_box.h"
#include "battle/core/wave_manager.h"
#include "battle/enemies/attacks/enemy_attack_controller.h"
#include "battle/enemies/battlefield.h"
#include "battle/enemies/effects/effect_manager.h"
#include "battle/enemies/effects/icon_buff_controller.h"
#include "battle/enemies/logic/enemy_kinds.h"
#include "battle/enemies/unit/enemy_combat_ui.h"
#include "battle/enemies/unit/enemy_damage_group.h"
#include "battle/enemies/unit/enemy_elite.h"
#include "battle/enemies/unit/enemy_look.h"
#include "battle/enemies/unit/enemy_reactions.h"
#include "battle/enemies/unit/enemy_walk.h"
#include "battle/power_ups/chain/linking_chain_component.h"
#include "battle/towers/tower_controller.h"
#include "core/saved_values.h"
#include "engine/physics/queries.h"
#include "engine/scene/register.h"

namespace game {
namespace {

constexpr float kAuraPeriodSeconds = 1;
constexpr float kAuraSeconds = 1.2f;  // outlasts the period, so that it never lapses between two passes
constexpr float kAuraWalkSpeed = 1.2f;
constexpr float kAuraAttackSpeed = 0.33f;
constexpr Vec2 kAuraHalfExtents{0.5f, 0.5f};

// Runs a timer down, and winds it up again when it is due.
bool IsDue(float& secondsLeft, float deltaTime) {
    secondsLeft -= deltaTime;
    if (secondsLeft > 0) return false;
    // Starts from the full period and drops the overshoot, so one long frame makes the timer due
    // once, not several times.
    secondsLeft = kAuraPeriodSeconds;
    return true;
}

}  // namespace

REGISTER_COMPONENT(BrekEnemyController);

void BrekEnemyController::OnCreate() {
    // Subscribed once for the life of the object; ResetForPoolReuse does not touch it, so it
    // serves each later spawn.
    _sensor->OnHitTowers.Subscribe(this, [this](const std::vector<engine::Collider*>& towers) { OnHitTowers(towers); });
    // Pests walk through each other.
    Get<engine::Collider>()->touches.bits &= ~engine::LayerMask::Of({"Enemy"}).bits;
}

void BrekEnemyController::OnEnable() {
    // Only the first enabling after SetEnemyData plays the arrival; switching the node off and on
    // later does not repeat it. Set-up must therefore come before the node is enabled.
    if (!std::exchange(_life.shouldAppear, false)) return;
    _look->TakeFirstPose();
    _elite->ShowArrival();
    DoAppearAnimation();
}

void BrekEnemyController::OnDestroy() {
    if (_group) _group->Dissolve();
}

// ---- Set-up ----

void BrekEnemyController::SetEnemyData(const BrekEnemy& data, int id) {
    SetEnemyData(data, id, EliteVerdict{});
}

void BrekEnemyController::SetEnemyData(const BrekEnemy& data, int id, const EliteVerdict& verdict) {
    // Comes first, because it wipes state that the steps below fill in, such as the elite status
    // and _life.
    ResetForPoolReuse();
    // ResetForPoolReuse leaves this number alone, so it differs from one spawn of the same object
    // to the next.
    ++_spawnGeneration;

    // A copy of its own: the health scaling, the promotion and the name suffix below must not
    // reach the caller's data, or they would pile up from spawn to spawn.
    _data = std::make_shared<BrekEnemy>(data);
    // Takes the values before difficulty and elite status change them.
    _reactions->SetBaseValues(*_data);
    _data->hp *= DdaRuntimeState::Session().CurrentEnemyHpMultiplier();
    _elite->Promote(verdict, *_data);
    _data->enemyName += std::to_string(id);
    // Read after both changes, so that full health includes them: 100 hp at a multiplier of 1.2
    // gives 120 before any elite bonus.
    HpDefault = _data->hp;
    DefenseDefault = static_cast<float>(_data->defensePoint);

    GetNode()->SetName(_data->enemyName);
    GetNode()->SetScale(_data->scale);
    // The elite figures used from here on depend on the Promote call above.
    _look->Dress(*_data, _elite->BodyScale(), _elite->ClipSpeed(), _elite->Tint());
    _ui->SetUp(_elite->HealthBarY(_data->healthBarPositionY));
    _sensor->SetData(_data);
    ReplaceAttack();
    // Has to follow the reset, which would clear it; OnEnable uses it up.
    _life.shouldAppear = true;
}

void BrekEnemyController::ReplaceAttack() {
    if (_attack) {
        // Disabled before it is destroyed, so the old attack is already off when its successor is
        // added.
        _attack->SetEnabled(false);
        _attack->DestroyComponent();
    }
    // Kind() reads _data, and the clip speed comes from the elite part, so both must be set up by
    // now. The new component has events of its own, hence the fresh subscriptions.
    _attack = BrekEnemyAttackController::AddFor(Kind(), *GetNode());
    _attack->SetAttackAnimTimeScale(_elite->AttackClipSpeed());
    _attack->ActionAfterAttackHit.Subscribe(this, &BrekEnemyController::ContinuePlay);
    _attack->ActionAfterUltimate.Subscribe(this, [this] {
        // After an ultimate the pest goes back to its idle pose before it walks on; an ordinary
        // hit goes straight to ContinuePlay.
        _look->ShowIdle();
        ContinuePlay();
    });
}

void BrekEnemyController::RecycleToPool() {
    _elite->Demote();
    // An inactive pest stops here, so a repeated call does not hand it to the pool twice. The
    // elite status is dropped even so.
    if (!GetNode()->IsActive()) return;
    ResetForPoolReuse();
    if (const auto* battle = BrekGamePlayManager::Instance(); battle && battle->WaveManager()) {
        battle->WaveManager()->RemoveEnemy(this);
    }
    if (BrekPool* pool = BrekPool::Instance()) {
        // The wave manager has let go of the pest by now, so it no longer tracks one that lies in
        // the pool.
        pool->DespawnEnemy(this);
    } else {
        GetNode()->SetActive(false);
    }
}

// Brings the object back to a blank state. It runs both on return to the pool and at set-up, so it
// has to bear being run twice in a row.
void BrekEnemyController::ResetForPoolReuse() {
    StopRoutines();
    // Drops pending delayed calls, such as the death that StopSummon plans, which would otherwise
    // strike the next pest to use this object.
    engine::CancelCalls(this);
    // Must come before _life is replaced below: that would drop the handles of effects still
    // attached.
    ReturnAttachments();
    LinkingChainComponent::Forget(*GetNode());
    _reactions->Reset();
    _walk->Reset();
    _elite->Demote();
    _group->Reset();
    _look->Reset();
    _ui->Reset();
    // Listeners belong to the life that ends here; kept, they would hear of the next pest too.
    OnTakeDamageToLink.Clear();
    OnDied.Clear();
    _life = {};
    _sensor->OffCollider(true);
}

void BrekEnemyController::ReturnAttachments() {
    _reactions->ReturnVfx();
    _elite->ReturnAura();
    ReleaseEffect(_life.groundBeetleVfx);
    ReleaseEffect(_life.carriedPollen);
}

void BrekEnemyController::StopSummon(std::optional<float> consumingTimeSeconds) {
    // Only the first call in a life counts, so a second one cannot plan another death.
    if (std::exchange(_life.summonStopped, true)) return;
    if (_attack) _attack->StopSummon();
    // The game speed is read once, now; a later change does not alter the delay passed to After.
    const float gameSpeed = BrekUtils::GetGameSpeed();
    const float seconds = consumingTimeSeconds
                              ? ObstacleConsumeTiming::ResolveDeathDelaySeconds(*consumingTimeSeconds, gameSpeed)
                              : ObstacleConsumeTiming::ResolveFallbackDeathDelaySeconds(gameSpeed);
    After(seconds, [this] {
        // The pest may have died of something else during the wait.
        if (!_life.isDead) PlayDeadAnimation();
    });
}

// ---- Ticks ----

void BrekEnemyController::TickEffects(float deltaTime) {
    // Effects stop aging once the pest is dead, so none of them runs out on a body.
    if (_data && !_life.isDead && IsAlive()) _effectManager->Tick(deltaTime);
}

void BrekEnemyController::TickLogic(float deltaTime) {
    if (!_data) return;
    // Checked first, so that a pest found dead in this tick gives no more auras. The displays and
    // the damage group below tick whether it lives or not.
    CheckEnemyDead();
    _ui->Tick();
    _group->Tick(deltaTime);
    if (IsAlive()) TickAuras(deltaTime);
}

void BrekEnemyController::TickPhysicsLogic(float deltaTime) {
    if (_data && !_life.isDead && IsAlive()) _sensor->Tick(deltaTime);
}

void BrekEnemyController::TickAuras(float deltaTime) {
    const EnemyKindRules& rules = Rules();
    // The timer runs only for kinds that have the aura, since && stops before IsDue for the rest.
    if (rules.attackAura && IsDue(_life.secondsToAttackAura, deltaTime)) {
        // The effect names the target tower as its source; with no target, or a target without
        // data, the source is blank.
        const BrekTower* tower = _life.targetTower ? _life.targetTower->Data() : nullptr;
        TakeEffect(MakeEffect<IncreaseAttackSpeed>(kAuraSeconds, kAuraAttackSpeed, tower ? tower->towerCode : ""));
    }
    if (rules.hastensNeighbours && IsDue(_life.secondsToWalkAura, deltaTime)) HastenNeighbours();
}

void BrekEnemyController::HastenNeighbours() {
    constexpr int kMostNeighbours = 24;
    auto nearby = engine::OverlapBox(Position() + kBodyCenter, kAuraHalfExtents, engine::LayerMask::Of({"Enemy"}));
    // The cut comes before the checks below, so the pest itself and dead ones use up places: of 30
    // hits only the first 24 are looked at.
    if (nearby.size() > kMostNeighbours) nearby.resize(kMostNeighbours);
    for (const engine::Collider* collider : nearby) {
        auto* other = collider->Get<BrekEnemyController>();
        // The giver does not hasten itself, and a nest does not walk.
        if (!other || other == this || other->IsDead() || other->IsStationarySpawner()) continue;
        other->IncreaseMovementSpeed(kAuraWalkSpeed, kAuraSeconds);
    }
}

// ---- What it is ----

EnemyKind BrekEnemyController::Kind() const {
    // Before set-up the kind is None, so Rules() can be asked at any time.
    return _data ? _data->type : EnemyKind::None;
}
const EnemyKindRules& BrekEnemyController::Rules() const {
    return RulesOf(Kind());
}
const std::string& BrekEnemyController::DamageNumberPrefab() const {
    return _ui->DamageNumberTemplate();
}
BrekIconBuffController* BrekEnemyController::BuffIcons() const {
    return _effectManager->IconBuffController.Get();
}
BrekDynamicAnimation* BrekEnemyController::EnemyAnimation() const {
    return &_look->Main();
}
BrekDynamicAnimation* BrekEnemyController::BackEnemyAnimation() const {
    return &_look->Back();
}
bool BrekEnemyController::IsElite() const {
    return _elite->IsElite();
}
EliteAffix BrekEnemyController::GetEliteAffix() const {
    return _elite->Affix();
}
bool BrekEnemyController::IsDead() const {
    // Judged by health alone, apart from the _life.isDead flag that the ticks also check. A pest
    // without data does not count as dead.
    return _data && _data->hp <= 0;
}
bool BrekEnemyController::IsStun() const {
    return _walk->IsStunned();
}
bool BrekEnemyController::IsAttack() const {
    return _walk->IsAttacking();
}
int BrekEnemyController::AttackTypeNumber() const {
    return _data ? static_cast<int>(_data->attributes.attackType) : 0;
}
bool BrekEnemyController::IsMeleeAttacker() const {
    return _data && _data->attributes.attackType == EnemyAttributes::AttackTypes::Melee;
}
bool BrekEnemyController::IsRangeTower() const {
    return _data && _data->attributes.attackType == EnemyAttributes::AttackTypes::Range;
}
bool BrekEnemyController::IsStationarySpawner() const {
    // Goes by the attack pattern in the rules, so it holds for any kind with that pattern, while
    // the checks below each name a single kind.
    return Rules().pattern == AttackPattern::Nest;
}
bool BrekEnemyController::IsFireAntHive() const {
    return Kind() == EnemyKind::FireAntHive;
}
bool BrekEnemyController::IsWeaverAntHive() const {
    return Kind() == EnemyKind::WeaverAntNest;
}
bool BrekEnemyController::IsWaspNestHive() const {
    return Kind() == EnemyKind::WaspNest;
}
bool BrekEnemyController::IsTermineMount() const {
    return Kind() == EnemyKind::TermiteMount;
}
int BrekEnemyController::GetEnemyDefensePoint() const {
    return _data ? _data->defensePoint : 0;
}
bool BrekEnemyController::ShareDame() const {
    // True just when ShareDamageGroupOwner returns a leader; without a group leader that one is
    // null.
    return _group->Leader() != nullptr;
}
BrekEnemyController* BrekEnemyController::ShareDamageGroupOwner() const {
    return _group->Leader();
}

// ---- Sorting ----

void BrekEnemyController::SetOrderAnimLayer(int orderLayer, int sortingLayer) {
    // The elite part adds its own boost to the order, so callers pass the plain lane values.
    _look->SortIntoLane(orderLayer, sortingLayer, _elite->SortingBoost());
}
void BrekEnemyController::SetDefaultLayerForEnemyView() {
    _look->SortForPreview();
    _look->TakeFirstPose();
}
int BrekEnemyController::GetOrderLayer() const {
    return _look->Order();
}
int BrekEnemyController::GetSortingLayer() const {
    return _look->Lane();
}
const std::string& BrekEnemyController::GetSortingLayerName() const {
    return _look->LayerName();
}

// ---- Movement ----

void BrekEnemyController::DoAppearAnimation() {
    _walk->Appear();
}
void BrekEnemyController::DoMove() {
    _walk->SetOff();
}
void BrekEnemyController::StopMoving() {
    _walk->Pause();
}
void BrekEnemyController::ContinuePlay() {
    _walk->Resume();
}
void BrekEnemyController::ForceUpdateToIdle() {
    _walk->Halt();
}
void BrekEnemyController::SlowMoving(float timeScale) {
    _walk->SetSpeed(timeScale);
}
void BrekEnemyController::HitEnemyWillSlowMovingSpeed(float percent, float duration) {
    _walk->SlowFor(percent, duration);
}
void BrekEnemyController::IncreaseMovementSpeed(float percent, float duration) {
    _walk->HastenFor(percent, duration);
}
void BrekEnemyController::GetPushBack(float force) {
    _walk->PushBack(force);
}
void BrekEnemyController::SetImpactAnimation() {
    _look->Play(EnemyLook::State::Impact, true);
}

// ---- Shows and sounds ----

void BrekEnemyController::SetVFXGroundBeetle(Node* vfx) {
    // Setting the same effect again must not release it, as it stays in use. Passing null releases
    // the old one and leaves none.
    if (_life.groundBeetleVfx.Get() != vfx) ReleaseEffect(_life.groundBeetleVfx);
    _life.groundBeetleVfx = vfx;
}

void BrekEnemyController::ShowStack() {
    _ui->ShowStack();
}
void BrekEnemyController::ShowDamageNumberVFX(float number, bool plus) {
    plus ? _ui->ShowHealNumber(number) : _ui->QueueDamageNumber(number);
}
void BrekEnemyController::ShowDamageNumberVFXCritical(float) {
    // The amount is not shown: the critical display takes no number.
    _ui->ShowCritical();
}
void BrekEnemyController::ShowDodgeVFX() {
    _ui->ShowMiss();
}

void BrekEnemyController::PlayAttackSoundFX() const {
    // Sounds come from the data, so a pest that has not been set up stays silent.
    if (_data) PlaySfxAt(_data->sfxAttack, GetNode());
}

void BrekEnemyController::PlayGetHitAttackSoundFX(bool isRangeAttack) const {
    if (_data) PlaySfxAt(isRangeAttack ? _data->sfxGetHitRangeAttack : _data->sfxGetHitMeleeAttack, GetNode());
}

}  // namespace game
