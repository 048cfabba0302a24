/*
 * Removes the tower nearest to the tool's position when the tool is armed. UseDestroyTowerItem
 * arms and scans at once, and the component hooks run the same scan, which ends immediately while
 * the tool is unarmed. A hit goes to Remove, which updates the battle's records, destroys the
 * tower and then informs the top bar, analytics and tutorials.
 */
#include "battle/towers/destroy_tower_controller.h"

#include "battle/core/game_play_manager.h"
#include "battle/hud/game_play_top_view.h"
#include "battle/prep_results/endgame_history_collector.h"
#include "battle/towers/tower_controller.h"
#include "core/audio/audio_manager.h"
#include "core/tutorials/tutorial_event_bus.h"
#include "engine/physics/queries.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "telemetry/analytics_manager.h"

namespace game {

REGISTER_COMPONENT(BrekDestroyTowerController);

namespace {

constexpr float kReach = 0.25f;

}  // namespace

void BrekDestroyTowerController::UseDestroyTowerItem() {
    _isDestroy = true;
    ScanAndUseItem();
}

void BrekDestroyTowerController::ScanAndUseItem() {
    // Disarms before looking, so a miss uses up the arming just as a hit does.
    if (!std::exchange(_isDestroy, false)) return;
    const Vec2 place = GetNode()->Position();
    const std::vector<engine::Collider*> beneath = engine::OverlapCircle(place, kReach, _layerMaskTower);
    if (beneath.empty()) return;
    // Distance is taken to the collider's node, not to its edge. The early return above matters,
    // since a minimum needs at least one element.
    const engine::Collider* nearest = std::ranges::min(beneath, {}, [place](const engine::Collider* collider) {
        return glm::distance(place, collider->GetNode()->Position());
    });
    // If the nearest collider carries no tower controller nothing is removed, and the next nearest
    // is not tried.
    if (auto* tower = nearest->Get<BrekTowerController>()) Remove(*tower);
}

void BrekDestroyTowerController::Remove(BrekTowerController& tower) {
    BrekGamePlayManager& battle = *BrekGamePlayManager::Instance();
    // What reads the tower, its code and its node, stays ahead of DoDestroyTower.
    battle.UpdateRemainingAmountHistoryTower(tower.Data()->towerCode);
    battle.EndgameHistory().IncrementTowerDestroyedByPlayer(tower.Data()->towerCode);
    CreatedVfxDestroyTower(*tower.GetNode());
    tower.DoDestroyTower();

    BrekAudioManager::Instance()->PlaySfx(AudioName::RemoveTower);
    if (GamePlayTopView* topBar = battle.GamePlayTopUI()) topBar->StartCoolDownForCurrentDestroyTower();
    BrekAnalyticsManager::Instance()->AnalyticWithCustomKey(Analytic::GAMEPLAY_REMOVE_TOWER);
    TutorialEventBus::Publish(TutorialEventType::TowerDestroyed);
}

void BrekDestroyTowerController::CreatedVfxDestroyTower(const Node& target) const {
    if (_vfxClickTower.empty()) return;
    Node* effect = engine::Instantiate(_vfxClickTower);
    effect->SetPosition(target.Position());
    effect->SetRotation(target.WorldRotation() + effect->Rotation());
    // Sized from the target, so a tower at scale 1.5 gets an effect at scale 3.
    effect->SetScale(2.0f * target.WorldScale());
    engine::DelayedCall(effect, DESTROY_VFX_LIFETIME, [effect] { effect->Destroy(); }, engine::Clock::Game);
}

}  // namespace game
