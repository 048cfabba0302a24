/*
 * Finds the local Game Center player, authenticating only when the session rule asks for it, and
 * answers through one callback with a record or with none.
 */
#include "backend/login/providers/game_center_login.h"

#include "backend/login/logic/game_center_session_rule.h"
#include "base/log.h"
#include "platform/ports.h"

namespace game {

static platform::GameCenterPort& GameCenter() {
    return platform::Use<platform::GameCenterPort>();
}

void GameCenterLogin::LoginGameCenter(Success onAnswer) {
    // No failure callback is kept, so Fail would do nothing in this class. Each failure has to go
    // through Succeed with an empty answer, or the caller would wait for ever.
    Keep(std::move(onAnswer), {});
    GameCenter().IsSupported() ? OnGameCenterLogin() : Succeed(std::nullopt);
}

void GameCenterLogin::OnGameCenterLogin() {
    const platform::LocalPlayer player = GameCenter().Player();
    switch (GameCenterSessionRule::NextStep(player.authenticated, player.id, player.name)) {
        case GameCenterAuthStep::ReuseSession: return Succeed(GameCenterRequestData{player.id, player.name});
        case GameCenterAuthStep::Fail: return Succeed(std::nullopt);
        case GameCenterAuthStep::Authenticate:
            return GameCenter().Authenticate(base::Owned(this, [this](bool success) { OnAuthenticated(success); }));
    }
}

void GameCenterLogin::OnAuthenticated(bool success) {
    // Reads the player again, because the copy taken before authentication is out of date. Success
    // alone is not enough: the id and name must pass the rule too.
    const platform::LocalPlayer player = GameCenter().Player();
    if (success && GameCenterSessionRule::IsUsableIdentity(player.id, player.name)) {
        return Succeed(GameCenterRequestData{player.id, player.name});
    }
    base::LogError("Game Center login failed: not authenticated or no usable player identity");
    Succeed(std::nullopt);
}

}  // namespace game
