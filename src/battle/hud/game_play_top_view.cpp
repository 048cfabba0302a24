/*
 * Fills the battle's top bar for a level and keeps its tower cards tinted to match the pollen.
 * Start subscribes to the pollen count and dresses the bar for the level, while the StartInit
 * methods lay out the cards for a mode. The tower slots are fixed and refilled in place, whereas
 * the loadout's power-up cards are destroyed and built anew. Dealt cards are made here too, but
 * they join neither list.
 */
#include "battle/hud/game_play_top_view.h"

#include "base/log.h"
#include "battle/core/game_play_manager.h"
#include "battle/core/pollen_counter.h"
#include "battle/core/session/level_played.h"
#include "battle/hud/bar/hud_buttons.h"
#include "battle/hud/bar/pollen_box.h"
#include "battle/hud/bar/top_ui_destroy_item.h"
#include "battle/hud/bar/top_ui_tower_item.h"
#include "battle/hud/bar/tower_drag_icon.h"
#include "battle/hud/input/spawn_with_finger.h"
#include "battle/hud/power_ups/top_ui_power_up_item.h"
#include "battle/hud/random/random_grants.h"
#include "battle/hud/top_view_boss_health_bar.h"
#include "core/player/data_manager.h"
#include "core/player/user_data.h"
#include "core/text/texts.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/units/tower.h"
#include "core/units/unit_config_manager.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_groups.h"
#include "ui/graphics/graphics_adjust_recommendation_ui.h"

