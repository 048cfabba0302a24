// What the mini-games' tests share on their way into a run: the steps from the main menu through the hub's card and
// past the start bonus to the game's first-time pages, and a player signed in to the test back end with the hub's
// mission lists loaded.
#pragma once

#include <string>
#include <string_view>

#include "core/player/data_manager.h"
#include "minigames/hub/mini_game_missions.h"
#include "support/session_test.h"

namespace game {

// `given` is the save and anything set before the menu opens ("level=31 genes=0 away=0"); `game` the card's name
// ("MINI_HOOPGRUB"). The steps end with the game's own pages about to show.
inline std::string FromTheMenuPastTheStartBonus(std::string_view given, std::string_view game) {
    const std::string play = "MiniGame/Cards/" + std::string(game) + "/TimePlayed/Play";
    return "given " + std::string(given) + "\nuntil MainMenu\ngone PopupLoading\ntap BtnMiniGame\nuntil " + play +
           "\nwait 1\ntap " + play + "\nuntil StartBonus/Panel/Skip\ngone PopupLoading\ntap StartBonus/Panel/Skip\n";
}

// Signed in as the guest of the "minigames" fixture, whose mission lists the hub has loaded.
class SignedInToTheHub : public support::SessionTest {
protected:
    support::TestBackend& SignIn() {
        support::TestBackend& backend = SignInAsGuest("minigames");
        MiniGameMissions::Load(Owner::WholeRun(), [] {});
        Until([] { return BrekDataManager::Instance()->GetMissionMiniGameData() != nullptr; });
        return backend;
    }
};

}  // namespace game
