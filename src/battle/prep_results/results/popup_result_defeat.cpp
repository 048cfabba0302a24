#include "battle/prep_results/results/popup_result_defeat.h"

#include "base/log.h"
#include "base/progress_log.h"
#include "core/economy/economy_port.h"
#include "core/menu_destination.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/tween/tweens.h"
#include "progression/gallery/gallery_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/system_popup.h"
#include "ui/scenes/scene_manager.h"

namespace game {
namespace {

constexpr int kCountDownSeconds = 3;
constexpr float kMenuSettleSeconds = 1;
constexpr float kGallerySettleSeconds = 0.5f;

// Runs in the main menu, after the panel has gone with its scene.
engine::Routine OpenGallery(bool onPowerUpTab) {
    co_await engine::RealSeconds(kMenuSettleSeconds);
    engine::SetTimeScale(1);
    engine::SendSignal("MainMenu", "PortalGallery");
    BrekUtils::SetGalleryDue(false);  // it is open: the menu's popups now wait for it to close
    if (!onPowerUpTab) co_return;
    co_await engine::RealSeconds(kGallerySettleSeconds);
    if (GalleryView* gallery = GalleryView::Find()) gallery->ForceOpenPowerUpTab();
    if (auto* popups = BrekPopupManager::Instance()) popups->HideLoading();
}

}  // namespace

REGISTER_COMPONENT(PopupResultDefeat);

PopupResultDefeat::PopupResultDefeat()
    : ResultPanel({"LOSE", "Animation", AudioName::Lose, Placement::ZQ_LOSE_BACK_TO_MAIN_MENU,
                   Placement::ZQ_LOSE_CLICK_RETRY}) {}

void PopupResultDefeat::Start() {
    ResultPanel::Start();
    _worldMapButton->onClick.Subscribe(this, &PopupResultDefeat::OnClickDefeatWorldMapButton);
    _btnUpgradeTower->onClick.Subscribe(this, [this] { GoToGallery(/*onPowerUpTab=*/false); });
    _btnUpgradePowerUp->onClick.Subscribe(this, [this] { GoToGallery(/*onPowerUpTab=*/true); });
    _btnBoostTower->onClick.Subscribe(this, &PopupResultDefeat::OnClickBoostTower);
}

void PopupResultDefeat::SendDefeatData(Action callback) {
    if (std::exchange(_isSendData, true)) return;
    _currentPlayLevel = BrekDataManager::Instance()->GetUserData()->CurrentPlayLevel();
    try {
        Send(callback);
    } catch (const std::exception& error) {
        base::ReportFailure("PopupResultDefeat/SendDefeatData", error.what());
        base::LogError("[PopupResultDefeat] QVT-5973 — SendDefeatData FAILED. levelId: {}. Exception: {}",
                       _currentPlayLevel, error.what());
        callback();
    }
}

// Whatever the answer, the result goes on; one that never came may still have been carried out.
void PopupResultDefeat::Send(const Action& callback) {
    const EndGameRequest request = BuildRequest(_currentPlayLevel, std::nullopt);
    NoteOutcome();
    Economy().EndBattle(request, {.done = base::Owned(this,
                                                      [callback](const EndGameResponse& reply) {
                                                          EconomyApplier::ApplyBattleEnd(reply);
                                                          callback();
                                                      }),
                                  .refused = base::Owned(this, [callback](const EconomyRefusal& refusal) {
                                      EconomyApplier::ApplyBattleEndUnanswered();
                                      callback();
                                      if (refusal.kind != EconomyRefusal::Kind::Refused) RecoverFromTimeOut();
                                  })});
}

void PopupResultDefeat::SetData() {
    BeginShow();
    const auto showSeconds = [this](int seconds) {
        _tapToContinueText->SetKey("RESULT_TAP_COUNT_DOWN", {std::to_string(seconds)});
    };
    showSeconds(kCountDownSeconds);
    engine::TweenInt(this, kCountDownSeconds, 1, kCountDownSeconds, showSeconds)
        .SetEase(engine::Ease::Linear)
        .OnRealTime()
        .OnComplete(this, [this] { ShowButtons(); });
}

void PopupResultDefeat::OnClickDefeatWorldMapButton() {
    Leave(Placement::ZQ_LOSE_BACK_TO_MAP, /*refreshLeaderboard=*/true, [this] {
        Track(Analytic::GAMEPLAY_RESULT_HOME);
        BrekUtils::SetShowLevelMap(true, false);
        BrekSceneManager::Instance()->BackToSelectLevel([] {
            BrekUtils::SetShowLevelMap(true, false);
            base::LogProgressAtErrorLevel("Back to World Map");
        });
    });
}

void PopupResultDefeat::GoToGallery(bool onPowerUpTab) {
    PromoteEndgameHistoryOnExit();
    PlayButtonSound();
    BrekUtils::SetGalleryDue(true);
    BrekSceneManager::Instance()->BackToMainMenu(
        [onPowerUpTab] { engine::Spawn(Owner::WholeRun(), OpenGallery(onPowerUpTab)); });
}

void PopupResultDefeat::OnClickBoostTower() {
    PromoteEndgameHistoryOnExit();
    PlayButtonSound();
    engine::SetTimeScale(1);
    ReloadBattle();
}

}  // namespace game
