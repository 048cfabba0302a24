/*
 * Starts the loadout up: it asks for the slot data until it comes, builds the screen in parts over
 * several frames, then lets input through and hides the loading popup. Start launches this
 * routine, and OnEnable launches it again if the screen was hidden before the end; _partsBuilt and
 * _initDataApplied keep what is done from being repeated. Once _initDone is set, tower and
 * power-up change signals reload the lists.
 */
#include "battle/prep_results/loadout/popup_select_tower_power_up.h"

#include <array>

#include "backend/records/player_records.h"
#include "base/log.h"
#include "battle/core/preview/enemies_view_manager.h"
#include "battle/prep_results/loadout/loadout_level.h"
#include "battle/prep_results/loadout/loadout_play.h"
#include "battle/prep_results/loadout/loadout_tabs.h"
#include "battle/prep_results/loadout/loadout_tutorial.h"
#include "battle/prep_results/loadout/power_ups/loadout_power_ups.h"
#include "battle/prep_results/loadout/rent/loadout_rent.h"
#include "battle/prep_results/loadout/towers/loadout_towers.h"
#include "core/audio/audio_manager.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/player/slot_tower_data.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/units/unit_config_manager.h"
#include "engine/render/canvas.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/widgets/button.h"
#include "telemetry/analytics_manager.h"
#include "ui/loadout_signals.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

// Real time.
constexpr float kAskAgainSeconds = 2;
// Waited twice on a first run: once between the data and the build, and once between the build and
// Finish.
constexpr float kSettleSeconds = 0.5f;
constexpr float kTutorialCooldownSeconds = 0.5f;

BrekDataManager& Player() {
    return *BrekDataManager::Instance();
}

// GetSlotTowerInfo clears this flag at each ask, so true means that data has come since the latest
// one.
bool HasSlotData() {
    return Player().GetUserData()->IsDoneGetSlotData();
}

void ViewEnemies() {
    auto* preview = BrekEnemiesViewManager::Instance();
    // The preview is started only if it has not been already, but the analytics event is sent
    // either way.
    if (preview && !preview->creatEnemy) preview->StartCreatEnemy();
    BrekAnalyticsManager::Instance()->AnalyticWithOneParam(Analytic::ENEMY_PREVIEW, AnalyticParam::LEVEL_NUMBER,
                                                           LevelBeingPlayed());
}

}  // namespace

REGISTER_COMPONENT(BrekPopupSelectTowerPowerUp);

void BrekPopupSelectTowerPowerUp::Start() {
    for (const char* signal : {LoadoutSignal::kTowerChanged, LoadoutSignal::kPowerUpChanged}) {
        engine::SignalStream(LoadoutSignal::kCategory, signal).Subscribe(this, &BrekPopupSelectTowerPowerUp::Reload);
    }
    _btnViewEnemies->onClick.Subscribe(
        this, [] { BrekPopupManager::Instance()->ShowPopup(BrekConstant::Popup::PopupViewEnemies); });
    Get<LoadoutTabs>()->Begin();
    ViewEnemies();
    BrekAudioManager::Instance()->PlaySfx(AudioName::Popup);
    BrekAudioManager::Instance()->PlayMusic(AudioName::SellectMapAndTower);

    auto& popups = *BrekPopupManager::Instance();
    if (!popups.IsShowPopup(BrekConstant::Popup::PopupLoading)) popups.ShowLoading();
    // Stays blocked until Finish, so no tap can reach a half-built screen.
    SetInputBlocked(true);
    _started = true;
    Run(Initialize());
}

void BrekPopupSelectTowerPowerUp::OnEnable() {
    // An enable that comes before Start does nothing, which leaves the first run of Initialize to
    // Start and avoids two at once.
    if (!_started) return;
    if (!_initDone) {
        Run(Initialize());  // being hidden stopped it
        return;
    }
    Get<LoadoutTutorial>()->RefreshTowerRowLock();
    Get<LoadoutPlay>()->RefreshPlayButtonPulse();
}

