/*
 * Warms a set of shader variants a few at a time, so that the work is spread over the frames of
 * the boot. The start-up hook asks for the set at once and begins a few frames later; RunAsync
 * then waits for the load, warms until the tracker settles, and logs a summary. The phase, which
 * callers may change at any moment, sets how much each frame may take. Snapshot turns the
 * tracker's state into progress for the boot.
 */
#include "boot/warmup/shader_warmup.h"

#include "boot/boot_diagnostics.h"
#include "boot/boot_scenes.h"
#include "boot/overlay/boot_overlay.h"
#include "boot/timing/boot_timing.h"
#include "core/constants.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "platform/ports.h"

namespace game {
namespace {

using BootDiagnostics::Flag;
using BootDiagnostics::Ms;

constexpr char ResourcePath[] = "ShaderWarmup/ShaderWarmupSet";
// Only triggers a log entry; the wait for the holder goes on.
constexpr double SlowHolderMs = 2000;
constexpr int ProgressEveryFrames = 10;
constexpr int kFramesBeforeStart = 3;  // the logo comes first

platform::ShaderWarmupPort& Shaders() {
    return platform::Use<platform::ShaderWarmupPort>();
}

// Keeps counting after the boot's timeline has been logged, since BootTiming::Now does not depend
// on the recording.
double NowMs() {
    return BootTiming::Now() * 1000;
}

// A negative count stands for "not known" and prints as a dash.
std::string Count(int count) {
    return count < 0 ? "-" : std::to_string(count);
}

class Warmup : public base::Tracked {
public:
    bool handedOff = false;

    void LoadHolder() {
        // Both the installer and WaitForHolder call this; the exchange lets only the first request
        // through.
        if (!std::exchange(_loadRequested, true)) Shaders().BeginLoad(ResourcePath);
    }

    void Begin(ShaderWarmupPhase startPhase) {
        // The first caller's phase is used, and later calls, whether from the installer or the
        // runner, are ignored.
        if (std::exchange(_begun, true)) return;
        _startPhase = startPhase;
        _beganAtMs = NowMs();
        BootDiagnostics::Log("[ShaderWarmup] begin start={} loadRequested={} atMs={}", base::EnumName(startPhase),
                             Flag(_loadRequested), Ms(_beganAtMs));
        // Comes after _begun is set, because SetPhase takes the background count only for a
        // warm-up that has begun.
        SetPhase(startPhase);
        engine::Spawn(this, RunAsync());
    }

    void SetPhase(ShaderWarmupPhase phase) {
        _phase = phase;
        // The count is taken once, on first entering the background; a value of zero or more shows
        // it is there. Before Begin only _phase changes, and Begin then overwrites it.
        if (phase != ShaderWarmupPhase::Background || !_begun || _warmAtBackground >= 0) return;
        _warmAtBackground = _tracker.Warmed();
        BootDiagnostics::Log("[ShaderWarmup] background warmed={}", Tally());
    }

    BootWarmupInput Snapshot() const {
        if (!_begun) return {};
        // _ended covers the runs that stop without settling, such as a missing set or a fault, so
        // nobody waits for progress that will not come.
        if (_ended || _tracker.Settled()) return {BootWarmupState::Settled, _tracker.Fraction(), 0};
        return {BootWarmupState::Running, _tracker.Fraction(), _tracker.EstimatedRemainingMs()};
    }

private:
    engine::Routine RunAsync() {
        // Stays in place if either step throws; otherwise WarmAll's answer replaces it.
        std::string reason = "fault";
        try {
            co_await WaitForHolder();
            reason = co_await WarmAll();
        } catch (const std::exception& error) {
            BootTiming::Fault(error);
        }
        BootDiagnostics::Log("[ShaderWarmup] exit reason={}", reason);
        // Placed after the catch so that a fault also ends the warm-up and Snapshot reports it as
        // settled.
        Finish();
    }

    engine::Routine WaitForHolder() {
        LoadHolder();
        bool notedSlow = false;
        // Lets at least one frame pass before the first check, and has no time limit of its own.
        do {
            co_await engine::NextFrame();
            if (NowMs() - _beganAtMs >= SlowHolderMs && !std::exchange(notedSlow, true)) {
                BootDiagnostics::Log("[ShaderWarmup] holder still loading afterMs={}", Ms(NowMs() - _beganAtMs));
            }
        } while (!Shaders().Current().isLoaded);
        _loadedAtMs = NowMs();
    }

