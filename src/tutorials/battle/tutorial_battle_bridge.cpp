/*
 * Passes the tutorial's questions and orders on to the running battle, its wave manager, its top
 * bar and the effect pool. Start registers the bridge with the tutorial manager, and from then on
 * calls come in through the host interface. None of those objects is kept: each call looks them up
 * again and, if one is absent, does nothing or answers false, zero, null or nullopt. Tutorial
 * steps can therefore ask at moments when the battle is only partly there.
 */
#include "tutorials/battle/tutorial_battle_bridge.h"

#include "battle/core/game_play_manager.h"
#include "battle/core/pollen_collectable_item.h"
#include "battle/core/pool.h"
#include "battle/core/wave_manager.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/hud/game_play_top_view.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "engine/scene/register.h"
#include "engine/widgets/layout.h"

namespace game {

REGISTER_COMPONENT(TutorialBattleBridge);

void TutorialBattleBridge::Start() {
    // If there is no tutorial manager at this moment the bridge stays unregistered; nothing here
    // tries again later.
    if (auto* tutorials = TutorialV2Manager::Instance()) tutorials->SetBattle(this, this);
}

// May be null, so callers test it before use.
BrekGamePlayManager* TutorialBattleBridge::Battle() const {
    return BrekGamePlayManager::Instance();
}

// Null both when there is no battle and when the battle has no top bar, which lets callers make
// one test for the two cases.
GamePlayTopView* TutorialBattleBridge::TopBar() const {
    BrekGamePlayManager* battle = Battle();
    return battle ? battle->GamePlayTopUI() : nullptr;
}

// ---- Waves and pollen ----

bool TutorialBattleBridge::HasWaveManager() const {
    return Battle() && Battle()->WaveManager();
}

bool TutorialBattleBridge::HaveWavesStarted() const {
    return HasWaveManager() && Battle()->WaveManager()->IsWaveStarted();
}

void TutorialBattleBridge::StartWave() {
    if (Battle()) Battle()->StartWave();
}

// Goes straight to the wave manager, while StartWave goes through the battle. Steps that want the
// waves without sky pollen use this one.
void TutorialBattleBridge::StartWaveManager(bool start) {
    if (HasWaveManager()) Battle()->WaveManager()->StartWave(start);
}

// Looks only at whether the node is active. A dead pest whose node is still active counts here,
// though NearestEnemyPosition passes over it.
bool TutorialBattleBridge::HasActiveEnemies() const {
    if (!HasWaveManager()) return false;
    for (const auto& enemy : Battle()->WaveManager()->EnemiesInstance()) {
        if (enemy && enemy->GetNode()->IsActive()) return true;
    }
    return false;
}

// Pests beyond furthestX are dropped before distances are compared. With an anchor of (8.5, 2) and
// a limit of 8.5, a pest at (9, 2) is only 0.5 away but is skipped, and one at (6, 2), 2.5 away,
// is returned. At equal distances the earlier one in the list stays. The result is nullopt when no
// pest fits.
std::optional<Vec2> TutorialBattleBridge::NearestEnemyPosition(Vec2 to, float furthestX) const {
    if (!HasWaveManager()) return std::nullopt;
    std::optional<Vec2> nearest;
    for (const auto& enemy : Battle()->WaveManager()->EnemiesInstance()) {
        if (!enemy || !enemy->GetNode()->IsActive() || enemy->IsDead()) continue;
        const Vec2 at = enemy->GetNode()->Position();
        if (at.x > furthestX) continue;
        if (!nearest || glm::distance(at, to) < glm::distance(*nearest, to)) nearest = at;
    }
    return nearest;
}

void TutorialBattleBridge::AddPollen(int amount) {
    if (Battle()) Battle()->AddPollen(amount);
}

Node* TutorialBattleBridge::DropPollenWithPosition() {
    return Battle() ? Battle()->DropPollenWithPosition({}) : nullptr;
}

void TutorialBattleBridge::KeepPollenUntilCollected(Node* pollen) {
    // A null node, or one without the pollen component, is ignored.
    if (auto* item = pollen ? pollen->Get<PollenCollectableItem>() : nullptr) item->StopAllTweens();
}

std::optional<Vec2> TutorialBattleBridge::TryGetPollenPosition() const {
    return Battle() ? Battle()->TryGetPollenPosition() : std::nullopt;
}

// ---- Towers and cells ----

int TutorialBattleBridge::PlacedTowerCount() const {
    // Zero can mean no battle as well as no towers.
    return Battle() ? Battle()->PlacedTowerCount() : 0;
}

Node* TutorialBattleBridge::TryGetTowerTransformByIndex(int index) const {
    return Battle() ? Battle()->TryGetTowerTransformByIndex(index) : nullptr;
}

std::optional<Vec2> TutorialBattleBridge::TryGetFirstTowerPosition() const {
    return Battle() ? Battle()->TryGetFirstTowerPosition() : std::nullopt;
}

std::optional<Vec2> TutorialBattleBridge::TryGetTowerPositionByType(TowerTypeAnimationEspecial kind) const {
    return Battle() ? Battle()->TryGetTowerPositionByType(kind) : std::nullopt;
}

bool TutorialBattleBridge::IsTowerCellFree(int x, int y) const {
    return Battle() && Battle()->IsTowerCellFree(x, y);
}

// ---- The top bar ----

void TutorialBattleBridge::SetActiveButtonX2SpeedAfterTutorial() {
    if (GamePlayTopView* bar = TopBar()) bar->SetActiveButtonX2SpeedAfterTutorial();
}

void TutorialBattleBridge::RebuildTopBarLayout() {
    // The bar can exist without its content, and the layout needs the content node, so both are
    // tested.
    if (GamePlayTopView* bar = TopBar(); bar && bar->GetContent()) engine::RebuildLayout(*bar->GetContent());
}

// Without a top bar slot is not written, so a caller must check the returned node before it reads
// the slot.
Node* TutorialBattleBridge::GetTowerUIPosition(TowerTypeAnimationEspecial kind, int* slot) const {
    GamePlayTopView* bar = TopBar();
    return bar ? bar->GetTowerUIPosition(kind, slot) : nullptr;
}

// Without a top bar this is false, which reads the same as an item that is ready.
bool TutorialBattleBridge::IsTowerItemRecharging(TowerTypeAnimationEspecial kind) const {
    GamePlayTopView* bar = TopBar();
    return bar && bar->IsTowerItemRecharging(kind);
}

std::optional<int> TutorialBattleBridge::TryReleaseTowerItem(TowerTypeAnimationEspecial kind) {
    GamePlayTopView* bar = TopBar();
    return bar ? bar->TryReleaseTowerItem(kind) : std::nullopt;
}

bool TutorialBattleBridge::IsPowerUpSelected(BrekPowerUp::Type type) const {
    GamePlayTopView* bar = TopBar();
    return bar && bar->IsPowerUpSelected(type);
}

Node* TutorialBattleBridge::GetPowerUpsUIPosition(int index) const {
    GamePlayTopView* bar = TopBar();
    return bar ? bar->GetPowerUpsUIPosition(index) : nullptr;
}

Node* TutorialBattleBridge::HudRoot() const {
    GamePlayTopView* bar = TopBar();
    return bar ? bar->GetNode() : nullptr;
}

// ---- The pool ----

Node* TutorialBattleBridge::SpawnEffect(std::string_view templateName, Vec2 position, float rotation, float scale) {
    BrekPool* pool = BrekPool::Instance();
    return pool ? pool->Spawn(templateName, position, rotation, scale) : nullptr;
}

void TutorialBattleBridge::Despawn(Node* effect) {
    if (BrekPool* pool = BrekPool::Instance()) pool->Despawn(effect);
}

}  // namespace game
