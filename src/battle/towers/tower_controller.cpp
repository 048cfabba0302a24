// A tower's set-up, its deployment, its ticks and its return to the pool.
#include "battle/towers/tower_controller.h"

#include "base/log.h"
#include "battle/core/game_play_manager.h"
#include "battle/core/map/game_map_info.h"
#include "battle/core/pool.h"
#include "battle/core/sensors/tower_overlap_box.h"
#include "battle/enemies/effects/effect_manager.h"
#include "battle/enemies/effects/icon_buff_controller.h"
#include "battle/hud/game_play_top_view.h"
#include "battle/prep_results/endgame_history_collector.h"
#include "battle/towers/tower_attack_controller.h"
#include "battle/towers/tower_vfx.h"
#include "battle/towers/unit/tower_auras.h"
#include "battle/towers/unit/tower_combat_ui.h"
#include "battle/towers/unit/tower_look.h"
#include "battle/towers/unit/tower_status_effects.h"
#include "core/player/data_manager.h"
#include "core/player/tower_data.h"
#include "engine/scene/register.h"
#include "engine/tween/tween.h"
#include "ui/animation/dynamic_animation.h"

namespace game {

REGISTER_COMPONENT(BrekTowerController);

namespace {

using Clip = BrekConstant::AnimationState;

constexpr float kAuraBeatSeconds = 1;
constexpr float kFirstPollenDelay = 0.5f;  // real seconds

EndgameHistoryCollector& History() {
    // Needs a running battle, since the manager is used without a test.
    return BrekGamePlayManager::Instance()->EndgameHistory();
}

}  // namespace

void BrekTowerController::OnCreate() {
    _sensor = Get<BrekTowerOverlapBox>();
    _effectManager = Get<EffectManager>();
    _status = Get<TowerStatusEffects>();
    _ui = Get<TowerCombatUi>();
    _look = Get<TowerLook>();
    _status->Bind(*this);
    _ui->Bind(*this);
    // Subscribed once for the body and not in SetTowerData, where every reuse from the pool would
    // add another subscription and each hit would be handled several times.
    _sensor->OnHitEnemies.Subscribe(this, &BrekTowerController::OnHitEnemies);
}

void BrekTowerController::OnDestroy() {
    // The battle may already be gone when the scene is torn down.
    if (auto* battle = BrekGamePlayManager::Instance()) battle->RemoveTower(this);
}

BrekTowerAttackController* BrekTowerController::AttackController() const {
    return _behaviour.Get();
}

BrekDynamicAnimation* BrekTowerController::TowerDynamicAnimation() const {
    return _look->Animation();
}

EffectManager* BrekTowerController::Effects() const {
    return _effectManager.Get();
}

BrekIconBuffController* BrekTowerController::BuffIcons() const {
    return _effectManager->IconBuffController.Get();
}

const std::string& BrekTowerController::DamageNumberPrefab() const {
    // Looks the component up instead of using _ui, so it does not depend on OnCreate having run.
    return Get<TowerCombatUi>()->DamageNumberPrefab();
}

bool BrekTowerController::IsStun() const {
    return _status->IsStunned();
}

bool BrekTowerController::IsUltimate() const {
    return _behaviour && _behaviour->IsUltimate();
}

float BrekTowerController::DurationUltimate() const {
    return _behaviour ? _behaviour->DurationUltimate() : 0;
}

// ---- Set-up ----

void BrekTowerController::SetTowerData(const std::shared_ptr<BrekTower>& data) {
    if (data) SetTowerData(*data);
}

// Starts a new life in this body. The reset retires the old behaviour and blanks the life's flags
// before anything new is bound. Boosts come before HpDefault is taken, so the default includes
// them, and the behaviour comes last because it works on the finished data. The tower is left
// hidden with its collider off.
void BrekTowerController::SetTowerData(const BrekTower& data) {
    std::shared_ptr<BrekTower> copy = data.Copy();  // first, in case it is given its own
    ResetForPoolReuse();
    PositionX = PositionY = 0;
    _data = std::move(copy);
    ApplyBoosts();
    HpDefault = _data->hp;

    GetNode()->SetName(_data->towerName);
    GetNode()->SetScale(_data->scale);
    _look->Wear(*_data);
    _ui->SetHealthBar(_data->cachedHP);
    HideTower();
    _sensor->SetTowerData(_data);
    _sensor->OnOffCollider(false);
    ReplaceBehaviour();
}

void BrekTowerController::ApplyBoosts() {
    const BrekDataManager* player = BrekDataManager::Instance();
    const auto record = player ? player->GetTowerData()->GetTowerDataByCode(_data->towerCode) : nullptr;
    if (!record) return;
    const auto boost = [&](BrekConstant::BoostedAttribute attribute, float& stat) {
        // The bonus is rounded up and worked out from the unboosted stat: 25 with a coefficient of
        // 0.1 gains 3 and becomes 28.
        if (record->IsContainedBoostType(attribute)) stat += std::ceil(stat * _data->boostCoefficient);
    };
    boost(BrekConstant::BoostedAttribute::ATTACK, _data->damagePoint);
    boost(BrekConstant::BoostedAttribute::DEFENSE, _data->defensePoint);
    boost(BrekConstant::BoostedAttribute::SUPPORT, _data->hp);
}

void BrekTowerController::ReplaceBehaviour() {
    // Even a tower of the same kind gets a new component, so no field of the former life carries
    // over. A kind without a factory leaves _behaviour null, which the other methods have to allow
    // for.
    if (_behaviour) _behaviour->DestroyComponent();
    _behaviour = AddTowerAttackComponentByData(*GetNode(), Kind());
    if (!_behaviour) return;
    _behaviour->SetTowerAttackData(_data, TowerDynamicAnimation(), _attackGameObject.Get());
    _behaviour->ActionAfterUltimate.Subscribe(this, &BrekTowerController::AfterUltimate);
    // Has to follow SetTowerAttackData, which finds the skills component and gives it the data
    // whose stats are raised here.
    _behaviour->ApplyBonusStatsSkillTreeAbilities();
}

// Nothing that was asked for in one life may reach the next tower in this body.
void BrekTowerController::ResetForPoolReuse() {
    // Goes up at every reset, so a number noted in an earlier life no longer matches.
    ++_spawnGeneration;
    StopRoutines();
    engine::CancelCalls(this);
    engine::KillTweens(this);
    engine::KillTweens(GetNode());
    // Retired, not destroyed: the component stays on the node until ReplaceBehaviour exchanges it
    // for the next tower.
    if (_behaviour) _behaviour->Retire();
    _status->Reset();
    _ui->Reset();
    _look->Reset();
    _attackGameObject->SetActive(false);
    _sensor->OnOffCollider(false);
    // Puts all the flags of the life back to their defaults, isOffTheMap included, which is why
    // RecycleToPool sets that one again afterwards.
    _life = {};
}

// ---- Deployment ----

void BrekTowerController::Deselected() {
    if (!GetNode()->IsActive()) return;
    SetPlacementHighlight(false);
    ShowTower();
    // A tower that already stands on the map only loses its highlight and is shown; the steps
    // below belong to its first release.
    if (_life.isDeployed) return;

    // SetIdleAnimation returns early in the attacking pose, so that pose has to end before the
    // call below.
    EndPose(Pose::Attacking);
    _life.isDeployed = true;
    _sensor->DeselectedDrag();
    if (GamePlayTopView* topBar = BrekGamePlayManager::Instance()->GamePlayTopUI())
        topBar->Hold().Settle(HeldItem::Tower);
    SetIdleAnimation();
    After(0, [this] { ShowTower(); });  // the input may hide it again as it lets go
}

void BrekTowerController::OnPlacementAccepted() {
    if (_life.isAccepted) return;
    // Both flags are set outside the guard, so a failure inside it neither lets the placement run
    // twice nor hides from LeaveLane that the tower must leave its lane.
    _life.isAccepted = true;
    _life.isInLane = true;
    base::Guarded("BrekTowerController/OnPlacementAccepted", [this] {
        BrekGamePlayManager::Instance()->AddHistoryTower(GamePlayHistoryTower(_data->towerCode));
        CheckBuffAround();
        ShowReadyStatus();
        if (!_behaviour) return;
        _behaviour->SpawnSkillTreeVFX();
        After(kFirstPollenDelay, [this] {
            // A tower that dies within the half second spawns nothing, and a reset cancels the
            // call before the body is used again.
            if (!_life.isDead) _behaviour->CheckSpawnPollenAfterDeploying();
        });
    });
}

void BrekTowerController::AddPollenFromSkillTreeSupport() {
    if (_behaviour) _behaviour->ApplyGiveCostBackFromSupportSkillTreeAbilities();
}

void BrekTowerController::ShowReadyStatus() {
    // ArmsItself is asked of traps only, and a true answer leaves the arming to the kind.
    // Otherwise an interval of 0 or less arms the trap at once and a longer one waits on game
    // time.
    if (!IsTrap(Kind()) || (_behaviour && _behaviour->ArmsItself(_data->readyInterval))) return;
    if (_data->readyInterval <= 0) {
        SetReadyTrap();
    } else {
        _life.trapArming = After(_data->readyInterval, [this] { SetReadyTrap(); }, engine::Clock::Game);
    }
}

// ---- Looks ----

void BrekTowerController::SetDefense(bool defending) {
    if (defending) {
        _life.pose = Pose::Defending;
    } else if (IsDefense()) {
        _life.pose = Pose::None;
    }
}

void BrekTowerController::Flinch() {
    _life.pose = Pose::Flinching;
}

void BrekTowerController::EndPose(Pose pose) {
    // Clears just the pose it is given; whatever has replaced that pose in the meantime stays.
    if (_life.pose == pose) _life.pose = Pose::None;
}

void BrekTowerController::ShowTower() {
    _look->SetShown(true);
}

void BrekTowerController::HideTower() {
    _look->SetShown(false);
}

void BrekTowerController::SetPlacementHighlight(bool shown) {
    _look->SetHighlight(shown);
}

void BrekTowerController::SetOrderLayerUI(int order) {
    _look->SortForDragging(order);
}

void BrekTowerController::SetOrderAnimLayer(int order, float row) {
    _look->SortIntoLane(order, row);
}

void BrekTowerController::SetIdleAnimation() {
    // An ultimate or an attack keeps its clip, so a request for idle is dropped until it is over.
    if (!_behaviour || IsUltimate() || _life.pose == Pose::Attacking) return;
    // A defending tower goes on counting as defending although its clip changes to idle.
    if (_life.pose != Pose::Defending) _life.pose = Pose::Idle;
    if (IsTrap(Kind())) {
        SetTrapIdleAnimation();
    } else {
        TowerDynamicAnimation()->SetAnimation(Clip::Idle, true);
    }
}

// A trap stands about until it is armed, in its kind's armed clip. Then those that do not stand in the pests' way hide
// where only a boss can hurt them.
void BrekTowerController::SetTrapIdleAnimation() {
    const std::optional<Clip> ready = _behaviour->ArmedClip();
    if (ready) {
        TowerDynamicAnimation()->SetAnimation(_life.isTrapReady ? *ready : Clip::Idle, true);
        // An armed trap with a clip of its own needs nothing more. One whose kind gives no armed
        // clip goes on to ShowArming every time.
        if (_life.isTrapReady) return;
    }
    _behaviour->ShowArming();
    // Idle can be asked for repeatedly while the trap waits; one scheduled change is enough.
    if (_life.trapPose) return;
    // This wait is in real seconds, while ShowReadyStatus arms the trap in game seconds. With an
    // interval of 10 at double speed, the trap is armed after 5 real seconds and this comes after
    // 10.
    _life.trapPose = After(_data->readyInterval, [this, ready] {
        _life.isImmortal = !BlocksEnemies(Kind());
        _behaviour->ShowArmed();
        // At double speed it is armed, and may have sprung, before this comes.
        if (ready && _life.pose != Pose::Attacking) TowerDynamicAnimation()->SetAnimation(*ready, true);
    });
}

void BrekTowerController::RepairIfHidden() {
    if (!_look->NeedsRepair(!_life.isDead)) return;
    ShowTower();
    base::ReportFailure(
        "BrekTowerController/InvisibleDeployedTower",
        fmt::format("A deployed tower stayed hidden for {} consecutive logic ticks and was force-shown. "
                    "towerCode={}, position=({},{}), isDeploy={}, isAnimationDead={}, repairCount={}",
                    DeployedVisibilityWatchdog::HiddenTicksBeforeRepair, _data ? _data->towerCode : "", PositionX,
                    PositionY, _life.isDeployed, _life.isAnimationDead, _look->RepairCount()));
}

// ---- Ticks ----

void BrekTowerController::TickEffects(float deltaTime) {
    // Both are asked because DoDestroyTower sets isDead without touching the health.
    if (!_life.isDead && IsAlive()) _effectManager->Tick(deltaTime);
}

void BrekTowerController::TickLogic(float deltaTime) {
    // Comes first, so a tower found dead here skips its behaviour, status and auras in this same
    // tick. The data and the node are tested afterwards, as the death may have changed them. The
    // visibility check and the display still run for a dead tower, hence the later test of isDead.
    CheckTowerDead();
    if (!_data || !GetNode()->IsActive()) return;
    RepairIfHidden();
    _ui->Tick();
    if (_life.isDead) return;
    if (_behaviour) _behaviour->OnLogicTick(deltaTime);
    _status->Tick(deltaTime);
    TickBuffAround(deltaTime);
}

void BrekTowerController::TickPhysicsLogic(float deltaTime) {
    if (IsAlive()) _sensor->Tick(deltaTime);
}

void BrekTowerController::TickBuffAround(float deltaTime) {
    if (!_life.isDeployed) return;
    _life.secondsToAura -= deltaTime;
    // The remainder is dropped and not carried over, so the beat is at least a second long and
    // long ticks stretch it.
    if (_life.secondsToAura <= 0) CheckBuffAround();
}

void BrekTowerController::CheckBuffAround() {
    if (_life.isDead || IsDead()) return;
    // Restarted here and not in TickBuffAround, so the spread at placement counts as a beat too
    // and the next one comes a second later.
    _life.secondsToAura = kAuraBeatSeconds;
    SpreadAuras(*this);
}

// ---- Leaving ----

void BrekTowerController::DoDestroyTower() {
    // Dead at once, though the body remains for the dissolve. It leaves the map now, which frees
    // its cell and lane, and goes back to the pool when the dissolve ends.
    _life.isDead = true;
    LeaveMap();
    StandDown();
    _ui->HideRow();
    _look->Dissolve([this] { RecycleToPool(); });
}

void BrekTowerController::RecycleToPool() {
    // Does nothing after DoDestroyTower, but is needed when a body is recycled directly. It has to
    // come before the reset, which blanks isInLane, and before the position becomes -1, because
    // LeaveLane uses PositionY to find the lane.
    LeaveMap();
    ResetForPoolReuse();
    // Set again after the reset, so that a further LeaveMap on the pooled body removes nothing.
    _life.isOffTheMap = true;
    PositionX = PositionY = -1;
    if (auto* pool = BrekPool::Instance()) {
        pool->DespawnTower(this);
    } else {
        GetNode()->SetActive(false);
    }
}

// Once only: while a removed tower dissolves, another may already stand on its cell.
void BrekTowerController::LeaveMap() {
    if (std::exchange(_life.isOffTheMap, true)) return;
    LeaveLane();
    if (auto* battle = BrekGamePlayManager::Instance()) battle->RemoveTower(this);
}

void BrekTowerController::LeaveLane() {
    // isInLane is set when a placement is accepted, so a tower that was dragged but not placed
    // takes nothing off a lane. The exchange makes a second call harmless.
    if (!std::exchange(_life.isInLane, false)) return;
    if (auto* map = BrekGameMapInfo::Instance()) map->RemoveTowerFromLane(PositionY);
}

void BrekTowerController::ReturnAllVFXToPool() {
    _status->ReturnAllVFXToPool();
}

// ---- The battle's history ----

void BrekTowerController::RecordPlayerDeploy() {
    if (!IsNestEater(Kind())) RecordObstacleConsumerDeploy();
}

// A nest eater counts as deployed only once it has found its meal.
void BrekTowerController::RecordObstacleConsumerDeploy() {
    // A tower placed by the configuration returns before the exchange and is not counted. For
    // others, the first call finds false, sets true and records; later ones return here.
    if (_life.isConfigPlaced || std::exchange(_life.deployRecorded, true)) return;
    History().IncrementTowerDeploy(_data->towerCode);
}

void BrekTowerController::RecordSelfDestructOnce() {
    if (!std::exchange(_life.selfDestructRecorded, true)) History().IncrementTowerSelfDestructed(_data->towerCode);
}

}  // namespace game
