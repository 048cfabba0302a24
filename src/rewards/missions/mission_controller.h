// The one door to the player's daily missions and achievements: it loads them into the player's state and claims their
// rewards, through the economy port. Arriving in the main menu, it also runs the daily check-in.
#pragma once

#include "core/player/mission_data.h"
#include "core/singleton.h"

namespace game {

class BrekMissionController : public Singleton<BrekMissionController> {
public:
    // Where the list comes at once, the callback of an earlier load that still waits is dropped.
    void SendAPIGetDataTypeMission(MissionType missionType, Action callback = {});
    // The callback runs only after a successful claim. Marking the missions collected in memory is up to it.
    void SendApiClaimReward(const std::vector<int>& listIdMission, MissionType missionType, Action callBack);

    void CheckNotiForMenuMission();
    void RunMainMenuEnterCheckin();
    void PreloadLocalMissionCache();

    void Start() override;
    void OnEnable() override;

private:
    engine::Routine InvokeAfterViewSettled(Action callback);

    bool _started = false;
    engine::Job _pendingGateOnDispatch;
};

}  // namespace game
