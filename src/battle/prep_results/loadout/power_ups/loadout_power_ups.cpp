/*
 * Shows the unlocked power-ups as cards and keeps the player's picks in _selected, in slot order.
 * A tapped card goes through OnCardPicked to Add, and an emptied slot to Remove; ShowSelection
 * then carries the list over to the config manager, the slots and the marks on the cards.
 * SetupOwnedPowerUp has to run before the default selection and the lock, because both read
 * _cards. Saved picks are card positions, kept per user and slot.
 */
#include "battle/prep_results/loadout/power_ups/loadout_power_ups.h"

#include "base/log.h"
#include "battle/prep_results/loadout/loadout_level.h"
#include "battle/prep_results/loadout/loadout_tabs.h"
#include "battle/prep_results/loadout/loadout_tutorial.h"
#include "battle/prep_results/loadout/power_ups/power_up_info_view.h"
#include "battle/prep_results/loadout/power_ups/selected_power_up_comp.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/power_up_data.h"
#include "core/player/power_up_skill_tree_data.h"
#include "core/units/unit_config_manager.h"
#include "core/util/lists.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/register.h"
#include "engine/widgets/button.h"

namespace game {
namespace {

constexpr int kFirstPowerUpLevel = 6;

BrekDataManager& Player() {
    return *BrekDataManager::Instance();
}

// The user code keeps accounts on one device apart: code "abc" and index 0 give "abcSlot1".
std::string SavedSlotKey(int slotIndex) {
    return fmt::format("{}Slot{}", Player().GetUserData()->GetUserInfo().userCode, slotIndex + 1);
}

}  // namespace

// A null record counts as not owned, which is what lets the loop in SetupOwnedPowerUp pass over
// it.
bool IsOwnedPowerUpForSelectTower(const PowerUpInfo* powerUpInfo) {
    return powerUpInfo && BrekPowerUpOwnership::IsUnlocked(powerUpInfo->powerUpCode);
}

REGISTER_COMPONENT(SelectedPowerUpComp);
REGISTER_COMPONENT(LoadoutPowerUps);

void LoadoutPowerUps::OnCreate() {
    _slots = SlotsIn<SelectedPowerUpComp>(*_contentSelectedPowerUp);
    for (const auto& slot : _slots) slot->onEmptied.Subscribe(this, &LoadoutPowerUps::Remove);
}

void LoadoutPowerUps::SetupOwnedPowerUp() {
    std::vector<std::shared_ptr<BrekPowerUp>> owned;
    for (const auto& info : Player().GetPowerUpData()->Info) {
        if (!IsOwnedPowerUpForSelectTower(info.get())) continue;
        const auto config = BrekUnitConfigManager::Instance()->GetConfigPowerUpByCode(info->powerUpCode);
        if (!config) continue;
        // During its lesson a power-up with quantity 0 gets 1 use; a quantity of 3 stays 3, lesson
        // or not.
        config->numberOfUse = info->quantity < 1 && HasTutorialFreeUse(*config) ? 1 : info->quantity;
        owned.push_back(config);
    }
    _cards = ShowWidgets<OwnedPowerUpComp>(*_contentOnwedPowerup, _ownedPowerUpComp, owned.size());
    for (std::size_t index = 0; index < owned.size(); ++index) {
        _cards[index]->Setup(owned[index], std::bind_front(&LoadoutPowerUps::OnCardPicked, this));
    }
    if (owned.empty()) {
        base::Log(
            "[BrekPopupSelectTowerPowerUp] SetupOwnedPowerUp — user owns 0 powerups. Slot grid hidden; player can "
            "proceed without selecting one.");
    }
}

void LoadoutPowerUps::SetupDefaultSelectedPowerUp() {
    if (_cards.empty()) return;
    // While this is set, picks neither hide the tab shortcut nor play the flight into the slot.
    _isApplyingDefaultSelection = true;
    base::Guarded("LoadoutPowerUps/SetupDefaultSelectedPowerUp", [this] {
        for (const int index : DefaultChoice()) {
            // A saved position can lie beyond today's cards, such as 7 when there are five, and is
            // then skipped.
            if (index >= 0 && index < std::ssize(_cards)) _cards[index]->DefaultSelected();
        }
    });
    // Reset outside the guarded block, so a failure within it cannot leave later taps treated as
    // default picks.
    _isApplyingDefaultSelection = false;
    // The last card picked is the one described; the skill-tree lesson is about the medicine, whatever came last.
    if (Get<LoadoutTutorial>()->TeachesMedicineSkillTree()) ShowInfoOf(BrekPowerUp::Type::Ultimate);
}

void LoadoutPowerUps::ShowInfoOf(BrekPowerUp::Type type) {
    const auto card =
        std::ranges::find_if(_cards, [type](const auto& each) { return each->GetConfig()->type == type; });
    if (card == _cards.end()) return;
    for (const auto& each : _cards) each->ToggleHighlight(each.Get() == card->Get());
    powerUpInfoView->SetupData((*card)->GetConfig());
}

void LoadoutPowerUps::SetupUnlockPowerUp() {
    // At level 5 the tab is locked whatever the player owns. From level 6 it is locked only if the
    // rules go by records and there is no card.
    const bool locked = Player().GetUserData()->CurrentLevel() < kFirstPowerUpLevel ||
                        (Economy().Rules().powerUpsByRecord && _cards.empty());
    for (const Ref<Node>& cover : _lockCovers) cover->SetActive(locked);
    Get<LoadoutTabs>()->LockPowerUpTab(locked);
}

void LoadoutPowerUps::Reload() {
    SetupOwnedPowerUp();
    // The cards have just been set up anew, so their selected marks have to be put back from
    // _selected.
    ShowSelection();
}

void LoadoutPowerUps::SaveListPowerUpSelected() const {
    // A partly filled row is not saved, and the last full choice stays. The test also makes
    // _selected[slot] valid for each slot below.
    if (_selected.size() < _slots.size()) return;
    for (int slot = 0; slot < std::ssize(_slots); ++slot) {
        const auto card = std::ranges::find_if(
            _cards, [&](const auto& each) { return each->PowerUpCode() == _selected[slot]->powerUpCode; });
        // Stores the position in _cards, the same number that DefaultChoice reads back as an
        // index.
        if (card != _cards.end())
            engine::Preferences::SetInt(SavedSlotKey(slot), static_cast<int>(card - _cards.begin()));
    }
}

Vec2 LoadoutPowerUps::GetUnlockPowerUpTargetPosition() const {
    return (_cards.empty() ? GetNode() : _cards.front()->GetNode())->Position();
}

std::vector<int> LoadoutPowerUps::DefaultChoice() const {
    // The lesson's cards go first and the usual ones follow; Add drops repeats and whatever no
    // longer fits. With {0, 1} from level 7, three slots and saved positions 4, 0, 2, the list is
    // 0, 1, 4, 0, 2 and the slots end up with 0, 1, 4.
    std::vector<int> choice = Get<LoadoutTutorial>()->PreparePowerUpLesson();
    const bool allFit = _cards.size() <= _slots.size();
    for (int slot = 0; slot < std::ssize(_slots); ++slot) {
        // If there are no more cards than slots, each is picked in order; otherwise the saved
        // position is used, or the slot's own number when none was saved.
        choice.push_back(allFit ? slot : engine::Preferences::GetInt(SavedSlotKey(slot), slot));
    }
    return choice;
}

void LoadoutPowerUps::OnCardPicked(OwnedPowerUpComp& card) {
    for (const auto& each : _cards) each->ToggleHighlight(each.Get() == &card);
    // The card is described even when Add then refuses it, so a player with a full row can still
    // read about the others.
    powerUpInfoView->SetupData(card.GetConfig());
    Add(card);
    // Remove shows the shortcut again once nothing is selected.
    if (!_isApplyingDefaultSelection) Get<LoadoutTabs>()->btnTurnOnTabPowerUp->SetActive(false);
}

void LoadoutPowerUps::Add(const OwnedPowerUpComp& card) {
    for (const auto& slot : _slots) {
        if (slot->Holds(card.PowerUpCode())) return slot->PlayAlreadySelectedFeedback();
    }
    // With the row full the tap changes nothing; this also keeps _selected from outgrowing the
    // slots.
    if (_selected.size() == _slots.size()) return;
    _selected.push_back(card.GetConfig());
    ShowSelection();
    // The new pick is in the last filled slot, so the first one flies into slot 0.
    if (!_isApplyingDefaultSelection) _slots[_selected.size() - 1]->FlyInFrom(card.Avatar());
}

void LoadoutPowerUps::Remove(const std::string& code) {
    // Later picks move up: removing the first of three leaves the other two in slots 0 and 1. A
    // code that is not selected finds null and erases nothing.
    std::erase(_selected, FindBy(_selected, &BrekPowerUp::powerUpCode, code));
    Get<LoadoutTabs>()->btnTurnOnTabPowerUp->SetActive(_selected.empty());
    SendSignalOpenTabView(LoadoutTab::PowerUps);
    ShowSelection();
}

// Redraws everything from _selected, so it has to be called after each change to the list; slots
// past its end become available again.
void LoadoutPowerUps::ShowSelection() {
    BrekUnitConfigManager::Instance()->SetDataPowerUp(_selected);
    for (std::size_t index = 0; index < _slots.size(); ++index) {
        if (index < _selected.size()) {
            _slots[index]->Setup(*_selected[index]);
        } else {
            _slots[index]->SetSlotStatus(SlotType::Available);
        }
    }
    for (const auto& card : _cards) {
        card->ToggleSelected(FindBy(_selected, &BrekPowerUp::powerUpCode, card->PowerUpCode()) != nullptr);
    }
}

}  // namespace game
