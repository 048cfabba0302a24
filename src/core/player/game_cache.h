// How far the player has come in the tutorials. It is kept on the device only, in preferences whose keys carry the
// user code, so that accounts sharing a device keep their own progress. Every write is saved at once.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "backend/records/account_records.h"

namespace game {

class BrekTutorialMenuData;

class BrekGameCache {
public:
    static constexpr char AnonymousUserCode[] = "UNKNOWN_USER";
    static constexpr char MainMenuTutorialIndexKey[] = "TUTORIAL_MAIN_MENU_INDEX";
    static constexpr char GamePlayTutorialIndexKey[] = "TUTORIAL_GAME_PLAY_INDEX";
    static constexpr char MissionTutorialDoneKey[] = "TUTORIAL_MAIN_MENU_MISSION_DONE";

    void SetUserCode(std::string_view userCode);  // and loads that user's progress
    void LoadTutorialProgress();
    void ClearCurrentUserCache();

    TutorialProgress GetTutorialProgress() const { return _tutorialProgress; }
    int GetTutorialIndex(TutorialProgressType type) const;
    void SetTutorialIndex(TutorialProgressType type, int index);  // in memory only
    std::string GetTutorialKey(TutorialProgressType type) const;
    // Progress moves back only when that is allowed.
    TutorialProgress SaveTutorialProgress(TutorialProgressType type, int index, bool allowRegression = false);
    TutorialProgress ResetTutorialProgress(TutorialProgressType type);
    // Passes the menu tutorials of the levels that the player has left behind.
    void SyncMainMenuTutorialProgress(std::span<const BrekTutorialMenuData* const> tutorials, int currentUserLevel);

    std::string GetMissionTutorialDoneKey() const { return KeyOf(MissionTutorialDoneKey); }
    bool IsMissionMenuTutorialDone() const;
    void MarkMissionMenuTutorialDone();

private:
    std::string KeyOf(std::string_view name) const;

    std::string _userCode = AnonymousUserCode;
    TutorialProgress _tutorialProgress;
};

}  // namespace game
