// The one report of a mini-game run that reached its result screen, and the way back to the hub. Offline the
// device's own authority takes the play and pays it; online the back end does. Either way the stored free plays and
// the game's mission list are refreshed, then the screen is told the reward and gets the missions for its rows.
//
// The reply's data steps apply for the whole run, even after the player has left the result screen; the display
// steps run only while the screen that asked still exists.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/player/mini_game_data.h"
#include "core/player/mission_data.h"
#include "engine/types.h"

namespace game {

class MiniGameMissionComponent;

namespace MiniGameReport {

struct Screen {
    Owner owner;                                                      // the result screen
    std::function<void(int reward)> onReward;                         // 0 when nothing was earned
    std::function<void(const std::vector<MissionData>&)> onMissions;  // the game's list, for the rows
};

// "FREE" while the stored data holds a free play for the game, else "WATCH_ADS".
std::string TicketType(BrekMiniGame game);
// The score is by the game's own rule. Through the economy port: offline the device's authority, online the back end.
void Report(BrekMiniGame game, int score, Screen screen);

// Row i shows mission i; rows without a mission are hidden.
void FillMissionRows(const std::vector<Ref<MiniGameMissionComponent>>& rows, const std::vector<MissionData>& missions);

// An interstitial first at the game's placement (none for Hoopgrub's result), then the menu scene, and the hub
// 0.1 s after it has loaded.
void ReturnToHub(std::optional<BrekConstant::AdsTrackingFunction> interstitial, Action beforeLeaving = {});

}  // namespace MiniGameReport
}  // namespace game
