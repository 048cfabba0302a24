// The player's account on the wire: profile, settings, tutorial progress and the small calls that change them.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "backend/records/common_records.h"
#include "base/named_enum.h"

namespace game {

// The defaults stand for a field that was never set: empty names and no test account.
struct UserInfo {
    std::string userCode;
    std::string nickName;
    std::string avatarName;
    bool testAccount = false;
    FIELDS(userCode, nickName, avatarName, testAccount);

    void SetAvatarName(std::string ava) { avatarName = std::move(ava); }
};

struct LanguageInfo {
    std::string languageCode;
    std::string languageName;
    FIELDS(languageCode, languageName);
};

struct UserSetting {
    // Optional, so that no language at all can be told from a language with empty names.
    std::optional<LanguageInfo> languageInfo;
    FIELDS(languageInfo);
};

NAMED_ENUM(TutorialProgressType, MAIN_MENU, GAME_PLAY);

// The last step reached in each chain of tutorials.
struct TutorialProgress {
    // Lies below index 0, so having reached the first step differs from having reached none.
    static constexpr int kNotStarted = -1;

    int tutorialGamePlayIndex = kNotStarted;
    int tutorialMainMenuIndex = kNotStarted;
    FIELDS(tutorialGamePlayIndex, tutorialMainMenuIndex);
};

using LinkLoginResponse = SuccessResponse;
using UpdateTokenResponse = SuccessResponse;
using DeleteResponse = SuccessResponse;

// Three replies are aliases of this one type, so a field added here appears in the answers to
// nickname, avatar and language changes alike.
struct ProfileChangeResponse {
    bool success = false;
    std::string messageText;
    FIELDS(success, messageText);
};
using ChangeNickNameResponse = ProfileChangeResponse;
using ChangeAvatarResponse = ProfileChangeResponse;
using ChangeLanguageResponse = ProfileChangeResponse;

struct ChangeAvatarRequest {
    std::string imgName;
    FIELDS(imgName);
};

struct ChangeLanguageRequest {
    std::string language;
    FIELDS(language);
};

struct AppUpdateResponse {
    bool shouldAppUpdate = false;
    // This and testDevice are optional, so a value that is absent can be told from an empty map or
    // a false.
    std::optional<std::map<std::string, bool>> globalStatus;
    std::optional<bool> testDevice;
    FIELDS(shouldAppUpdate, globalStatus, testDevice);
};

}  // namespace game
