/*
 * Looks a level up by its id in one of two sources.
 */
#include "battle/prep_results/level_detail/level_lookup.h"

#include "core/config/config_manager.h"
#include "core/config/level_tables.h"
#include "core/player/data_manager.h"
#include "core/player/level_map_info.h"

namespace game {

std::shared_ptr<LevelDetail> FindLevelDetail(int level) {
    const auto map = BrekDataManager::Instance()->GetBrekLevelMapInfo();
    // Once the player's map holds any level it is the sole source: an id missing there is not
    // sought in the shipped table.
    if (!map->levelInfo.empty()) return map->GetLevelInfoById(level);
    BrekLevelMapInfo shipped{.levelInfo = ConfigManager::Instance()->ConfigLevelMapInfo().GetLevelsDetail()};
    return shipped.GetLevelInfoById(level);
}

}  // namespace game
