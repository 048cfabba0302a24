/*
 * Predicts how long the boot will load, splits that time into weighted stages and decides whether
 * the loading bar shows at once or after a delay. Gather condenses the facts of a launch into
 * inputs. Decide weighs them with a config that OrDefaults has repaired first, so the weights it
 * divides are positive and finite.
 */
#include "boot/logic/boot_load_plan.h"

#include "boot/logic/boot_numbers.h"
#include "boot/logic/boot_rules.h"

namespace game {

BootLoadConfig BootLoadConfig::OrDefaults() const {
    using Config = BootLoadConfig;
    Config sound;
    // A field left out of this list would keep its default whatever the caller gave.
    for (const auto field :
         {&Config::ShowThresholdMs, &Config::ShowAfterDelayMs, &Config::MinVisibleMs, &Config::ManagersLoadMs,
          &Config::LoginSceneLoadMs, &Config::VersionCheckMs, &Config::CompletionMs, &Config::WarmupHoldCapMs}) {
        sound.*field = BootNumbers::OrDefault(this->*field, sound.*field);
    }
    return sound;
}

BootLoadInputs BootOverlayInputs::Gather(bool firstBootOfProcess, bool firstLaunch, std::string_view storedVersion,
                                         std::string_view currentVersion, bool offlineGateEnabled,
                                         bool networkReachable) {
    // ManagersResident is true here, so Decide plans no ManagersLoad stage for gathered inputs.
    return {true, firstBootOfProcess && firstLaunch, BootVersionMemory::Changed(storedVersion, currentVersion),
            offlineGateEnabled, networkReachable};
}

BootLoadPlan BootLoadPlan::Decide(const BootLoadInputs& inputs, const BootLoadConfig& given) {
    const BootLoadConfig config = given.OrDefaults();
    BootLoadPlan plan{.MinVisibleMs = config.MinVisibleMs, .CompletionMs = config.CompletionMs};
    if (!inputs.ManagersResident) plan.Stages.push_back({BootLoadStage::ManagersLoad, config.ManagersLoadMs});
    plan.Stages.push_back({BootLoadStage::LoginSceneLoad, config.LoginSceneLoadMs});
    plan.Stages.push_back({BootLoadStage::VersionCheck, config.VersionCheckMs, true});
    // With the defaults and resident managers this is 250 + 150 = 400 ms, giving weights of 0.625
    // and 0.375, and 400 is below the threshold of 500.
    for (const BootLoadStage& stage : plan.Stages) plan.PredictedMs += stage.Weight;
    for (BootLoadStage& stage : plan.Stages) stage.Weight /= plan.PredictedMs;

    const bool isRoutine = inputs.ManagersResident && !inputs.IsFreshInstall && !inputs.AppVersionChanged &&
                           (inputs.OfflineGateEnabled || inputs.NetworkReachable);
    if (isRoutine && plan.PredictedMs < config.ShowThresholdMs) {
        plan.ShowLoadingImmediately = false;
        plan.ShowAfterDelayMs = config.ShowAfterDelayMs;
    }
    return plan;
}

}  // namespace game
