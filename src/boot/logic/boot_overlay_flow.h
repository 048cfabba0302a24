// Decides what covers the screen between the logo and the login: a copy of the logo, or a face with a loading bar; how
// full that is; and when it goes. It reads no clock: every call brings the time, in seconds.
#pragma once

#include <optional>

#include "boot/logic/boot_progress_calculator.h"
#include "boot/logic/shader_warmup_rules.h"

namespace game {

NAMED_ENUM(BootOverlayFace, None, Logo, Loading);

class BootOverlayFlow {
public:
    static constexpr double CompletionEaseMs = 50;

    explicit BootOverlayFlow(const BootLoadConfig& config = {}) : _config(config.OrDefaults()) {}

    // ---- What happens. Repeats are ignored, and so is everything once ShouldRemove holds. ----
    void ReportWarmup(const BootWarmupInput& warmup);
    void Begin(const BootLoadInputs& inputs, double nowSeconds);  // the hand-off from the logo scene
    void LoginSceneLoaded(double nowSeconds);
    // Over login buttons the overlay stays a little for a warm-up that is still running.
    void LoadingSucceeded(double nowSeconds, bool loginButtonsWillShow);
    void Tick(double nowSeconds);

    // ---- What to show ----
    BootOverlayFace Face() const { return _face; }
    double Progress() const;
    bool ShouldRemove() const { return _shouldRemove; }

    const std::optional<BootLoadPlan>& Plan() const { return _plan; }
    bool HasBegun() const { return _plan.has_value(); }
    bool HasSucceeded() const { return _hasSucceeded; }
    bool WarmupSettled() const { return _warmup.State != BootWarmupState::Running; }
    std::string_view Stage() const { return _progress ? _progress->CurrentStage() : ""; }
    double BeganAt() const { return _beganAt; }  // these two are NaN until then
    double LoadingFaceShownAt() const { return _loadingFaceShownAt; }

private:
    void Advance(double now);
    void CatchUp();
    void EstimateStage();
    void EnterStage(std::string_view name);
    void Decide(bool validTime);
    void Release(bool validTime);
    bool LoadingFaceMayGo() const;
    double EaseToFull(double from) const;
    double Blended(double calculatorValue);
    void ShowLoadingFace();
    void Remove();
    double ElapsedMs(double since) const { return (_now - since) * 1000; }

    BootLoadConfig _config;
    std::optional<BootLoadPlan> _plan;
    std::optional<BootProgressCalculator> _progress;
    std::optional<ShaderWarmupBar> _bar;
    BootWarmupInput _warmup;

    double _now = BootNumbers::kNotYet;
    double _beganAt = BootNumbers::kNotYet;
    double _stageEnteredAt = BootNumbers::kNotYet;
    double _loadingFaceShownAt = BootNumbers::kNotYet;
    double _releasedAt = BootNumbers::kNotYet;
    double _completionFrom = BootNumbers::kNotYet;

    double _shown = 0;  // the bar until the release, and what the final fill starts from
    double _calculatorAtSuccess = 0;
    BootOverlayFace _face = BootOverlayFace::None;
    bool _loginSceneLoaded = false;
    bool _hasSucceeded = false;
    bool _held = false;
    bool _shouldRemove = false;
};

}  // namespace game
