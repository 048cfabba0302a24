// Whether the Game Center player of this device can be signed in as is. Before it knows better, the service answers
// with placeholders, which must never become an account's key.
#pragma once

#include <string_view>

#include "base/strings.h"

namespace game {

enum class GameCenterAuthStep { Authenticate, ReuseSession, Fail };

struct GameCenterSessionRule {
    static constexpr std::string_view PlaceholderPlayerId = "0";
    static constexpr std::string_view PlaceholderUserName = "Uninitialized";

    static bool IsUsable(std::string_view value, std::string_view placeholder) {
        return !base::IsBlank(value) && base::Trim(value) != placeholder;
    }
    static bool IsUsablePlayerId(std::string_view playerId) { return IsUsable(playerId, PlaceholderPlayerId); }
    static bool IsUsableUserName(std::string_view userName) { return IsUsable(userName, PlaceholderUserName); }
    static bool IsUsableIdentity(std::string_view playerId, std::string_view userName) {
        return IsUsablePlayerId(playerId) && IsUsableUserName(userName);
    }

    static GameCenterAuthStep NextStep(bool authenticated, std::string_view playerId, std::string_view userName) {
        if (!authenticated) return GameCenterAuthStep::Authenticate;
        return IsUsableIdentity(playerId, userName) ? GameCenterAuthStep::ReuseSession : GameCenterAuthStep::Fail;
    }
};

}  // namespace game
