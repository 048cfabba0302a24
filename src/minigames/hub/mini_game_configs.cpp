/*
 * Loads the hub's card rows, fills in their opening levels from the level map, and hands callers a
 * reference to the one held copy.
 */
#include "minigames/hub/mini_game_configs.h"

#include "base/global.h"
#include "core/config/config_manager.h"
#include "core/config/level_tables.h"
#include "engine/assets/content.h"

namespace game {
namespace {

struct Loaded {
    ConfigMiniGames configs = [] {
        // Damaged, the hub shows no game rather than fail.
        auto configs =
            engine::LoadOptionalContent<ConfigMiniGames>("Configs", "ConfigMiniGames").value_or(ConfigMiniGames{});
        // Callers get the rows const, so the opening levels have to be in place before they leave
        // here.
        configs.UpdateRequestLevelForMiniGames(ConfigManager::Instance()->ConfigLevelMapInfo().GetLevelsDetail());
        return configs;
    }();
};

}  // namespace

const ConfigMiniGames& MiniGameConfigs() {
    return base::Global<Loaded>().configs;
}

}  // namespace game
