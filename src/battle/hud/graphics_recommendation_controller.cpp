/*
 * Runs a small state machine once a frame. Armed compares the average frame rate with the
 * threshold, Showing waits for the toast to be hidden, and CoolingDown waits for a real-time
 * deadline before arming again. The monitor's samples are thrown away on a new battle, on a return
 * to the game, on a cooldown's start and while graphics are not High, so that a verdict rests on
 * one unbroken stretch of play.
 */
#include "battle/hud/graphics_recommendation_controller.h"

#include "battle/core/end_game_manager.h"
#include "battle/core/game_play_manager.h"
#include "battle/core/wave_manager.h"
#include "engine/scene/register.h"
#include "telemetry/remote_config_manager.h"
#include "ui/graphics/fps_monitor.h"
#include "ui/graphics/graphics_adjust_recommendation_ui.h"
#include "ui/graphics/graphics_manager.h"
#include "ui/popups/popup_manager.h"

namespace game {

REGISTER_COMPONENT(BrekGraphicsRecommendationController);

void BrekGraphicsRecommendationController::OnCreate() {
    // Reuses a monitor already on the node. The other methods use this pointer without a check, so
    // it has to be set here first.
    _fpsMonitor = Get<BrekFpsMonitor>() ? Get<BrekFpsMonitor>() : GetNode()->Add<BrekFpsMonitor>();
}

void BrekGraphicsRecommendationController::Init(Ref<GraphicsToastHost> topView,
                                                Ref<GraphicsAdjustRecommendationUI> toast) {
    _topView = topView;
    // Leaves the old toast before taking the new one, so a second Init does not keep hearing from
    // the first.
    if (_recommendationUI) _recommendationUI->Hidden.Unsubscribe(this);
    _recommendationUI = toast;
    if (toast) toast->Hidden.Subscribe(this, &BrekGraphicsRecommendationController::OnRecommendationHidden);

    // Without remote values the defaults stay: 30 frames per second, a window of 5 seconds and a
    // rest of 30.
    if (!BrekRemoteConfigManager::IsInit()) return;
    const BrekRemoteConfigManager& remote = *BrekRemoteConfigManager::Instance();
    _fpsThreshold = remote.GetFpsThreshold();
    _detectionWindowSec = remote.GetFpsDetectionSeconds();
    _settingsCloseBufferSec = remote.GetFpsSettingsCloseBufferSeconds();
}

void BrekGraphicsRecommendationController::StartPopupCooldown() {
    _state = State::CoolingDown;
    // Started at real time 100, the cooldown ends in the first Update at 160 or later.
    _popupCooldownUntil = engine::RealTime() + PopupCooldownSec;
    _fpsMonitor->Reset();
}

void BrekGraphicsRecommendationController::HandleAppResumed() {
    _fpsMonitor->Reset();
    _settingsClosedAt = engine::RealTime();
}

void BrekGraphicsRecommendationController::OnRecommendationHidden() {
    // A hiding that comes after FollowBattle has armed the watch for another battle starts no
    // cooldown.
    if (_state == State::Showing) StartPopupCooldown();
}

void BrekGraphicsRecommendationController::OnApplicationPause(bool paused) {
    if (!paused) HandleAppResumed();
}

void BrekGraphicsRecommendationController::OnApplicationFocus(bool focused) {
    if (focused) HandleAppResumed();
}

void BrekGraphicsRecommendationController::Update() {
    // Has to come first, since the wave check below reads the manager that it stores.
    FollowBattle();
    // The suggestion is the battle's: once its waves are over (the battle decided), what follows comes first, and one
    // still up folds away.
    if (_state == State::Showing && _recommendationUI && !AreWavesUnderWay()) return _recommendationUI->Hide();
    if (_state == State::CoolingDown && engine::RealTime() >= _popupCooldownUntil) _state = State::Armed;
    // Every device the game runs on (a phone, a tablet or a TV) is of a mobile platform, where the watch runs.
    if (_state != State::Armed || !_topView || IsResting()) return;

    const BrekGraphicsManager* graphics = BrekGraphicsManager::Instance();
    if (!graphics) return;
    if (!graphics->IsHigh()) return _fpsMonitor->Reset();
    if (!AreWavesUnderWay() || !IsRatePoor()) return;

    if (_topView->ShowGraphicsAdjustmentRecommendation()) {
        _state = State::Showing;
    } else {
        // A refused toast cools down like a shown one, otherwise it would be asked for again in
        // the next frame.
        StartPopupCooldown();
    }
}

void BrekGraphicsRecommendationController::FollowBattle() {
    if (_currentGameplayManager.Get() == BrekGamePlayManager::Instance()) return;
    _currentGameplayManager = BrekGamePlayManager::Instance();
    _state = State::Armed;
    _wasPauseOpen = false;
    _settingsClosedAt.reset();
    _fpsMonitor->Reset();
}

bool BrekGraphicsRecommendationController::IsResting() {
    const bool isPauseOpen = BrekPopupManager::Instance()->IsShowPopup(BrekConstant::Popup::PopupPauseGame);
    // The exchange yields the last call's value, so only the change from open to closed starts the
    // rest. Closed at 200 with a buffer of 30, the watch rests until 230.
    if (std::exchange(_wasPauseOpen, isPauseOpen) && !isPauseOpen) HandleAppResumed();
    return isPauseOpen || (_settingsClosedAt && engine::RealTime() - *_settingsClosedAt < _settingsCloseBufferSec);
}

bool BrekGraphicsRecommendationController::AreWavesUnderWay() const {
    const BrekWaveManager* waves = _currentGameplayManager ? _currentGameplayManager->WaveManager() : nullptr;
    if (!waves || waves->IsCounting()) return false;
    const BrekEndGameManager* end = BrekEndGameManager::Existing();
    // No end manager yet counts as a battle still undecided.
    return !end || !end->IsShowResult();
}

bool BrekGraphicsRecommendationController::IsRatePoor() const {
    if (!_fpsMonitor->HasWindow(_detectionWindowSec)) return false;
    const float rate = _fpsMonitor->RollingAverageFps(_detectionWindowSec);
    // A rate of zero counts as no reading. With a threshold of 30, 29.9 is poor and 30 is not.
    return rate > 0 && rate < _fpsThreshold;
}

}  // namespace game