namespace game {
namespace {

constexpr int kLastLevelWithoutPowerUps = 5;
constexpr int kBeetleKingLevel = 50;
constexpr int kDealtTowersPollen = 500000;  // never runs out
constexpr Vec2 kDealtBoxPosition{12, -8};   // it takes the pollen counter's place too

BrekUnitConfigManager& Units() {
    return *BrekUnitConfigManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(GamePlayTopView);

// Without a tutorial manager there is nobody to tell, so nothing is registered.
void GamePlayTopView::OnEnable() {
    TutorialV2Manager* tutorials = TutorialV2Manager::Instance();
    if (!tutorials) return;
    // The panel that slides has no size of its own: the lessons point at the box it carries, where the first card
    // stands.
    tutorials->RegisterTarget("L13_LEFT_PANEL", imgTowerBox->GetNode());
    tutorials->RegisterTarget("L27_LEFT_PANEL", imgTowerBox->GetNode());
    tutorials->RegisterTarget("L30_POLLEN_TEXT", GetPollenCounterRect());
}

void GamePlayTopView::Start() {
    GetNode()->Add<BrekGraphicsRecommendationController>()->Init(this, _graphicsAdjustRecommendationUI);
    // From here on every change of the count tints the cards again, so code that alters the pollen
    // need not do it.
    CollectedPollen().onChanged.Subscribe(this, &GamePlayTopView::UpdateActiveTower);
    ShowLevel(LevelBeingPlayed());
    SetTowerBoxSprite(LevelBeingPlayed());
}

void GamePlayTopView::ShowLevel(int level) {
    for (const auto& label : {txtLevel, txtLevelBoss}) label->SetText(fmt::format("{} {}", Tr("LEVEL_IN_GAME"), level));
    const bool isBossLevel = BrekGamePlayManager::Instance()->IsBossLevel();
    ProgressBar->SetActive(!isBossLevel);
    BossHealthBar->GetNode()->SetActive(isBossLevel);
    // Level 50 gets the king beetle's bar; every other boss level gets the worm's.
    if (isBossLevel) BossHealthBar->Setup(level == kBeetleKingLevel ? "kingbeetle" : "worm", nullptr, false);
}

// Leaves the bar as it is for a level with no wave list or one outside the random modes. Among the
// random modes, CORE_GAMEPLAY_3 gets the tower box and any other the power-up box.
void GamePlayTopView::SetTowerBoxSprite(int level) {
    const auto waves = WaveListOf(level);
    if (!waves || !IsRandomMode(*waves)) return;
    HidePollenUI();
    const bool dealsTowers = waves->coreGamePlay == BrekCoreGamePlay::CORE_GAMEPLAY_3;
    imgTowerBox->picture = dealsTowers ? "tower_spawn_box" : "powerup_spawn_box";
    imgTowerBox->GetNode()->SetAnchoredPosition(kDealtBoxPosition);
    _dealtTray->SetActive(true);
}

bool GamePlayTopView::ShowGraphicsAdjustmentRecommendation() {
    return _graphicsAdjustRecommendationUI && _graphicsAdjustRecommendationUI->Show();
}

void GamePlayTopView::SetActiveButtonX2SpeedAfterTutorial() {
    _buttons->SetActiveButtonX2SpeedAfterTutorial();
}

void GamePlayTopView::EnableTopUIButton(bool enabled) {
    _buttons->EnableTopUIButton(enabled);
}

void GamePlayTopView::HidePause() {
    _buttons->HidePause();
}

// ---- Laying out the cards ----

void GamePlayTopView::StartInitUI() {
    InitTowers(Units().GetSelectedTowers());
    InitPowerUps();
}

// ResetTowerUI leaves the panel itself shown and hides only the fixed slots, so the tray has a
// visible bar around it.
void GamePlayTopView::StartInitRandomModeUI() {
    ResetTowerUI();
    HidePollenUI();
    _dealtTray->SetActive(true);
    InitPowerUps();
}

void GamePlayTopView::StartInitUIWithLevelLists(const BrekEnemyWaveList& level, int powerUpUses) {
    InitTowers({level.towerUseAtLevel.begin(), level.towerUseAtLevel.end()});
    ShowPowerUps({level.powerUpUseAtLevel.begin(), level.powerUpUseAtLevel.end()});
    // This has to follow ShowPowerUps, which replaces the whole list; uses set before it would go
    // to cards that are then destroyed.
    for (const auto& card : powerUps) card->UpdateNumberOfUse(powerUpUses);
}

void GamePlayTopView::ResetTowerUI() {
    SetActiveLeftPanelTowerUI(true);
    for (const auto& card : _towerItems) card->GetNode()->SetActive(false);
}

void GamePlayTopView::InitTowers(const std::vector<std::shared_ptr<BrekTower>>& towers) {
    SetActiveLeftPanelTowerUI(true);
    // Goes by slots, not by towers. With six slots and four towers, the last two are disabled, as
    // is any slot whose tower is null; towers beyond the last slot are not shown.
    for (size_t slot = 0; slot < _towerItems.size(); ++slot) {
        if (slot < towers.size() && towers[slot]) {
            _towerItems[slot]->SetData(towers[slot], BrekCoreGamePlay::CORE_GAMEPLAY_1);
        } else {
            _towerItems[slot]->DisableItem();
        }
    }
    // The cards have new costs but the pollen may not have changed, so no notification would tint
    // them.
    UpdateActiveTower(CollectedPollen().Value());
    RegisterDeployTarget();
}

// Points the deploy lesson at the Caterpillar's card, or at the first slot if that is active. With
// neither, no target is registered. The warning is kept to level 1 with its tutorial showing.
// There must be at least one slot, as front() is undefined on an empty list.
void GamePlayTopView::RegisterDeployTarget() {
    TutorialV2Manager* tutorials = TutorialV2Manager::Instance();
    if (!tutorials) return;
    Node* target = GetTowerUIPosition(TowerKind::Caterpillar);
    if (!target && _towerItems.front()->GetNode()->IsActive()) {
        target = _towerItems.front()->GetNode();
        if (tutorials->IsShowGamePlayTutorial() && LevelBeingPlayed() == 1) {
            base::LogWarning(
                "[TutorialV2] no Caterpillar icon in the top UI; the deploy finger falls back to the first tower");
        }
    }
    if (target) tutorials->RegisterTarget("L1_DEPLOY_TOWER", target);
}

void GamePlayTopView::BlockedBufferMilkweedTower() {
    for (const auto& card : _towerItems) {
        // Hides the card but keeps its data, so UpdateActiveTower still counts it among the filled
        // slots.
        if (card->Data() && IsMilkweed(card->Data()->type)) card->GetNode()->SetActive(false);
    }
}

void GamePlayTopView::InitPowerUps() {
    std::vector<std::shared_ptr<BrekPowerUp>> offered;
    // Looks at the player's own current level, not the level being played: at 5 nothing is
    // offered, from 6 on each unlocked power-up is.
    if (BrekDataManager::Instance()->GetUserData()->CurrentLevel() > kLastLevelWithoutPowerUps) {
        for (const auto& powerUp : Units().GetPowerUpData().powerUps) {
            if (powerUp && BrekPowerUpOwnership::IsUnlocked(powerUp->powerUpCode)) offered.push_back(powerUp);
        }
    }
    ShowPowerUps(offered);
}

// The list always matches the row: old cards are destroyed and their references dropped together.
// An empty offer hides the row altogether.
void GamePlayTopView::ShowPowerUps(const std::vector<std::shared_ptr<BrekPowerUp>>& offered) {
    _initPowerUpTransfrom->DestroyChildren();
    _initPowerUpTransfrom->SetActive(!offered.empty());
    powerUps.clear();
    for (const auto& powerUp : offered) {
        auto* card = engine::Instantiate<TopUIPowerUpItem>(_powerUpTemplateForUI, _initPowerUpTransfrom.Get());
        card->GetNode()->SetName(powerUp->powerUpName);
        card->SetPowerUpData(*powerUp, BrekCoreGamePlay::CORE_GAMEPLAY_1, false);
        powerUps.emplace_back(card);
    }
}

// ---- The modes that deal cards ----

void GamePlayTopView::SetTowerRandomData(const BrekEnemyWaveList& level) {
    SetStartMoney(kDealtTowersPollen);
    _grants->StartTowers(level);
}

void GamePlayTopView::SetPowerUpRandomData(const BrekEnemyWaveList& level) {
    _grants->StartPowerUps(level);
}

void GamePlayTopView::RandomToGetTower() {
    _grants->Grant();
}

void GamePlayTopView::RandomToGetPowerUp() {
    _grants->Grant();
}

// The new card is not added to _towerItems, so changes in pollen do not tint it through
// UpdateActiveTower.
TopUITowerItem* GamePlayTopView::DealTowerCard(std::shared_ptr<BrekTower> tower) {
    auto* card = engine::Instantiate<TopUITowerItem>(_towerItemTemplate, _towerUIContent.Get());
    card->SetData(std::move(tower), BrekCoreGamePlay::CORE_GAMEPLAY_3);
    return card;
}

// Kept out of powerUps, so the next ShowPowerUps neither clears it nor counts it as part of the
// loadout.
TopUIPowerUpItem* GamePlayTopView::DealPowerUpCard(const std::shared_ptr<BrekPowerUp>& powerUp) {
    auto* card = engine::Instantiate<TopUIPowerUpItem>(_powerUpTemplateCoreGamePlay4, _towerUIContent.Get());
    card->GetNode()->SetName(powerUp->powerUpName);
    card->SetPowerUpData(*powerUp, BrekCoreGamePlay::CORE_GAMEPLAY_4, true);
    return card;
}

void GamePlayTopView::RemoveTowerGamePlay3FromList(TopUITowerItem* item) {
    _grants->Forget(item->GetNode());
}

void GamePlayTopView::RemovePowerUpGamePlay4FromList(TopUIPowerUpItem* item) {
    _grants->Forget(item->GetNode());
}

// ---- Pollen ----

void GamePlayTopView::SetStartMoney(int pollen) {
    CollectedPollen().Set(pollen);
}

void GamePlayTopView::UpdatePollenUI(int amount) {
    CollectedPollen().Add(amount);
}

void GamePlayTopView::PlusPollent(int amount, std::function<void(int)> onCredited) {
    _pollen->Gain(amount, std::move(onCredited));
}

void GamePlayTopView::UpdateActiveTower(int pollen) {
    for (const auto& card : _towerItems) {
        // A card costing 100 is dim at 99 and lit at exactly 100. With no pollen at all even a
        // card that costs nothing is dim. Empty slots are skipped, having no cost to compare.
        if (card->Data()) pollen < 1 || pollen < card->Data()->cost ? card->NonActiveColor() : card->ActiveColor();
    }
}

// Only the display goes; the count behind it can still be set and still drives the card tints.
void GamePlayTopView::HidePollenUI() {
    _pollen->GetNode()->SetActive(false);
}

Node* GamePlayTopView::GetTransformTopPollenUI() const {
    return _pollen->Text();
}

// This is the node that HidePollenUI switches off, so in the random modes the lesson target
// registered from it is inactive.
Node* GamePlayTopView::GetPollenCounterRect() const {
    return _pollen->GetNode();
}

Node* GamePlayTopView::GetPollenIconRect() const {
    return _pollen->Icon();
}

}  // namespace game
