/*
 * Gathers the rigs that a boss's template leads to and loads them before they are needed.
 * WarmAsync collects the names within the call, then hands the list to a routine that loads them
 * one by one through Warm. A failure while collecting gives up the whole warm-up with a warning,
 * while a failure in one rig is logged and the next still gets its turn.
 */
#include "ui/animation/boss_skeleton_warmup.h"

#include <chrono>

#include "base/log.h"
#include "engine/rig/rig_data.h"
#include "engine/scene/templates.h"
#include "engine/time/routine.h"

namespace game::BossSkeletonWarmup {
namespace {

constexpr std::string_view kTag = "[BossSkeletonWarmup]";

std::vector<std::string> CollectRigs(const std::string& bossTemplate) {
    std::vector<std::string> rigs;
    const auto takeRigs = [&rigs](const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            // The mentioned names are of many kinds, so those without a rig are dropped. A rig met
            // twice keeps its first place in the list.
            if (engine::RigData::Exists(name) && std::ranges::find(rigs, name) == rigs.end()) rigs.push_back(name);
        }
    };
    const std::vector<std::string> mentioned = engine::NamesMentionedByTemplate(bossTemplate);
    takeRigs(mentioned);
    // Goes one level down and no further: templates named by a nested template are not opened, so
    // templates that name each other cannot cause an endless walk.
    for (const std::string& name : mentioned) {
        if (engine::HasTemplate(name)) takeRigs(engine::NamesMentionedByTemplate(name));
    }
    return rigs;
}

void Warm(const std::string& rig) {
    const auto start = std::chrono::steady_clock::now();
    const auto elapsedMs = [start] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    try {
        const engine::RigData& data = engine::RigData::Load(rig);
        if (data.layers.empty()) {
            base::LogWarning(
                "{} '{}' returned no skeleton data after {:.1f} ms — its JSON/atlas is not set, so the boss will show "
                "nothing where this skeleton should be.",
                kTag, rig, elapsedMs());
            return;
        }
        data.Preload();
        base::Log("{} '{}' parsed in {:.1f} ms ({} bones).", kTag, rig, elapsedMs(), data.bones.size());
    } catch (const std::exception& error) {
        base::LogWarning(
            "{} '{}' failed to parse after {:.1f} ms: {}. Skipped — the boss will parse it on spawn as before.", kTag,
            rig, elapsedMs(), error.what());
    }
}

// Takes the list by value, because the routine goes on after WarmAsync's own variables are gone.
engine::Routine WarmOneAFrame(std::vector<std::string> rigs) {
    for (const std::string& rig : rigs) {
        // Waits before the first rig too, which keeps all parsing out of the caller's frame.
        co_await engine::NextFrame();
        Warm(rig);
    }
}

}  // namespace

void WarmAsync(std::string bossTemplate) {
    if (bossTemplate.empty()) {
        base::Log("{} the level has no boss template: nothing to warm.", kTag);
        return;
    }
    std::vector<std::string> rigs;
    try {
        rigs = CollectRigs(bossTemplate);
    } catch (const std::exception& error) {
        base::LogWarning("{} could not collect skeletons for '{}': {}", kTag, bossTemplate, error.what());
        return;
    }
    base::Log("{} warming {} skeleton asset(s) for '{}'.", kTag, rigs.size(), bossTemplate);
    engine::Spawn(base::Owner::WholeRun(), WarmOneAFrame(std::move(rigs)));
}

}  // namespace game::BossSkeletonWarmup
