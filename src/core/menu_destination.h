// Where the main menu goes on to when it next opens: the world map, and on it the detail of the chosen level. A battle
// and its results set it on their way out; it lasts for the run.
#pragma once

namespace game::BrekUtils {

void SetShowLevelMap(bool isShowMap, bool isShowLevelDetail);
bool IsShowMap();
bool IsShowLevelDetail();

}  // namespace game::BrekUtils
