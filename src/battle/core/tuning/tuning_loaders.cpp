/*
 * Reads each config file, remembers the outcome per config type, and copies what was read over the
 * active tuning. Loaded and Current answer from that memory and never touch the disk.
 */
#include "battle/core/tuning/tuning_loaders.h"

#include "base/global.h"
#include "battle/core/tuning/tuning_assets.h"
#include "engine/assets/content.h"

namespace game {
namespace {

template <class Config>
struct Last {
    // Says that a read was begun, not that a file was found.
    bool loaded = false;
    std::shared_ptr<Config> config;
};

template <class Config>
std::shared_ptr<Config> Read(const std::filesystem::path& path) {
    const std::string folder = path.parent_path();
    const std::string name = path.filename();
    // The old outcome is wiped before the search, so a file that has since gone gives null and not
    // the config of the battle before.
    auto& last = base::Global<Last<Config>>() = {.loaded = true};
    if (engine::FindContent(folder, name))
        last.config = std::make_shared<Config>(engine::LoadContent<Config>(folder, name));
    return last.config;
}

}  // namespace

std::shared_ptr<DdaConfig> DdaConfigLoader::Load() {
    const auto config = Read<DdaConfig>(ConfigPath);
    if (config) config->Apply(DdaTuning::Active());
    return config;
}

bool DdaConfigLoader::Loaded() {
    return base::Global<Last<DdaConfig>>().loaded;
}

std::shared_ptr<EliteConfig> EliteConfigLoader::Load() {
    const auto config = Read<EliteConfig>(ConfigPath);
    if (!config) return nullptr;
    // Each Apply works on a copy, so the config handed back stays as it was read: a list that is
    // empty in it may be filled in the active tuning.
    config->Apply(EliteTuning::Active());
    config->ApplyBounty(EliteBountyTuning::Active());
    config->ApplyDrop(EliteDropTuning::Active());
    return config;
}

std::shared_ptr<EliteConfig> EliteConfigLoader::Current() {
    return base::Global<Last<EliteConfig>>().config;
}

bool EliteConfigLoader::Loaded() {
    return base::Global<Last<EliteConfig>>().loaded;
}

std::shared_ptr<CombatPopupConfig> CombatPopupConfigLoader::Load() {
    const auto config = Read<CombatPopupConfig>(ConfigPath);
    if (config) config->Apply(CombatPopupTuning::Active());
    return config;
}

std::shared_ptr<CombatPopupConfig> CombatPopupConfigLoader::Current() {
    return base::Global<Last<CombatPopupConfig>>().config;
}

bool CombatPopupConfigLoader::Loaded() {
    return base::Global<Last<CombatPopupConfig>>().loaded;
}

}  // namespace game
