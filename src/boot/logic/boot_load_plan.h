// What the loading bar stands for, and whether the wait is likely to be long enough to show a bar at all.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Milliseconds.
struct BootLoadConfig {
    double ShowThresholdMs = 500;   // a wait predicted shorter than this begins with the logo face
    double ShowAfterDelayMs = 700;  // and brings up the loading face only if it takes this long after all
    double MinVisibleMs = 600;      // so that the loading face never just flickers
    double ManagersLoadMs = 3000;
    double LoginSceneLoadMs = 250;
    double VersionCheckMs = 150;
    double CompletionMs = 100;
    double WarmupHoldCapMs = 1500;

    // With the default in place of every value that is not finite and above 0.
    BootLoadConfig OrDefaults() const;
};

struct BootLoadInputs {
    bool ManagersResident = false;
    bool IsFreshInstall = false;
    bool AppVersionChanged = false;
    bool OfflineGateEnabled = false;
    bool NetworkReachable = false;
};

namespace BootOverlayInputs {
BootLoadInputs Gather(bool firstBootOfProcess, bool firstLaunch, std::string_view storedVersion,
                      std::string_view currentVersion, bool offlineGateEnabled, bool networkReachable);
}

struct BootLoadStage {
    static constexpr char ManagersLoad[] = "managersLoad";
    static constexpr char LoginSceneLoad[] = "loginSceneLoad";
    static constexpr char VersionCheck[] = "versionCheck";

    std::string Name;
    double Weight = 0;
    bool Indeterminate = false;  // it reports no progress of its own
};

struct BootLoadPlan {
    static constexpr double NoFallbackTimer = -1;

    static BootLoadPlan Decide(const BootLoadInputs& inputs, const BootLoadConfig& config = {});

    bool IsFallbackDue(double elapsedMs, bool loadingSucceeded) const {
        return !ShowLoadingImmediately && !loadingSucceeded && elapsedMs >= ShowAfterDelayMs;
    }
    bool IsMinimumVisibleOver(double visibleMs) const { return visibleMs >= MinVisibleMs; }
    bool IsCompletionOver(double msSinceSuccess) const { return msSinceSuccess >= CompletionMs; }

    bool ShowLoadingImmediately = true;
    double ShowAfterDelayMs = NoFallbackTimer;
    double MinVisibleMs = 0;
    double CompletionMs = 0;
    double PredictedMs = 0;
    std::vector<BootLoadStage> Stages;  // their weights add up to 1
};

}  // namespace game
