// The level map of the offline game: what the back end would serve, built from the level tables and the save.
#pragma once

#include <memory>

#include "core/player/level_map_info.h"

namespace game::LevelService {

// Needs the configuration and an open store, and throws without them.
std::shared_ptr<BrekLevelMapInfo> GetLocalLevelMapInfo();

}  // namespace game::LevelService
