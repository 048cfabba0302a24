/*
 * Finds tower and power-up cards in the top bar and reads or changes them for callers, from their
 * place on screen to their stock and a summary of the loadout for analytics. Tower lookups by kind
 * share one finder that passes over inactive cards, while power-up lookups go by type or code
 * through the whole list. A lookup that finds no card answers with null, an empty optional or a
 * fallback, but enabling a card by slot needs a slot that exists.
 */
#include "battle/core/session/level_played.h"
#include "battle/hud/bar/top_ui_destroy_item.h"
#include "battle/hud/bar/top_ui_tower_item.h"
#include "battle/hud/game_play_top_view.h"
#include "battle/hud/power_ups/top_ui_power_up_item.h"
#include "core/player/data_manager.h"
#include "core/player/power_up_data.h"
#include "core/player/tower_data.h"
#include "core/units/tower.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"

namespace game {

// ---- Tower cards ----

TopUITowerItem* GamePlayTopView::FindLiveTowerItem(TowerKind type) const {
    for (const auto& card : _towerItems) {
        // A card without data is passed over like an inactive one, so callers that get a card back
        // may read Data() without a check of their own.
        if (card->GetNode()->IsActive() && card->Data() && card->Data()->type == type) return card.Get();
    }
    return nullptr;
}

Node* GamePlayTopView::GetTowerUIPosition(TowerKind type, int* slot) const {
    // The layout is brought up to date first, because the caller is handed a node whose place
    // depends on it.
    engine::RebuildLayout(*imgTowerBox->GetNode());
    const TopUITowerItem* card = FindLiveTowerItem(type);
    // `slot` may be null when the caller wants only the node; -1 in it means that no live card has
    // this kind.
    if (slot) *slot = card ? card->GetNode()->SiblingIndex() : -1;
    return card ? card->GetNode() : nullptr;
}

bool GamePlayTopView::IsTowerItemRecharging(TowerKind type) const {
    const TopUITowerItem* card = FindLiveTowerItem(type);
    return card && card->IsRecharging();
}

std::optional<int> GamePlayTopView::TryReleaseTowerItem(TowerKind type) {
    TopUITowerItem* card = FindLiveTowerItem(type);
    if (!card) return std::nullopt;
    // Read before the deselect, so it tells of the card as it was found. A recharging card of cost
    // 50 gives 50 and one that is not recharging gives 0, while no card at all gives an empty
    // optional.
    const int paid = card->IsRecharging() ? card->Data()->cost : 0;
    card->ForceDeselectTower();
    return paid;
}

void GamePlayTopView::EnableTower(int slot, bool enabled) {
    // Slots count from 0 here, and at() throws for one out of range.
    _towerItems.at(slot)->UiButton().SetInteractable(enabled);
}

Node* GamePlayTopView::GetDestroyTowerUIPosition() const {
    return _topUIDestroyItem->GetNode();
}

// ---- Power-up cards ----

TopUIPowerUpItem* GamePlayTopView::FindPowerUpItem(BrekPowerUp::Type type) const {
    // Unlike the tower finder this checks neither for an active node nor for data, so every card
    // in powerUps must have its data set before a lookup.
    const auto card = std::ranges::find(powerUps, type, [](const auto& each) { return each->Data()->type; });
    return card == powerUps.end() ? nullptr : card->Get();
}

TopUIPowerUpItem* GamePlayTopView::GetPowerUpItemByCode(std::string_view code) const {
    const auto card = std::ranges::find_if(powerUps, [code](auto& each) { return each->Data()->powerUpCode == code; });
    return card == powerUps.end() ? nullptr : card->Get();
}

std::vector<std::string> GamePlayTopView::GetEquippedPowerUpCodes() const {
    std::vector<std::string> codes;
    for (const auto& card : powerUps) codes.push_back(card->Data()->powerUpCode);
    return codes;
}

const BrekPowerUp* GamePlayTopView::GetDataPowerUp(BrekPowerUp::Type type) const {
    const TopUIPowerUpItem* card = FindPowerUpItem(type);
    return card ? card->Data().get() : nullptr;
}

Vec2 GamePlayTopView::GetPowerUpPosition(BrekPowerUp::Type type) const {
    const TopUIPowerUpItem* card = FindPowerUpItem(type);
    return card ? card->GetNode()->Position() : Vec2(0);
}

Node* GamePlayTopView::GetPowerUpsUIPosition(int index) const {
    // std::ssize keeps the comparison signed, so a negative index is turned away and not converted
    // to a huge one.
    return index >= 0 && index < std::ssize(powerUps) ? powerUps[index]->GetNode() : nullptr;
}

Node* GamePlayTopView::GetPowerUpFlyTarget(std::string_view powerUpCode) const {
    const TopUIPowerUpItem* card = GetPowerUpItemByCode(powerUpCode);
    return card ? card->GetNode() : InitPowerUpTransfrom();
}

void GamePlayTopView::UpdatePowerUpNumberOfUse(BrekPowerUp::Type type, int amount) {
    for (const auto& card : powerUps) {
        // Goes on past the first match, so each card of this type gets the amount; AddPowerUpUses
        // stops at the first card with its code.
        if (card->Data()->type == type) card->UpdatePowerUpNumberOfUse(amount);
    }
}

void GamePlayTopView::AddPowerUpUses(std::string_view powerUpCode, int uses) {
    if (TopUIPowerUpItem* card = GetPowerUpItemByCode(powerUpCode)) card->UpdatePowerUpNumberOfUse(uses);
}

void GamePlayTopView::EnablePowerUp(int index, bool enabled) {
    powerUps.at(index)->UiButton().SetInteractable(enabled);
}

// ---- The loadout, for analytics ----

AnalyticParameters GamePlayTopView::GetParamTower() const {
    // Sized in advance: the level at 0, then the towers, then the power-ups. With 6 towers and 3
    // power-ups there are 10 entries, and the last power-up is at 6 + 3 = 9.
    AnalyticParameters parameters(1 + _towerItems.size() + powerUps.size());
    parameters[0] = {"LEVEL_PLAY", LevelBeingPlayed()};
    for (size_t slot = 1; slot <= _towerItems.size(); ++slot) {
        const BrekTower* tower = _towerItems[slot - 1]->Data();
        const auto record = tower ? PlayersTower(tower->towerCode) : nullptr;
        // A slot with no tower or no record keeps its blank entry, so the later towers stay at the
        // index that matches their number.
        if (!record) continue;
        const SkillTreeInfo skills = record->skillTreeInfo.value_or(SkillTreeInfo{});
        parameters[slot] = {fmt::format("TOWER_{}", slot),
                            fmt::format("{}_LV{}_ST{}_AT{}_DF{}_SP{}", record->name, record->currentTowerlevel,
                                        skills.TotalSkillTreeLevel(), skills.currentSkillTreeAttack,
                                        skills.currentSkillTreeDefense, skills.currentSkillTreeSupport)};
    }
    const auto owned = BrekDataManager::Instance()->GetPowerUpData();
    for (size_t slot = 1; slot <= powerUps.size(); ++slot) {
        const auto info = owned->GetPowerUpInfoByCode(powerUps[slot - 1]->Data()->powerUpCode);
        if (!info) continue;
        parameters[_towerItems.size() + slot] = {fmt::format("POWER_UP_{}", slot),
                                                 fmt::format("{}_SkillTree_{}", info->name, info->totalSkillTree)};
    }
    return parameters;
}

}  // namespace game
