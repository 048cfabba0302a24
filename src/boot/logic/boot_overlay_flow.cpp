/*
 * Drives the overlay as a state machine fed by the times its callers pass in. Begin makes the plan
 * and the progress calculator; before it, a loaded login scene or a success is only remembered.
 * Afterwards an event advances the clock, catches the bar up and then decides on hold, face and
 * removal, in that order, since each step reads what the former wrote. Once Remove has run, no
 * event changes anything.
 */
#include "boot/logic/boot_overlay_flow.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

using BootNumbers::IsValidTime;

constexpr double kMostEstimated = 0.9;  // of a stage: what time alone may fill

}  // namespace

void BootOverlayFlow::ReportWarmup(const BootWarmupInput& warmup) {
    if (!_shouldRemove) _warmup = warmup;
}

void BootOverlayFlow::Begin(const BootLoadInputs& inputs, double nowSeconds) {
    if (_shouldRemove || _plan) return;
    Advance(nowSeconds);
    _plan = BootLoadPlan::Decide(inputs, _config);
    _progress.emplace(_plan->Stages);
    _beganAt = _now;
    // Only a warm-up still running at this moment gets a share of the bar, as nothing later
    // creates _bar.
    const ShaderWarmupBar bar(_warmup.RemainingMs, _plan->PredictedMs, _warmup.Fraction);
    if (!WarmupSettled() && bar.Weight() > 0) _bar = bar;

    EnterStage(_plan->Stages.front().Name);
    // Replays a scene load that was reported before there was a plan to apply it to.
    if (_loginSceneLoaded) EnterStage(BootLoadStage::VersionCheck);
    _progress->Tick(_now);
    _shown = Blended(_progress->Value());

    // Loading was over before the hand-off, so the overlay goes without showing a face.
    if (_hasSucceeded) {
        _progress->Done();
        Remove();
    } else if (_plan->ShowLoadingImmediately) {
        ShowLoadingFace();
    } else {
        _face = BootOverlayFace::Logo;
    }
}

void BootOverlayFlow::LoginSceneLoaded(double nowSeconds) {
    if (_shouldRemove || std::exchange(_loginSceneLoaded, true)) return;
    Advance(nowSeconds);
    if (!_plan) return;
    // Must precede EnterStage, so that the elapsed time is credited to the stage that is ending.
    CatchUp();
    EnterStage(BootLoadStage::VersionCheck);
    Decide(IsValidTime(nowSeconds));
}

void BootOverlayFlow::LoadingSucceeded(double nowSeconds, bool loginButtonsWillShow) {
    if (_shouldRemove || std::exchange(_hasSucceeded, true)) return;
    Advance(nowSeconds);
    if (IsValidTime(nowSeconds)) _releasedAt = _now;
    _completionFrom = _now;
    if (!_plan) return;

    CatchUp();
    // Read before Done, which sets the value to 1 and would leave the held fill no starting point.
    _calculatorAtSuccess = _progress->Value();
    _progress->Done();
    // The cap on a hold is measured in time, so none begins while no valid time is known.
    _held = loginButtonsWillShow && !WarmupSettled() && !std::isnan(_now);
    if (_held && _face == BootOverlayFace::Logo) ShowLoadingFace();
    Decide(IsValidTime(nowSeconds));
}

void BootOverlayFlow::Tick(double nowSeconds) {
    if (_shouldRemove || !_plan) return;
    Advance(nowSeconds);
    CatchUp();
    Decide(IsValidTime(nowSeconds));
}

double BootOverlayFlow::Progress() const {
    if (_shouldRemove) return 1;
    return _plan && _hasSucceeded && !_held ? EaseToFull(_shown) : _shown;
}

void BootOverlayFlow::Advance(double now) {
    BootNumbers::Step(_now, now);
}

void BootOverlayFlow::CatchUp() {
    if (std::isnan(_now)) return;
    // Moments that passed before any valid time are dated to the first one, so that elapsed times
    // stop being NaN.
    const auto stamp = [this](double& time) { time = std::isnan(time) ? _now : time; };
    stamp(_beganAt);
    stamp(_stageEnteredAt);
    if (_face == BootOverlayFace::Loading) stamp(_loadingFaceShownAt);
    if (_hasSucceeded) stamp(_completionFrom);

    EstimateStage();
    _progress->Tick(_now);
    if (_held) {
        // Capped below 1, so that the bar does not look full while the overlay is still held.
        _shown = std::min(Blended(EaseToFull(_calculatorAtSuccess)), BootProgressCalculator::MaxBeforeDone);
    } else if (!_progress->IsDone()) {
        _shown = Blended(_progress->Value());
    }
}

void BootOverlayFlow::EstimateStage() {
    const double expectedMs =
        Stage() == BootLoadStage::ManagersLoad ? _config.ManagersLoadMs : _config.LoginSceneLoadMs;
    // With 250 ms expected, 125 ms gives 0.5, and from 225 ms on it stays at 0.9. The calculator
    // refuses this for an indeterminate stage.
    _progress->ReportProgress(Stage(), std::min(ElapsedMs(_stageEnteredAt) / expectedMs, kMostEstimated));
}

void BootOverlayFlow::EnterStage(std::string_view name) {
    if (_progress->EnterStage(name)) _stageEnteredAt = _now;
}

void BootOverlayFlow::Decide(bool validTime) {
    if (_held && (WarmupSettled() || ElapsedMs(_completionFrom) >= _config.WarmupHoldCapMs)) Release(validTime);
    const bool done = _hasSucceeded && !_held;
    if (_face == BootOverlayFace::Logo && _plan->IsFallbackDue(ElapsedMs(_beganAt), done)) return ShowLoadingFace();
    if (done && (_face != BootOverlayFace::Loading || LoadingFaceMayGo())) Remove();
}

void BootOverlayFlow::Release(bool validTime) {
    _held = false;
    // With NaN here, LoadingFaceMayGo finds its comparison false and applies the minimum times.
    _releasedAt = validTime ? _now : BootNumbers::kNotYet;
    // Restarts the count, so the final fill runs from the release and not from the success.
    _completionFrom = _now;
}

bool BootOverlayFlow::LoadingFaceMayGo() const {
    if (std::isnan(_loadingFaceShownAt) || _loadingFaceShownAt >= _releasedAt) return true;  // nobody has seen it
    return _plan->IsMinimumVisibleOver(ElapsedMs(_loadingFaceShownAt)) &&
           _plan->IsCompletionOver(ElapsedMs(_completionFrom));
}

double BootOverlayFlow::EaseToFull(double from) const {
    // With the default 100 ms completion the fill takes 50 ms. After 25 ms t is 0.5 and the eased
    // share 0.75, so a bar at 0.6 shows 0.9.
    const double t = ElapsedMs(_completionFrom) / std::min(CompletionEaseMs, _plan->CompletionMs);
    if (!(t > 0)) return from;
    return t >= 1 ? 1 : std::lerp(from, 1.0, 1 - (1 - t) * (1 - t));
}

double BootOverlayFlow::Blended(double calculatorValue) {
    return _bar ? _bar->Blend(calculatorValue, _warmup.Fraction, WarmupSettled(), _now) : calculatorValue;
}

void BootOverlayFlow::ShowLoadingFace() {
    _face = BootOverlayFace::Loading;
    _loadingFaceShownAt = _now;
}

void BootOverlayFlow::Remove() {
    _face = BootOverlayFace::None;
    _shouldRemove = true;
}

}  // namespace game
