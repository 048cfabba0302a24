// Where the main menu goes on to when it next opens: the world map, and on it the detail of the chosen level, or the
// collection. A battle and its results set it on their way out; it lasts for the run.
#pragma once

namespace game::BrekUtils {

void SetShowLevelMap(bool isShowMap, bool isShowLevelDetail);
bool IsShowMap();
bool IsShowLevelDetail();

// The collection is on its way (a lost battle's shortcut opens it a moment after the menu has loaded): the menu's
// reward popups wait until it has been closed, rather than coming up under it.
void SetGalleryDue(bool isDue);
bool IsGalleryDue();

}  // namespace game::BrekUtils
