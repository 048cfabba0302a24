/*
 * Runs the overlay between the logo and the login scene. A start-up hook spawns one with each logo
 * and removes it when a scene outside the boot's own path loads. Scene events, the loading signal
 * and the frame update all go through Step, which gives the flow the warm-up state, makes the
 * change and then shows the flow's answer. HandOff has to begin the flow before the login scene is
 * reported to it. Every ending goes through Close, which raises Gone.
 */
#include "boot/overlay/boot_overlay.h"

#include "base/build_info.h"
#include "base/global.h"
#include "base/log.h"
#include "boot/boot_diagnostics.h"
#include "boot/boot_scenes.h"
#include "boot/logic/boot_rules.h"
#include "boot/overlay/boot_loading_screen.h"
#include "boot/timing/boot_timing.h"
#include "boot/warmup/shader_warmup.h"
#include "core/constants.h"
#include "core/player/offline_mode_gate.h"
#include "core/saved_values.h"
#include "engine/scene/frame.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/scene/templates.h"
#include "platform/device.h"
#include "platform/version_code.h"

namespace game {
namespace {

using BootDiagnostics::Flag;
using BootDiagnostics::Ms;

constexpr char kTemplate[] = "BootOverlay";

// Kept apart from the overlay itself, so that Gone can be subscribed to while none exists.
struct Overlays {
    Ref<BootOverlay> current;
    Event<> gone;
};

Overlays& State() {
    return base::Global<Overlays>();
}

std::string CurrentVersion() {
    return BootVersionMemory::Identity(base::Version(), platform::VersionCode::GetVersionCode());
}

// Called only when loading has succeeded, so a boot that stops earlier leaves the old identity in
// place for the next launch to compare with.
void StoreVersion() {
    if (BootVersionMemory::ShouldStore(BrekUtils::GetStringSave(BootVersionMemory::StorageKey), CurrentVersion())) {
        BrekUtils::SetStringSave(BootVersionMemory::StorageKey, CurrentVersion());
    }
}

bool LoginButtonsWillShow() {
    return BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_LOGIN_BY) < 0;
}

const engine::StartUpHook kInstaller(engine::StartUp::BeforeFirstScene, "BootOverlayInstaller", [] {
    BootScenes().onLogoLoaded.Subscribe(Owner::WholeRun(), [] { BootOverlay::Spawn(BootScenes().boots == 1); });
    BootScenes().onOtherLoaded.Subscribe(Owner::WholeRun(), [] { BootOverlay::RemoveCurrent(); });
});

}  // namespace

REGISTER_COMPONENT(BootOverlay);

bool BootOverlay::IsShowing() {
    return static_cast<bool>(State().current);
}

Event<>& BootOverlay::Gone() {
    return State().gone;
}

void BootOverlay::Spawn(bool firstBoot) {
    RemoveCurrent();
    if (!engine::HasTemplate(kTemplate)) {
        return BootDiagnostics::Log(
            "[BootOverlay] Resources/Boot/BootOverlay not found; boot goes on without the overlay.");
    }
    Node* instance = engine::Instantiate(kTemplate);
    instance->SetName(kTemplate);
    auto* overlay = instance->Get<BootOverlay>();
    if (!overlay) {
        instance->Destroy();
        return base::LogWarning("{} has no BootOverlay.", kTemplate);
    }
    // Set after the instance is made, which is early enough because HandOff is its only reader.
    overlay->_firstBoot = firstBoot;
}

void BootOverlay::RemoveCurrent() {
    if (State().current) State().current->Close();
}

void BootOverlay::OnCreate() {
    // Spawn has already done this, but an overlay created in another way must also close the one
    // before it, so that current names the only open one.
    RemoveCurrent();
    State().current = this;
    GetNode()->KeepAcrossScenes();
    // Checked before the first ShowFace, which uses all three without asking.
    if (!_raycaster || !_logoFace || !_loadingFace) {
        BootDiagnostics::Log(
            "[BootOverlay] the canvas, the raycaster or a face is not wired; boot goes on without the overlay.");
        return Close();
    }
    ShowFace(BootOverlayFace::None);
    BootScenes().onLoginLoading.Subscribe(this, [this] { Step([this] { HandOff("loadStart"); }); });
    BootScenes().onLoginLoaded.Subscribe(this, [this] { Step([this] { OnLoginSceneLoaded(); }); });
    engine::SignalStream("Login", "LoadingSuccess").Subscribe(this, [this] { Step([this] { OnLoadingSuccess(); }); });
}

