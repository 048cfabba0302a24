/*
 * Mirrors the current user's tutorial indexes between memory and preferences. SetUserCode has to
 * come first, because every key is built from the user code and a load reads whichever user is
 * set. Reads of an index come from memory, while saves update memory and preferences together. The
 * mission tutorial's flag has no copy in memory and is read from preferences each time.
 */
#include "core/player/game_cache.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/tutorials/menu/tutorial_menu_data.h"
#include "engine/preferences/preferences.h"

namespace game {

namespace Preferences = engine::Preferences;
using enum TutorialProgressType;

void BrekGameCache::SetUserCode(std::string_view userCode) {
    // An empty code falls back to the shared anonymous slot. The code is set before the load,
    // which builds its keys from it.
    _userCode = userCode.empty() ? AnonymousUserCode : userCode;
    LoadTutorialProgress();
}

void BrekGameCache::LoadTutorialProgress() {
    for (TutorialProgressType type : {MAIN_MENU, GAME_PLAY}) {
        SetTutorialIndex(type, Preferences::GetInt(GetTutorialKey(type), TutorialProgress::kNotStarted));
    }
}

void BrekGameCache::ClearCurrentUserCache() {
    Preferences::DeleteKey(GetTutorialKey(MAIN_MENU));
    Preferences::DeleteKey(GetTutorialKey(GAME_PLAY));
    Preferences::DeleteKey(GetMissionTutorialDoneKey());
    Preferences::Save();
    // Memory must be reset too: SaveTutorialProgress keeps the larger index, so an old one left
    // here would be written back.
    _tutorialProgress = {};
}

int BrekGameCache::GetTutorialIndex(TutorialProgressType type) const {
    return type == MAIN_MENU ? _tutorialProgress.tutorialMainMenuIndex : _tutorialProgress.tutorialGamePlayIndex;
}

void BrekGameCache::SetTutorialIndex(TutorialProgressType type, int index) {
    (type == MAIN_MENU ? _tutorialProgress.tutorialMainMenuIndex : _tutorialProgress.tutorialGamePlayIndex) = index;
}

std::string BrekGameCache::GetTutorialKey(TutorialProgressType type) const {
    return KeyOf(type == MAIN_MENU ? MainMenuTutorialIndexKey : GamePlayTutorialIndexKey);
}

TutorialProgress BrekGameCache::SaveTutorialProgress(TutorialProgressType type, int index, bool allowRegression) {
    // With 5 in memory, saving 3 writes 5 again; with regression allowed it writes 3.
    if (!allowRegression) index = std::max(index, GetTutorialIndex(type));
    SetTutorialIndex(type, index);
    Preferences::SetInt(GetTutorialKey(type), index);
    Preferences::Save();
    return _tutorialProgress;
}

TutorialProgress BrekGameCache::ResetTutorialProgress(TutorialProgressType type) {
    // Deleted before the save below, which then flushes both changes at once.
    if (type == MAIN_MENU) Preferences::DeleteKey(GetMissionTutorialDoneKey());
    return SaveTutorialProgress(type, TutorialProgress::kNotStarted, true);
}

void BrekGameCache::SyncMainMenuTutorialProgress(std::span<const BrekTutorialMenuData* const> tutorials,
                                                 int currentUserLevel) {
    int passed = TutorialProgress::kNotStarted;
    for (const BrekTutorialMenuData* tutorial : tutorials) {
        // Strictly below the player's level: with tutorials for levels 2, 4 and 6 and a player at
        // level 4, passed becomes 2.
        if (tutorial && tutorial->RequiredLevel > 0 && tutorial->RequiredLevel < currentUserLevel) {
            passed = std::max(passed, tutorial->RequiredLevel);
        }
    }
    if (GetTutorialIndex(MAIN_MENU) < passed) SaveTutorialProgress(MAIN_MENU, passed);
}

bool BrekGameCache::IsMissionMenuTutorialDone() const {
    return Preferences::GetInt(GetMissionTutorialDoneKey()) == 1;
}

void BrekGameCache::MarkMissionMenuTutorialDone() {
    Preferences::SetInt(GetMissionTutorialDoneKey(), 1);
    Preferences::Save();
}

std::string BrekGameCache::KeyOf(std::string_view name) const {
    return fmt::format("BREK_GAME_CACHE_{}_{}", _userCode, name);
}

}  // namespace game
