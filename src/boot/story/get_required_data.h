// Covers the end of the opening story with the loading veil, and offers the two fetches that a first start needs
// before the menus: the level map with the player's progress, and the balances with the mini-games' free plays.
// `status` records which of them have come.
#pragma once

#include "engine/scene/component.h"
#include "engine/time/timer.h"

namespace game {

class GetRequiredData : public engine::Component {
public:
    enum Status { None = 1, LevelInfo = 2, UserData = 4, TowerSkillTree = 8, Done = 15 };

    int status = None;

    // Starts over at None, and waits, a frame at a time, for the back end's client to hold a session.
    void Start() override;

    void GetLevelInfo();
    void GetUserData();

    bool IsWaitingForSignIn() const { return _signInWait.IsRunning(); }

private:
    engine::Job _signInWait;
};

}  // namespace game
