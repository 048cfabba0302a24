#include "battle/prep_results/results/popup_result.h"

#include "base/log.h"
#include "base/progress_log.h"
#include "battle/core/game_play_manager.h"
#include "battle/hud/game_play_top_view.h"
#include "battle/hud/toast_gameplay_view.h"
#include "battle/prep_results/results/popup_result_defeat.h"
#include "battle/prep_results/results/popup_result_victory.h"
#include "battle/prep_results/results/popup_share.h"
#include "battle/prep_results/reveals/unlock_new_tower.h"
#include "core/config/config_manager.h"
#include "core/config/level_tables.h"
#include "core/economy/economy_port.h"
#include "core/player/alchemist_pot_data.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/text/texts.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/units/unit_config_manager.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "referral/referral_streak.h"
#include "referral/referral_tabs.h"
#include "telemetry/analytics_manager.h"

namespace game {
namespace {

using Done = engine::Future<bool>;

constexpr float kPotsWaitSeconds = 2;

BrekDataManager& Player() {
    return *BrekDataManager::Instance();
}

engine::Wait WaitForFlagOrTimeout(Done done, float seconds) {
    return engine::Until(
        [done, end = engine::RealTime() + seconds] { return done.IsSet() || engine::RealTime() >= end; });
}

std::string FirstUnlock(const std::vector<std::string>& codes) {
    return codes.empty() || codes.front() == "NONE" ? "" : codes.front();
}

}  // namespace

REGISTER_COMPONENT(BrekPopupResult);

BrekPopupResult::ShareHook::ShareHook()
    : report([](Analytic event, int level) {
          BrekAnalyticsManager::Instance()->AnalyticWithOneParam(event, AnalyticParam::LEVEL_NUMBER, level);
      }) {}

BrekPopupResult::ShareHook& BrekPopupResult::ShareAnalytics() {
    return base::Global<ShareHook>();
}

void BrekPopupResult::OnCreate() {
    _unlockNewTower->onContinue.Subscribe(this, [this] { OnpopupResult(true); });
    _shareButton->onClick.Subscribe(this, &BrekPopupResult::OnClickedShare);
}

void BrekPopupResult::SetStatus(bool isVictory) {
    if (auto* tutorials = TutorialV2Manager::Instance()) tutorials->CheckAndAutoPassTutorial(true);
    if (auto* battle = BrekGamePlayManager::Instance(); battle && battle->GamePlayTopUI())
        battle->GamePlayTopUI()->HidePause();
    ReferralStreakInvitePopup::InstallThresholds(ReferralCenterConfig::Shared());
    ReferralStreakRecorder::RecordResult(isVictory);
    GetLevelDetail();
    ReferralInviteeProgressReporter::Report(_currentPlayLevel, isVictory, _currentPlayLevel == _currentLevel);
    Run(WaitSendAPI(isVictory));
}

void BrekPopupResult::GetLevelDetail() {
    _currentLevel = Player().GetUserData()->CurrentLevel();
    _currentPlayLevel = std::max(1, Player().GetUserData()->CurrentPlayLevel());
    _levelText->SetText(fmt::format("{} {}", Tr("LEVEL"), _currentPlayLevel));

    ConfigManager& config = *ConfigManager::Instance();
    _levelDetail = Player().GetBrekLevelMapInfo()->GetLevelInfoById(_currentPlayLevel);
    if (!_levelDetail) {
        BrekLevelMapInfo shipped{.levelInfo = config.ConfigLevelMapInfo().GetLevelsDetail()};
        _levelDetail = shipped.GetLevelInfoById(_currentPlayLevel);
    }
    if (!_levelDetail) return;
    for (MissionDetail& mission : _levelDetail->missions) {
        if (const auto* record = config.ConfigLevelMission().GetConfigById(mission.missionId))
            mission.title = record->title;
    }
}

BrekPopupResult::Prize BrekPopupResult::NotePrize() const {
    if (!_levelDetail) return {};
    Prize prize{FirstUnlock(_levelDetail->towerCodes), FirstUnlock(_levelDetail->powerupCodes)};
    if (!prize.newTower.empty()) {
        const auto tower = Player().GetTowerData()->GetTowerDataByCode(prize.newTower);
        if (tower && tower->IsOwned()) prize.newTower.clear();
    }
    if (!prize.powerUp.empty()) {
        const auto info = Player().GetPowerUpData()->GetPowerUpInfoByCode(prize.powerUp);
        prize.powerUpHadNoUses = info && info->quantity == 0;
        prize.powerUpWasOwned = BrekPowerUpOwnership::IsUnlocked(prize.powerUp);
    }
    return prize;
}

engine::Routine BrekPopupResult::WaitSendAPI(bool isVictory) {
    const Prize prize = NotePrize();
    co_await EnsurePots();
    co_await SendOutcome(isVictory);
    co_await RefreshTowers();
    RefreshPowerUps();
    // A refusal raised as the battle ended would stay on, under the reveal's prompt, with the game clock stopped.
    if (auto* toast = ToastGameplayView::Instance()) toast->HideToast();
    if (!isVictory || !Reveal(prize)) OnpopupResult(isVictory);
}

// A win may open a pot, so the list must be there first.
engine::Routine BrekPopupResult::EnsurePots() {
    if (Player().GetAlchemistPotData()->IsAvailable()) co_return;
    const Done received;
    Economy().AlchemistPots({.done = base::Owned(this, [received](const BrekAlchemistPotData& pots) {
                                 BrekPopupManager::Instance()->HideLoading();
                                 EconomyApplier::Apply(pots);
                                 received.Set(true);
                             })});
    if (!received.IsSet()) co_await WaitForFlagOrTimeout(received, kPotsWaitSeconds);
}

// It is never sent twice, as that could pay twice: both attempts' time goes to the one send.
engine::Routine BrekPopupResult::SendOutcome(bool isVictory) {
    const Done sent;
    const Action onComplete = [sent] { sent.Set(true); };
    isVictory ? _resultVictory->SendWinData(_levelDetail, onComplete) : _resultDefeat->SendDefeatData(onComplete);
    co_await WaitForFlagOrTimeout(sent, MAX_RESULT_FLOW_ATTEMPTS * RESULT_FLOW_ATTEMPT_TIMEOUT);
    if (sent.IsSet()) co_return;
    base::LogError(
        "[BrekPopupResult] QVT-5973 — end-game send never completed within {} x {}s (level {}, isVictory {}, "
        "stillInFlight True). Giving up and forcing the result flow forward so the player can leave the screen; the "
        "run's reward may be missing — check the SendWinData error above.",
        MAX_RESULT_FLOW_ATTEMPTS, RESULT_FLOW_ATTEMPT_TIMEOUT, _currentPlayLevel, isVictory ? "True" : "False");
}

engine::Routine BrekPopupResult::RefreshTowers() {
    const Done refreshed;
    for (int attempt = 0; attempt < MAX_RESULT_FLOW_ATTEMPTS; ++attempt) {
        Economy().HeldTowers({.done = base::Owned(this, [refreshed](const TowerList& towers) {
                                  EconomyApplier::ApplyHeldTowers(towers);
                                  refreshed.Set(true);
                              })});
        if (!refreshed.IsSet()) co_await WaitForFlagOrTimeout(refreshed, RESULT_FLOW_ATTEMPT_TIMEOUT);
        if (refreshed.IsSet()) co_return;
    }
    base::LogError(
        "[BrekPopupResult] QVT-5973 — tower refresh never completed after {} attempts (level {}). Giving up and "
        "forcing the result flow forward; the unlock-tower animation may use stale tower data.",
        MAX_RESULT_FLOW_ATTEMPTS, _currentPlayLevel);
}

// A win may grant a power-up, which the reveal looks for in the player's state: offline the answer comes at once.
void BrekPopupResult::RefreshPowerUps() {
    Economy().HeldPowerUps({.done = [](const PowerUpsHeld& held) { EconomyApplier::ApplyHeldPowerUps(held); }});
}

bool BrekPopupResult::Reveal(const Prize& prize) {
    const bool byRecord = Economy().Rules().powerUpsByRecord;
    if (!byRecord && _currentPlayLevel != _currentLevel) return false;
    if (!prize.newTower.empty()) return _unlockNewTower->BeginUnlockTower(prize.newTower);
    const bool isNew =
        byRecord ? !prize.powerUpWasOwned && BrekPowerUpOwnership::IsUnlocked(prize.powerUp) : prize.powerUpHadNoUses;
    return isNew && _unlockNewTower->BeginUnlockPower(prize.powerUp);
}

void BrekPopupResult::OnpopupResult(bool isVictory) {
    _unlockNewTower->GetNode()->SetActive(false);
    if (auto* toast = ToastGameplayView::Instance()) toast->HideToast();
    engine::SendSignal("InGame", "PopupResult");
    isVictory ? _resultVictory->SetData() : _resultDefeat->SetData();
    _resultVictory->GetNode()->SetActive(isVictory);
    _resultDefeat->GetNode()->SetActive(!isVictory);
}

void BrekPopupResult::OnClickedShare() {
    BrekAnalyticsManager::Instance()->AnalyticWithOneParam(Analytic::GAMEPLAY_RESULT_SHARE, AnalyticParam::LEVEL_NUMBER,
                                                           _currentPlayLevel);
    if (const auto& report = ShareAnalytics().report) report(Analytic::RESULT_SCREEN_SHARE_CLICKED, _currentPlayLevel);
    _resultVictory->GetNode()->SetActive(false);
    const Action comeBack = base::Owned(this, [this] {
        base::LogProgressAtErrorLevel("ON share social call back");
        _resultVictory->GetNode()->SetActive(true);
    });
    BrekPopupManager::Instance()->ShowPopup(BrekConstant::Popup::PopupShare,
                                            PopupShareProperties{_resultVictory->GetItemShare(), comeBack});
}

}  // namespace game
