/*
 * Runs the tower side of the loadout: the cards of owned towers, the row of slots and the choice
 * behind it. _selected holds the chosen towers in slot order, and slots, card marks and the
 * battle's selection are all derived from it, with _rentedCodes telling which ones are hired.
 * Cards, hires and the default choice enter through Add and leave through Remove; accepted changes
 * end in OnSelectionChanged. Add needs an Available slot, so LayOutRow has to set the slot types
 * first.
 */
#include "battle/prep_results/loadout/towers/loadout_towers.h"

#include "base/log.h"
#include "battle/core/preview/enemies_view_manager.h"
#include "battle/prep_results/loadout/loadout_level.h"
#include "battle/prep_results/loadout/loadout_play.h"
#include "battle/prep_results/loadout/loadout_tabs.h"
#include "battle/prep_results/loadout/loadout_tutorial.h"
#include "battle/prep_results/loadout/rent/loadout_rent.h"
#include "battle/prep_results/loadout/towers/selected_tower_comp.h"
#include "battle/prep_results/loadout/towers/tower_info_view.h"
#include "core/constants.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/tower_data.h"
#include "core/saved_values.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/tutorials/logic/tutorial_required_towers.h"
#include "core/units/enemy.h"
#include "core/units/enemy_wave_list.h"
#include "core/units/logic/tower_order.h"
#include "core/units/tower.h"
#include "core/units/unit_config_manager.h"
#include "core/util/lists.h"
#include "engine/scene/register.h"
#include "engine/widgets/layout.h"
#include "progression/widgets/owned_tower_comp.h"
#include "store/logic/tower_catalog.h"

