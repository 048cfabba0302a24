/*
 * Tracks which card of the top bar is picked and carries that pick to the spawner that will place
 * it. A new pick puts the other cards back and empties the spawners, then fills its own; Update
 * later hands a fresh finger to the spawner of the card it came down on. After a use the cool-down
 * methods drop the hold and let go of the cached card, and the deselect methods switch a card off.
 * The three cached cards are the state these steps share, and IsOn tells whether a cached one is
 * still picked.
 */
#include "base/log.h"
#include "battle/core/game_play_manager.h"
#include "battle/core/pollen_counter.h"
#include "battle/core/pool.h"
#include "battle/hud/bar/pollen_box.h"
#include "battle/hud/bar/top_ui_destroy_item.h"
#include "battle/hud/bar/top_ui_tower_item.h"
#include "battle/hud/bar/tower_drag_icon.h"
#include "battle/hud/game_play_top_view.h"
#include "battle/hud/input/spawn_with_finger.h"
#include "battle/hud/power_ups/top_ui_power_up_item.h"
#include "core/tutorials/tutorial_event_bus.h"
#include "core/units/tower.h"
#include "core/units/unit_config_manager.h"
#include "engine/input/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/hit_test.h"

namespace game {
namespace {

BrekGamePlayManager& Battle() {
    return *BrekGamePlayManager::Instance();
}

template <class Card>
bool IsPicked(const Ref<Card>& card) {
    // The cached card alone is not enough: the deselect methods switch a card off but leave it
    // cached.
    return card && card->IsOn();
}

}  // namespace

// The cards have heard of a new finger by now. One that came down on the picked card may drag it out.
void GamePlayTopView::Update() {
    // Also guards the front() below, which needs at least one touch.
    if (!engine::Input::PointerPressed()) return;
    const engine::FingerPtr finger = engine::Input::Touches().front();
    const Node* pressed = engine::HitTest(finger->position);
    const auto isPressed = [pressed](const auto& card) {
        // The hit may land on a child of the card, such as a picture on it, so any node inside the
        // card counts. `pressed` is null when the finger met no widget.
        return IsPicked(card) && pressed && pressed->IsInside(card->GetNode());
    };
    if (isPressed(_cacheTowerItem)) _brekSpawnTowerWithFinger->WaitAndSpawn(finger);
    if (isPressed(_cachePowerUpItem)) _brekSpawnPowerUpWithFinger->SpawnPowerUp(finger);
    if (isPressed(_cacheDestroyTowerItem)) _brekSpawnDestroyTowerWithFinger->WaitAndSpawn(finger);
    // A picked tower's icon also follows a finger that came down outside every widget, so a tower
    // can be picked with one touch and carried with the next.
    if (isPressed(_cacheTowerItem) || (IsPicked(_cacheTowerItem) && !pressed)) _dragIcon->TakeUp(*_cacheTowerItem);
}

// ---- Picking ----

void GamePlayTopView::PutBackAllBut(const engine::Component* picked) {
    // Picking the same card again puts nothing back, since it is not another card.
    const auto isOther = [picked](const auto& card) { return IsPicked(card) && card.Get() != picked; };
    if (isOther(_cacheTowerItem)) {
        ForceDeselectTower();
        Battle().TurnOffAllMapHighLight();
        Battle().TurnOffMapItemSameEnemyPosition();
    }
    if (isOther(_cachePowerUpItem)) ForceDeselectPowerUp();
    if (isOther(_cacheDestroyTowerItem)) OnDeSelectDestroyTower();
    // The spawners are emptied even when the same card is picked again, so a pick must call this
    // first and fill its own spawner afterwards; the other order would wipe what was just set.
    for (const auto& spawner :
         {_brekSpawnTowerWithFinger, _brekSpawnPowerUpWithFinger, _brekSpawnDestroyTowerWithFinger}) {
        spawner->spawnTemplate.clear();
        spawner->towerDataToSpawn = nullptr;
    }
}

void GamePlayTopView::UpdateTowerDataForSpawn(TopUITowerItem* item) {
    PutBackAllBut(item);
    _cacheTowerItem = item;
    const int pollen = CollectedPollen().Value();
    // With 40 pollen a card of cost 50 is refused. The first test also refuses a card of cost 0
    // while there is no pollen.
    if (pollen < 1 || pollen < item->Data()->cost) {
        base::Log("Not enough Pollen!!!!");
        // The deselect works through the cached card, so the cache is cleared after it.
        // ReturnTower then finds no selected kind and sends its signal with an empty one.
        ForceDeselectTower();
        _cacheTowerItem = nullptr;
        ReturnTower();
        return _pollen->ShowNotEnough();
    }
    _hold.Pick(HeldItem::Tower);
    _brekSpawnTowerWithFinger->towerDataToSpawn =
        BrekUnitConfigManager::Instance()->GetConfigTowerByTowerCode(item->Data()->towerCode);
    _brekSpawnTowerWithFinger->spawnTemplate = BrekPool::Instance()->TowerTemplate();
    TutorialEventBus::Publish(TutorialEventType::TowerPickedForDeploy);
}

void GamePlayTopView::UpdatePowerUpDataForSpawn(TopUIPowerUpItem* item) {
    PutBackAllBut(item);
    _cachePowerUpItem = item;
    // Putting another card back has undone these two.
    _hold.Pick(HeldItem::PowerUp);
    Battle().TurnOnMapItemSameEnemyPosition();
    _brekSpawnPowerUpWithFinger->spawnTemplate = item->Data()->controller;
    _brekSpawnPowerUpWithFinger->powerUpDataToSpawn =
        BrekUnitConfigManager::Instance()->GetConfigPowerUpByCode(item->Data()->powerUpCode);
}

void GamePlayTopView::UpdateDestroyTowerDataForSpawn(TopUIDestroyItem* item) {
    PutBackAllBut(item);
    _cacheDestroyTowerItem = item;
    _brekSpawnDestroyTowerWithFinger->spawnTemplate = _destroyTowerTool;
    _brekSpawnDestroyTowerWithFinger->destroyDataToSpawn = item->data;
}

std::optional<TowerKind> GamePlayTopView::GetSelectedTowerType() const {
    if (!_cacheTowerItem || !_cacheTowerItem->Data()) return std::nullopt;
    return _cacheTowerItem->Data()->type;
}

std::optional<BrekPowerUp::Type> GamePlayTopView::GetSelectedPowerUpType() const {
    if (!_cachePowerUpItem || !_cachePowerUpItem->Data()) return std::nullopt;
    return _cachePowerUpItem->Data()->type;
}

TopUIPowerUpItem* GamePlayTopView::GetSelectedPowerUpItem() const {
    return _cachePowerUpItem.Get();
}

bool GamePlayTopView::IsPowerUpSelected(BrekPowerUp::Type type) const {
    // Both the hold and the cached card must agree. With no card the optional is empty, which
    // equals no type, so the answer is false.
    return _hold.IsPicked(HeldItem::PowerUp) && GetSelectedPowerUpType() == type;
}

// ---- After a use ----

void GamePlayTopView::StartCoolDownForCurrentTower() {
    _hold.Drop();
    // The cache is emptied before the animation starts, so whatever that sets off finds no tower
    // picked; the local reference is used from here on.
    const auto card = std::exchange(_cacheTowerItem, nullptr);
    if (!card) return;
    // The cost is copied into the callback, so the sum taken is the one that held at the time of
    // the use. A counter already at 0 is left alone.
    card->StartCoolDownAnimation([cost = card->Data()->cost] {
        if (CollectedPollen().Value() >= 1) CollectedPollen().Add(-cost);
    });
}

// The use is taken from the stock first: one refused is no use at all, and leaves the card as it was.
bool GamePlayTopView::StartCoolDownForCurrentPowerUp() {
    _hold.Drop();
    const Ref<TopUIPowerUpItem> card = _cachePowerUpItem;
    // A refused use ends here with the hold dropped and the cache cleared, but nothing recorded
    // and no cool-down. With no card cached there is no stock to ask, and the use still counts and
    // returns true.
    if (card && !card->TakeUse()) {
        _cachePowerUpItem = nullptr;
        return false;
    }
    Battle().RecordPowerUpUsed();
    if (card) {
        BrekAnalyticsManager::Instance()->AnalyticWithOneParam(Analytic::GAMEPLAY_POWER_UP_USE,
                                                               AnalyticParam::POWERUP_CODE, card->Data()->powerUpCode);
        card->StartCoolDownAnimation([this] { _cachePowerUpItem = nullptr; });
    }
    _cachePowerUpItem = nullptr;
    return true;
}

void GamePlayTopView::StartCoolDownForCurrentDestroyTower() {
    _hold.Drop();
    if (const auto card = _cacheDestroyTowerItem) {
        // The card stays cached until the callback runs, whereas the tower and power-up versions
        // clear theirs at once.
        card->StartCoolDownAnimation([this] { _cacheDestroyTowerItem = nullptr; });
    }
}

// ---- Putting back ----

void GamePlayTopView::HideTowerUI() {
    _dragIcon->Hide();
}

void GamePlayTopView::OnDeSelectTower() {
    HideTowerUI();
    if (_cacheTowerItem) _cacheTowerItem->OnDeSelectTower();
}

void GamePlayTopView::ReturnTower() {
    // Read before the hold is returned, so the signal names the tower that was selected when the
    // call came in.
    const auto kind = GetSelectedTowerType();
    _hold.Return(HeldItem::Tower);
    TutorialDeploySignals::NotifyTowerReturned(kind);
}

void GamePlayTopView::ForceDeselectTower() {
    HideTowerUI();
    if (_cacheTowerItem) _cacheTowerItem->ForceDeselectTower();
}

void GamePlayTopView::OnDeSelectPowerUp() {
    if (_cachePowerUpItem) _cachePowerUpItem->OnDeSelectPowerUp();
}

void GamePlayTopView::ForceDeselectPowerUp() {
    if (_cachePowerUpItem) _cachePowerUpItem->ForceDeselectPowerUp();
}

void GamePlayTopView::OnDeSelectDestroyTower() {
    if (_cacheDestroyTowerItem) _cacheDestroyTowerItem->OnDeSelectDestroyTower();
}

}  // namespace game
