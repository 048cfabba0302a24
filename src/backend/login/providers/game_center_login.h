// Signs in with Game Center. A failure is an answer without a record.
#pragma once

#include "backend/login/providers/provider_login.h"

namespace game {

class GameCenterLogin : public ProviderLogin<std::optional<GameCenterRequestData>> {
public:
    void LoginGameCenter(Success onAnswer);
    void OnGameCenterLogin();

private:
    void OnAuthenticated(bool success);
};

}  // namespace game