namespace game {
namespace {

std::shared_ptr<BrekTower> ConfigOf(std::string_view code) {
    return BrekUnitConfigManager::Instance()->GetConfigTowerByTowerCode(code);
}

// Collects the values by which towers are sorted. The code must have both a record and a config,
// which GetOwnedTowerCodes ensures. A tower without skill tree data counts as 0.
TowerCandidate Candidate(const std::string& code) {
    const auto record = BrekDataManager::Instance()->GetTowerData()->GetTowerDataByCode(code);
    const auto config = ConfigOf(code);
    return {
        .code = code,
        .attackType = config->attackType,
        .unlockLevel =
            Economy().Rules().towersByOwnership ? TowerCatalog::GetUserLevelUnlock(code) : record->userLevelUnlock,
        .skillTreeTotal = record->skillTreeInfo ? record->skillTreeInfo->TotalSkillTreeLevel() : 0,
        .damagePoint = config->damagePoint,
        .hp = config->hp,
        .cost = config->cost,
    };
}

TowerOrder RecommendedOrder(const std::vector<std::string>& owned) {
    std::vector<TowerCandidate> candidates;
    for (const std::string& code : owned) candidates.push_back(Candidate(code));
    std::vector<std::string> obstacles;
    // Without a preview of the enemies, the towers are sorted against an empty list of obstacles.
    if (const auto* preview = BrekEnemiesViewManager::Instance()) {
        for (const auto& obstacle : preview->GetListObstacles()) obstacles.push_back(obstacle->enemyCode);
    }
    return SortTowerUp(std::move(candidates), obstacles);
}

// A tutorial recommends nothing, and the first one opens on the tower that it teaches.
TowerOrder TutorialOrder(const std::vector<std::string>& owned) {
    using namespace TutorialRequiredTowers;
    TowerOrder order;
    // The helper returns indices into the owned list, not codes, so each is turned back into a
    // code here.
    for (const int index : MoveCodeToFront(owned, LevelBeingPlayed() == 1 ? TowerCaterpillar : "")) {
        order.codes.push_back(owned[index]);
    }
    return order;
}

}  // namespace

// Lists the towers that can get a card, in record order. Each code returned has a config, on which
// the callers rely when they look it up again. The config is checked before ownership, so a
// missing one is logged even for a tower that the player doesn't own.
std::vector<std::string> GetOwnedTowerCodes() {
    std::vector<std::string> codes;
    for (const auto& record : BrekDataManager::Instance()->GetTowerData()->NormalTowers()) {
        if (!record || record->towerCode == BrekConstant::TOWER_CODE_PREDATOR) continue;
        if (!ConfigOf(record->towerCode)) {
            base::LogError("Could not find config with code: {}", record->towerCode);
        } else if (record->IsOwned()) {
            codes.push_back(record->towerCode);
        }
    }
    return codes;
}

REGISTER_COMPONENT(LoadoutTowers);

void LoadoutTowers::OnCreate() {
    _slots = SlotsIn<SelectedTowerComp>(*_contentSelectedTower);
    for (const auto& slot : _slots) {
        slot->onEmptied.Subscribe(this, &LoadoutTowers::Remove);
        slot->onPurchased.Subscribe(this, &LoadoutTowers::OnSlotPurchased);
    }
}

void LoadoutTowers::SetupDefaultTowerSlot() {
    // The slots need their types before the animations below, which look for Available ones.
    LayOutRow();
    // Slots won in a battle wait for a level in which they can be used.
    const int won = BrekUtils::GetIntValue(BrekConstant::KEY_SAVE_TOWER_SLOT_REWARD_TO_PLAY_ANIM);
    if (won < 1 || IsTowerlessLevel()) return;
    // Reset before playing, so the same slots aren't celebrated again on the next visit; the early
    // return above leaves the count for later.
    BrekUtils::SetIntValue(BrekConstant::KEY_SAVE_TOWER_SLOT_REWARD_TO_PLAY_ANIM, 0);
    PlayUnlockAnimations(won);
}

void LoadoutTowers::SetupOwnedTower() {
    const std::vector<std::string> owned = GetOwnedTowerCodes();
    const TowerOrder order = IsLevelBeingTaught() ? TutorialOrder(owned) : RecommendedOrder(owned);
    const bool bansMilkweed = LoadoutCoreMode() == BrekCoreGamePlay::CORE_GAMEPLAY_2;

    _cards = ShowWidgets<OwnedTowerComp>(*_contentOwnedTower, _ownedTowerComp, order.codes.size());
    for (int index = 0; index < std::ssize(_cards); ++index) {
        const std::string& code = order.codes[index];
        // The recommended towers lead the order, so an index test is enough: with a count of 3,
        // cards 0 to 2 are marked.
        _cards[index]->Setup(ConfigOf(code), std::bind_front(&LoadoutTowers::OnCardPicked, this),
                             index < order.countRecommendTower);
        _cards[index]->SetBanned(bansMilkweed && TutorialTowerTargetSelector::IsMilkweedFamily(code));
    }
}

void LoadoutTowers::SetupDefaultSelectedTower() {
    auto& tutorial = *Get<LoadoutTutorial>();
    if (!_cards.empty()) {
        // While this is set, Add and Remove pass the tutorial's lock on the row, and towers appear
        // in their slots without flying in. It has to be cleared afterwards, or the player's own
        // taps would pass the lock too.
        _isApplyingDefaultSelection = true;
        base::Guarded("LoadoutTowers/SetupDefaultSelectedTower", [&] {
            // A locked row gets the towers that the tutorial requires; otherwise the first card is
            // taken.
            if (IsTutorialPending() && tutorial.IsTutorialTowerRowLocked()) return tutorial.SelectRequiredTowers();
            _cards.front()->DefaultSelected();
        });
        _isApplyingDefaultSelection = false;
    }
    tutorial.RefreshTowerRowLock();
}

void LoadoutTowers::Reload() {
    SetupOwnedTower();
    Highlight(_shownCode);  // the order may have changed
    // The cards may now stand for other towers, so their selected marks are set again from
    // _selected.
    ShowSelection();
}

bool LoadoutTowers::HaveFreeSlot() const {
    return FirstSlot(SlotType::Available) != nullptr;
}

bool LoadoutTowers::Holds(const std::string& code) const {
    return FindBy(_selected, &BrekTower::towerCode, code) != nullptr;
}

void LoadoutTowers::AddRentTowerToSlot(const Tower& tower, const engine::Image& source) {
    Add(tower, source, true);
}

std::vector<std::string> LoadoutTowers::CardCodes() const {
    std::vector<std::string> codes;
    for (const auto& card : _cards) codes.push_back(card->TowerCode());
    return codes;
}

OwnedTowerComp& LoadoutTowers::Card(int index) const {
    // The layout is brought up to date first, so a caller that reads the card's position finds it
    // in its final place. An index out of range throws.
    engine::RebuildLayout(*_contentOwnedTower);
    return *_cards.at(index);
}

Node* LoadoutTowers::FirstSlot(SlotType type) const {
    const auto slot = std::ranges::find_if(_slots, [type](const auto& each) { return each->GetSlotType() == type; });
    return slot == _slots.end() ? nullptr : (*slot)->GetNode();
}

void LoadoutTowers::LayOutRow() {
    const auto user = BrekDataManager::Instance()->GetUserData();
    for (int index = 0; index < std::ssize(_slots); ++index) {
        _slots[index]->SetSlotStatus(EmptySlotType(index, user->TowerSlots(), user->RentSlots()));
    }
    // Setting the types above overwrote the Equipped ones, so the chosen towers have to be put
    // back.
    ShowSelection();
}

// Redraws slots and card marks from _selected. Towers move up when one leaves: with A, B and C
// chosen, removing B puts C into slot 1 and makes slot 2 Available. Slots that are neither filled
// nor Equipped keep their type.
void LoadoutTowers::ShowSelection() {
    for (std::size_t index = 0; index < _slots.size(); ++index) {
        if (index < _selected.size()) {
            _slots[index]->Setup(*_selected[index], IsRented(_selected[index]->towerCode));
        } else if (_slots[index]->GetSlotType() == SlotType::Equipped) {
            _slots[index]->SetSlotStatus(SlotType::Available);
        }
    }
    for (const auto& card : _cards) {
        card->ToggleSelected(FindBy(_selected, &BrekTower::towerCode, card->TowerCode()) != nullptr);
    }
}

void LoadoutTowers::PlayUnlockAnimations(int count) {
    // Goes from the back, as the newest slots are the last Available ones: with Equipped,
    // Available, Available and a count of 1, the slot at index 2 plays.
    for (auto slot = _slots.rbegin(); slot != _slots.rend() && count > 0; ++slot) {
        if ((*slot)->GetSlotType() != SlotType::Available) continue;
        (*slot)->PlayAnimNewSlotUnlock();
        --count;
    }
}

void LoadoutTowers::OnSlotPurchased() {
    // The bought slot must become Available before the animation searches for it.
    LayOutRow();
    PlayUnlockAnimations(1);
}

// Each pick highlights the card and shows the tower in the pane; only with `equip` does it also
// try to enter the row.
void LoadoutTowers::OnCardPicked(OwnedTowerComp& card, bool equip) {
    Highlight(card.TowerCode());
    towerInfoView->SetUpData(card.GetConfig());
    if (equip) {
        // A refused tower, such as one already in the row, doesn't count as selected for the
        // tutorial.
        if (Add(card.GetConfig(), card.Avatar(), false)) TutorialEventBus::Publish(TutorialEventType::TowerSelected);
        Get<LoadoutTabs>()->btnTurnOnTabTower->SetActive(false);
        towerInfoView->DoExpandAnimation(false);
    }
    Get<LoadoutTutorial>()->OnTowerChanged();
}

void LoadoutTowers::Highlight(const std::string& code) {
    // Remembered so that Reload can highlight the same tower after the cards are reordered.
    _shownCode = code;
    for (const auto& card : _cards) card->ToggleHighlight(card->TowerCode() == code);
}

// Appends a tower to the row and tells whether it was taken. It is refused in a towerless level,
// when it is already in the row, when a tutorial locks the row, or when no slot is free.
bool LoadoutTowers::Add(const Tower& tower, const engine::Image& source, bool isRented) {
    // Refreshed first, because the test of the lock below relies on it.
    Get<LoadoutTutorial>()->RefreshTowerRowLock();
    if (IsTowerlessLevel()) return false;
    // Duplicates are looked for before the lock and the free slots are tested, so the feedback
    // plays even when the row is full.
    for (const auto& slot : _slots) {
        if (!slot->Holds(tower->towerCode)) continue;
        slot->PlayAlreadySelectedFeedback();
        return false;
    }
    if (IsRowEditBlocked() || !HaveFreeSlot()) return false;

    _selected.push_back(tower);
    // Noted before the redraw, which asks IsRented for each filled slot.
    if (isRented) _rentedCodes.push_back(tower->towerCode);
    OnSelectionChanged();
    // The new tower is the last one, so its slot is the count less one: the third tower flies into
    // index 2.
    if (!_isApplyingDefaultSelection) _slots.at(_selected.size() - 1)->FlyInFrom(source);
    return true;
}

void LoadoutTowers::Remove(const std::string& code) {
    // The slot has already reported itself emptied; redrawing puts its tower back.
    if (IsRowEditBlocked()) return ShowSelection();
    // Kept before the erase, because the rent pane still needs the tower below.
    const Tower tower = FindBy(_selected, &BrekTower::towerCode, code);
    const bool wasRented = std::erase(_rentedCodes, code) > 0;
    std::erase(_selected, tower);
    SendSignalOpenTabView(wasRented ? LoadoutTab::Rent : LoadoutTab::Towers);
    Get<LoadoutTabs>()->btnTurnOnTabTower->SetActive(_selected.empty());
    // Comes after the erase, since the pane asks Holds for its offer: a tower still in the row
    // would show as Rented instead of Select.
    if (wasRented) Get<LoadoutRent>()->ShowReturnedTower(tower);
    OnSelectionChanged();
}

// Passes an accepted change on to the battle's selection, the row with its cards, and the play
// button.
void LoadoutTowers::OnSelectionChanged() {
    BrekUnitConfigManager::Instance()->SetDataSelectTowers(_selected);
    ShowSelection();
    Get<LoadoutPlay>()->RefreshPlayButtonPulse();
}

bool LoadoutTowers::IsRented(const std::string& code) const {
    return std::ranges::find(_rentedCodes, code) != _rentedCodes.end();
}

// The default choice passes even a locked row, so a tutorial can fill the row that it keeps the
// player from changing.
bool LoadoutTowers::IsRowEditBlocked() const {
    return !_isApplyingDefaultSelection && Get<LoadoutTutorial>()->IsTutorialTowerRowLocked();
}

}  // namespace game