    // Gives the reason for which it ended.
    engine::Task<std::string> WarmAll() {
        const platform::ShaderWarmupPort::Set set = Shaders().Current();
        BootDiagnostics::Log("[ShaderWarmup] holder loaded set={} collection={} variants={} isWarmedUp={} loadMs={}",
                             Flag(set.exists), Flag(set.variantCount.has_value()), Count(set.variantCount.value_or(-1)),
                             set.variantCount ? Flag(set.isWarmedUp) : "-", Ms(_loadedAtMs - _beganAtMs));
        if (!set.exists) co_return "holderNull";
        if (!set.variantCount) co_return "collectionNull";
        // Gives the tracker its total before any progress is reported to it.
        _tracker.TryStart(*set.variantCount);
        // A collection that is warm already is reported at its full count before the loop looks at
        // the tracker.
        if (set.isWarmedUp) _tracker.Report(*set.variantCount, true, NowMs());

        for (double lastFrameAtMs = NowMs(); !_tracker.Settled();) {
            co_await engine::NextFrame();
            const double now = NowMs();
            // Runs from one resumption to the next, so it includes the warming done in between.
            // The first value counts from the start of the loop.
            const double frameMs = now - std::exchange(lastFrameAtMs, now);
            _longestFrameMs = std::max(_longestFrameMs, frameMs);
            WarmFrame(frameMs);
            // Logs on frames 1, 10, 20 and so on.
            if (++_frames == 1 || _frames % ProgressEveryFrames == 0) {
                BootDiagnostics::Log("[ShaderWarmup] progress warmed={} frames={} phase={}", Tally(), _frames,
                                     base::EnumName(_phase));
            }
        }
        co_return "settled";
    }

    void WarmFrame(double previousFrameMs) {
        const double start = NowMs();
        // The budget is asked before each variant, with the number warmed and the time spent so
        // far in this frame. A slow variant can therefore overrun, but it counts against the next
        // one.
        for (int warmed = 0;
             !_tracker.Settled() && ShaderWarmupBudget::Allow(_phase, warmed, NowMs() - start, previousFrameMs);
             ++warmed) {
            Shaders().WarmOneVariant();
            // The count is read back from the port rather than raised by one here.
            _tracker.Report(Shaders().Current().warmedCount, Shaders().Current().isWarmedUp, NowMs());
        }
    }

    void Finish() {
        _ended = true;
        // gaveUp comes from the tracker's state, not from the exit reason, so it is set whenever
        // the work did not reach Done.
        BootDiagnostics::Log(
            "[ShaderWarmup] api={} warmed={} ms={} loadMs={} frames={} longestFrameMs={} start={} settledIn={} "
            "warmAtBackground={} gaveUp={}",
            Shaders().GraphicsApi(), Tally(), Ms(NowMs() - _beganAtMs), Ms(_loadedAtMs - _beganAtMs), _frames,
            Ms(_longestFrameMs), base::EnumName(_startPhase), base::EnumName(_phase), Count(_warmAtBackground),
            Flag(_tracker.State() != ShaderWarmupState::Done));
    }

    std::string Tally() const { return fmt::format("{}/{}", _tracker.Warmed(), _tracker.Total()); }

    ShaderWarmupTracker _tracker;
    ShaderWarmupPhase _phase = ShaderWarmupPhase::LogoHold;
    ShaderWarmupPhase _startPhase = ShaderWarmupPhase::LogoHold;
    bool _loadRequested = false;
    bool _begun = false;
    bool _ended = false;
    double _beganAtMs = 0;
    double _loadedAtMs = BootNumbers::kNotYet;
    double _longestFrameMs = 0;
    int _frames = 0;
    // Stays at -1, printed as a dash, if the background phase is never entered.
    int _warmAtBackground = -1;
};

Warmup& State() {
    return base::Global<Warmup>();
}

engine::Routine BeginAfterTheLogoFrameAsync() {
    for (int frame = 0; frame < kFramesBeforeStart; ++frame) co_await engine::NextFrame();
    // Looked up after the waiting frames, so it reflects whether the overlay is up now.
    const auto paceAfterTheHandOff =
        BootOverlay::IsShowing() ? ShaderWarmupPhase::LoadingBar : ShaderWarmupPhase::Background;
    // A hand-off during those frames could only change a phase that Begin replaces, so the flag is
    // what carries it over.
    State().Begin(State().handedOff ? paceAfterTheHandOff : ShaderWarmupPhase::LogoHold);
}

const engine::StartUpHook kInstaller(engine::StartUp::AfterFirstScene, "ShaderWarmupInstaller", [] {
    // A failure in here costs the warm-up but lets the boot go on.
    BootTiming::Survive([] {
        if (!engine::IsSceneLoaded(BrekConstant::SCENE_LOGO)) return;
        if (!ShaderWarmupPlatformRule::ShouldWarm(Shaders().Platform())) return;
        BootScenes().onLoginLoaded.Subscribe(&State(), &ShaderWarmupInstaller::OnHandOff);
        // Requested ahead of Begin, so the set can load during the frames left to the logo.
        State().LoadHolder();
        engine::Spawn(&State(), BeginAfterTheLogoFrameAsync());
    });
});

}  // namespace

void ShaderWarmupRunner::Begin(ShaderWarmupPhase startPhase) {
    State().Begin(startPhase);
}

void ShaderWarmupRunner::SetPhase(ShaderWarmupPhase phase) {
    State().SetPhase(phase);
}

BootWarmupInput ShaderWarmupRunner::Current() {
    return State().Snapshot();
}

void ShaderWarmupInstaller::OnHandOff() {
    State().handedOff = true;
    // While the overlay shows, the phase is left as it is; SetPhase can still move it to the
    // background later.
    if (!BootOverlay::IsShowing()) State().SetPhase(ShaderWarmupPhase::Background);
}

}  // namespace game