void BootOverlay::Update() {
    Step([this] { _flow.Tick(engine::RealTime()); });
}

// Both the start and the end of the login scene's load call this. The first to arrive gathers the
// inputs and begins the flow; the second returns at once.
void BootOverlay::HandOff(std::string_view trigger) {
    if (_flow.HasBegun()) return;
    BootTiming::Mark("handOff");
    const BootLoadInputs inputs = BootOverlayInputs::Gather(
        _firstBoot, BootTiming::FirstLaunch(), BrekUtils::GetStringSave(BootVersionMemory::StorageKey),
        CurrentVersion(), BrekOfflineModeGate::IsEnabled(), platform::Device().isNetworkReachable);
    ShaderWarmupInstaller::OnHandOff();
    _flow.Begin(inputs, engine::RealTime());
    BootDiagnostics::Log("[BootOverlay] handOff={} face={} fresh={} versionChanged={} gate={} reachable={}", trigger,
                         base::EnumName(_flow.Face()), Flag(inputs.IsFreshInstall), Flag(inputs.AppVersionChanged),
                         Flag(inputs.OfflineGateEnabled), Flag(inputs.NetworkReachable));
}

void BootOverlay::OnLoginSceneLoaded() {
    HandOff("sceneLoaded");
    _flow.LoginSceneLoaded(engine::RealTime());
}

void BootOverlay::OnLoadingSuccess() {
    BootTiming::Mark("loadingSuccess");
    StoreVersion();
    // A success with no hand-off before it finds a flow that has not begun, so the overlay closes
    // instead of reporting to it.
    _flow.HasBegun() ? _flow.LoadingSucceeded(engine::RealTime(), LoginButtonsWillShow()) : Close();
}

// Whatever goes wrong, the boot goes on: without the overlay.
void BootOverlay::Step(const Action& change) {
    // Events may still arrive between Close and the node's real end.
    if (_closed) return;
    const bool succeeded = base::Guarded("BootOverlay", [&] {
        _flow.ReportWarmup(ShaderWarmupRunner::Current());
        change();
        // The change may itself have closed the overlay, as an early loading success does; a face
        // must not be shown after that.
        if (!_closed) Apply();
    });
    if (!succeeded) Close();
}

void BootOverlay::Apply() {
    // Removal is checked before the face, so a finished flow does not switch faces on its last
    // step. A flow begun at 2.5 s and removed at 4 s logs a wait of 1500 ms.
    if (_flow.ShouldRemove()) {
        BootDiagnostics::Log("[BootOverlay] removed waitMs={} loadingFaceAfterMs={} atMs={}",
                             Ms((engine::RealTime() - _flow.BeganAt()) * 1000),
                             Ms((_flow.LoadingFaceShownAt() - _flow.BeganAt()) * 1000), Ms(BootTiming::Now() * 1000));
        return Close();
    }
    ShowFace(_flow.Face());
    if (_shownFace == BootOverlayFace::Loading) _loadingFace->SetProgress(static_cast<float>(_flow.Progress()));
}

void BootOverlay::ShowFace(BootOverlayFace face) {
    // _shownFace starts empty, so even the first None gets through and switches off both faces and
    // the raycaster.
    if (std::exchange(_shownFace, face) == face) return;
    const bool loading = face == BootOverlayFace::Loading;
    _logoFace->SetActive(face == BootOverlayFace::Logo);
    _loadingFace->GetNode()->SetActive(loading);
    _raycaster->SetActive(loading);
    if (loading) ShaderWarmupRunner::SetPhase(ShaderWarmupPhase::LoadingBar);
}

void BootOverlay::Close() {
    // Destroying the node leads back here through OnDestroy. The flag is set first, so the second
    // call ends here and Gone is raised once.
    if (std::exchange(_closed, true)) return;
    // Cleared before Gone is raised, so a listener that asks IsShowing is told no. The comparison
    // keeps an older overlay from clearing a newer one.
    if (State().current.Get() == this) State().current = nullptr;
    if (_raycaster) _raycaster->SetActive(false);
    GetNode()->Destroy();
    ShaderWarmupRunner::SetPhase(ShaderWarmupPhase::Background);
    State().gone.Raise();
}

}  // namespace game