engine::Routine BrekPopupSelectTowerPowerUp::Initialize() {
    if (!_initDataApplied) {
        do {
            // A throw here ends the asking rather than repeating it: the break skips the loop's
            // condition, and the build goes on without fresh slot data.
            if (!base::Guarded("BrekPopupSelectTowerPowerUp/GetSlotTowerInfo", [this] { GetSlotTowerInfo(); })) break;
            const double askAgainAt = engine::RealTime() + kAskAgainSeconds;
            // Wakes at whichever comes first. Asked at 10 s, it goes on as soon as the data is
            // there, or asks again at 12 s.
            co_await engine::Until([askAgainAt] { return HasSlotData() || engine::RealTime() >= askAgainAt; });
        } while (!HasSlotData());
        co_await engine::RealSeconds(kSettleSeconds);
        // A frame for each part, under the loading veil, so that no frame does it all; a loadout hidden halfway goes
        // on where it stopped. A part that fails leaves out the rest, as one build would have.
        const std::array parts{&BrekPopupSelectTowerPowerUp::BuildOwned, &BrekPopupSelectTowerPowerUp::BuildChoices,
                               &BrekPopupSelectTowerPowerUp::BuildTheRest};
        while (_partsBuilt < parts.size()) {
            const auto part = parts[_partsBuilt];
            const bool built = base::Guarded("BrekPopupSelectTowerPowerUp/ContinueInitData", [&] { (this->*part)(); });
            // If BuildChoices fails, the count jumps from 1 to 3, so BuildTheRest is skipped but
            // the routine still reaches Finish and the loading popup goes away. The count moves
            // before the wait for the next frame, so a routine stopped there resumes with the next
            // part.
            _partsBuilt = built ? _partsBuilt + 1 : parts.size();
            if (_partsBuilt < parts.size()) co_await engine::NextFrame();
        }
        // A run restarted after this point goes straight to the last wait.
        _initDataApplied = true;
    }
    co_await engine::RealSeconds(kSettleSeconds);
    Finish();
}

void BrekPopupSelectTowerPowerUp::GetSlotTowerInfo() {
    Player().GetUserData()->UpdateDoneGetSlotData(false);
    // exchange returns the old value, so an ask made while a request is under way sends no second
    // one. Both callbacks have to clear the flag, or no later ask would go out.
    if (std::exchange(_isFetchingSlotTowerInfo, true)) return;
    const Action settled = base::Owned(this, [this] { _isFetchingSlotTowerInfo = false; });
    // A record that never came from the back end has no prices.
    constexpr auto hasPrices = [](const BrekGamePlayDataConfig& slots) {
        return slots.buyTowerSlotsByFlower > 0 || slots.rentTowerSlotsByNectar > 0;
    };
    Economy().TowerSlots(hasPrices, {.done =
                                         [settled](const BrekGamePlayDataConfig& slots) {
                                             // Cleared before the data is applied, so that a
                                             // failure in Apply does not leave the flag set.
                                             settled();
                                             EconomyApplier::Apply(slots);
                                         },
                                     .refused =
                                         [settled](const EconomyRefusal& refusal) {
                                             settled();
                                             // Other kinds of refusal are not logged; the loop in
                                             // Initialize simply asks again.
                                             if (refusal.kind == EconomyRefusal::Kind::Error)
                                                 base::LogError("BrekPopupSelectTowerPowerUp/GetSlotTowerInfo/{}",
                                                                refusal.why);
                                         }});
}

void BrekPopupSelectTowerPowerUp::BuildOwned() {
    // The config manager is shared, so earlier selections are cleared before any new one is made.
    BrekUnitConfigManager::Instance()->ClearSelectedPowerUps();
    BrekUnitConfigManager::Instance()->ClearSelectedTowers();
    Get<LoadoutTutorial>()->PrepareLevel();
    Get<LoadoutTowers>()->SetupDefaultTowerSlot();
    Get<LoadoutTowers>()->SetupOwnedTower();
}

// Power-up cards are made here because BuildTheRest selects among them; the default towers come
// from the cards that BuildOwned made.
void BrekPopupSelectTowerPowerUp::BuildChoices() {
    Get<LoadoutPowerUps>()->SetupOwnedPowerUp();
    Get<LoadoutTowers>()->SetupDefaultSelectedTower();
}

void BrekPopupSelectTowerPowerUp::BuildTheRest() {
    auto& powerUps = *Get<LoadoutPowerUps>();
    powerUps.SetupDefaultSelectedPowerUp();
    // Needs the cards, since having none can lock the tab.
    powerUps.SetupUnlockPowerUp();
    Get<LoadoutRent>()->SetUpRentTower();

    Get<LoadoutPlay>()->RefreshPlayButtonPulse();
    // Last, because it registers cards as targets and may open the power-up tab.
    Get<LoadoutTutorial>()->BeginLevel();
}

void BrekPopupSelectTowerPowerUp::Finish() {
    _initDone = true;
    SetInputBlocked(false);
    if (auto* tutorials = TutorialV2Manager::Instance()) tutorials->ArmInputCooldown(kTutorialCooldownSeconds);
    BrekPopupManager::Instance()->HideLoading();
}

void BrekPopupSelectTowerPowerUp::Reload() {
    // Until the build is finished the lists may be incomplete, so changes signalled meanwhile are
    // dropped.
    if (!_initDone) return;
    Get<LoadoutTowers>()->Reload();
    // Follows the towers' reload, so that the target is looked up among the current cards.
    Get<LoadoutTutorial>()->RegisterL30TutorialTarget();
    Get<LoadoutPowerUps>()->Reload();
}

void BrekPopupSelectTowerPowerUp::SetInputBlocked(bool blocked) {
    Get<engine::CanvasGroup>()->blocksRaycasts = !blocked;
}

}  // namespace game
