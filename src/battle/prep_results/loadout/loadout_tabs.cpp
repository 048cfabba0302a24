/*
 * Opens one of the three loadout tabs by switching its toggle on; the toggle's change event then
 * does the work, framing the open row and laying a shortcut over the empty slots of a closed one.
 * Requests come from a signal that carries a tab number, from the two shortcut buttons and from
 * direct calls to Open. Begin has to run first, since it makes the subscriptions and draws the
 * first state.
 */
#include "battle/prep_results/loadout/loadout_tabs.h"

#include "battle/prep_results/loadout/loadout_level.h"
#include "battle/prep_results/loadout/power_ups/loadout_power_ups.h"
#include "battle/prep_results/loadout/rent/loadout_rent.h"
#include "battle/prep_results/loadout/towers/loadout_towers.h"
#include "core/player/data_manager.h"
#include "core/player/tower_data.h"
#include "core/units/enemy_wave_list.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "ui/loadout_signals.h"
#include "ui/popups/back_end_needed.h"

namespace game {
namespace {

constexpr float kTowerSlots = 10;
constexpr float kPowerUpSlots = 3;

void ShowShortcut(Node& shortcut, bool shown, std::size_t filledSlots, float slots) {
    shortcut.SetActive(shown);
    // The left anchor is the filled share of the row: 4 of 10 towers gives 0.4, so the shortcut
    // spans the remaining 60%, and a full row gives 1, which leaves it no anchored width.
    shortcut.SetAnchors({static_cast<float>(filledSlots) / slots, 0}, {1, 1});
}

bool AnyTowerHired() {
    for (const auto& record : BrekDataManager::Instance()->GetTowerData()->RentTowers()) {
        if (record && (record->IsOwned() || record->status == TowerStatus::kRented)) return true;
    }
    return false;
}

// The number arrives as a bare int, so one that names no tab, such as 7 or -1, falls back to
// Towers.
LoadoutTab TabNumbered(int number) {
    const auto tab = static_cast<LoadoutTab>(number);
    return tab == LoadoutTab::PowerUps || tab == LoadoutTab::Rent ? tab : LoadoutTab::Towers;
}

}  // namespace

void SendSignalOpenTabView(LoadoutTab tab) {
    engine::SendSignal(LoadoutSignal::kCategory, LoadoutSignal::kSelectTab, static_cast<int>(tab));
}

REGISTER_COMPONENT(LoadoutTabs);

void LoadoutTabs::Begin() {
    using enum LoadoutTab;
    engine::SignalStream(LoadoutSignal::kCategory, LoadoutSignal::kSelectTab)
        .Subscribe(this, [this](const engine::Signal& signal) {
            if (signal.Holds<int>()) Open(TabNumbered(signal.As<int>()));
        });
    btnTurnOnTabTower->Get<engine::Button>()->onClick.Subscribe(this, [this] { Open(Towers); });
    btnTurnOnTabPowerUp->Get<engine::Button>()->onClick.Subscribe(this, [this] {
        // Open does not look at the lock, so the shortcut has to test it here.
        if (_tabPowerUp->IsInteractable()) Open(PowerUps);
    });
    for (const LoadoutTab tab : {Towers, PowerUps, Rent}) {
        ToggleOf(tab).onValueChanged.Subscribe(this, [this, tab](bool on) {
            if (on) OnOpened(tab);
        });
    }
    // Called directly, so that the first state is drawn without depending on a toggle changing.
    OnOpened(Towers);
}

void LoadoutTabs::Open(LoadoutTab tab) {
    ToggleOf(tab).SetIsOn(true);
}

void LoadoutTabs::LockPowerUpTab(bool locked) {
    _tabPowerUp->SetInteractable(!locked);
    if (locked && _tabPowerUp->IsOn()) Open(LoadoutTab::Towers);
}

engine::Toggle& LoadoutTabs::ToggleOf(LoadoutTab tab) const {
    return tab == LoadoutTab::Towers ? *_tabTower : tab == LoadoutTab::PowerUps ? *_tabPowerUp : *_tabRentTower;
}

void LoadoutTabs::OnOpened(LoadoutTab tab) {
    using enum LoadoutTab;
    // Only the game's server hires towers out: without one, a tab that holds no tower hired already says so at once,
    // and the one open before stays.
    if (tab == Rent && !AnyTowerHired() && BackEnd::TellIfMissing("RENT_NEEDS_SERVER")) return Open(_open);
    // Assigned only past the check above, which needs _open to still name the tab to return to.
    _open = tab;
    ShowShortcut(*btnTurnOnTabTower, tab != Towers, Get<LoadoutTowers>()->Selected().size(), kTowerSlots);
    ShowShortcut(*btnTurnOnTabPowerUp, tab != PowerUps, Get<LoadoutPowerUps>()->Selected().size(), kPowerUpSlots);
    _borderSelectTower->SetActive(tab == Towers && !IsTowerlessLevel());
    _borderSelectPowerUp->SetActive(tab == PowerUps && LoadoutCoreMode() != BrekCoreGamePlay::CORE_GAMEPLAY_4);
    if (tab == Rent) Get<LoadoutRent>()->ShowFirstCard();
}

}  // namespace game
