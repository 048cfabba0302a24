#include "battle/prep_results/results/mission_text.h"

#include "battle/prep_results/logic/mission_requirements.h"
#include "core/config/config_manager.h"
#include "core/config/level_tables.h"
#include "core/text/texts.h"

namespace game {

std::string GetRequirementText(std::string_view title, int id, int mapLevel) {
    const bool isBoss = IsLevelBoss(mapLevel);
    if (title.find(isBoss ? "Ensure" : "tower") == std::string_view::npos) return Tr(fmt::format("LEVEL_MISS_{}", id));
    return Tr("LEVEL_MISS_ENSURE",
              isBoss ? GetRequirementBasedOnLevelBoss(mapLevel) : GetRequirementBasedOnLevel(mapLevel));
}

std::string GetRequirementText(int id, int mapLevel) {
    const auto* record = ConfigManager::Instance()->ConfigLevelMission().GetConfigById(id);
    return record ? GetRequirementText(record->title, id, mapLevel) : std::string();
}

}  // namespace game
