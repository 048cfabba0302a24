/*
 * Draws one card for each tower that the player's records, the configs and the filter let through,
 * and passes the chosen one on through ClickedComponent. OnCreate ties a rebuild to the filter's
 * onChanged; OnEnable resets the filter, rebuilds and chooses the first card. ResetView keeps the
 * chosen code and highlights it again on the new cards, and it does not raise ClickedComponent, so
 * a listener may call it without a loop.
 */
#include "progression/gallery/gallery_tower_list.h"

#include <algorithm>

#include "base/log.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/tower_data.h"
#include "core/units/logic/tower_order.h"
#include "core/units/tower.h"
#include "core/units/unit_config_manager.h"
#include "engine/scene/register.h"
#include "progression/gallery/gallery_page.h"
#include "progression/gallery/gallery_sort.h"
#include "progression/widgets/owned_tower_comp.h"

namespace game {
namespace {

std::shared_ptr<BrekTower> ConfigOf(std::string_view code) {
    return BrekUnitConfigManager::Instance()->GetConfigTowerByTowerCode(code);
}

std::vector<TowerCandidate> SortTowerUp(const BaseGallerySort& filter) {
    std::vector<TowerCandidate> towers;
    for (const auto& record : BrekDataManager::Instance()->GetTowerData()->NormalTowers()) {
        if (!record || (Economy().Rules().towersByOwnership && !record->IsOwned())) continue;
        const auto tower = ConfigOf(record->towerCode);
        if (!tower) base::LogError("Could not find config with code: {}", record->towerCode);
        // A record without a config is logged above and dropped here, so ResetView can look the
        // config up again by code.
        if (!tower || !filter.Admits(tower->attributes.damageType)) continue;
        const int skills = record->skillTreeInfo ? record->skillTreeInfo->TotalSkillTreeLevel() : 0;
        towers.push_back({tower->towerCode, tower->attackType, record->userLevelUnlock, skills, tower->damagePoint,
                          tower->hp, tower->cost});
    }
    SortByRole(towers);
    // Needs the stable form: the role order of the other towers must survive the move of the
    // predator to the front.
    std::ranges::stable_partition(towers,
                                  [](const auto& tower) { return tower.code == BrekConstant::TOWER_CODE_PREDATOR; });
    return towers;
}

}  // namespace

REGISTER_COMPONENT(GalleryTowerList);

void GalleryTowerList::ResetView() {
    const std::vector<TowerCandidate> towers = SortTowerUp(*_sort);
    _cards = _page->ShowCards<OwnedTowerComp>("OwnedTowerCard", towers.size());
    for (std::size_t i = 0; i < towers.size(); ++i) {
        _cards[i]->Setup(ConfigOf(towers[i].code), [this](OwnedTowerComp& card, bool) { OnClickedComponent(card); });
    }
    _page->Highlight(_chosen);
}

void GalleryTowerList::OnCreate() {
    _sort->onChanged.Subscribe(this, &GalleryTowerList::ResetView);
    BrekDataManager::Instance()->OnUpdateNotiItemFlowerChange.Subscribe(this, [this] {
        for (const auto& card : _cards) card->ShowUpgradeBadge();
    });
}

void GalleryTowerList::OnEnable() {
    // ShowAll raises no onChanged, hence the rebuild by hand.
    _sort->ShowAll();
    ResetView();
    _page->Open(!_cards.empty());
    // With no cards nothing is raised, and _chosen keeps its old value.
    if (!_cards.empty()) OnClickedComponent(*_cards.front());
}

void GalleryTowerList::OnClickedComponent(const OwnedTowerComp& card) {
    _chosen = card.TowerCode();
    _page->Highlight(_chosen);
    ClickedComponent.Raise(card.GetConfig());
}

}  // namespace game
