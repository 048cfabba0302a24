// Keeps the main menu's badges true: the alchemist's, the missions' and the free spin's, and those of the upgrades that
// the player can afford. A screen that may have changed one calls GetUserData as it closes.
#pragma once

#include "core/singleton.h"

namespace game {

struct UserData;

class BrekNotiController : public Singleton<BrekNotiController> {
public:
    // Each carries whether the badge is lit. They outlive the component.
    static Event<bool>& OnUpdateEventNotiAlchemist();
    static Event<bool>& OnUpdateEventNoti();  // the missions'
    static Event<bool>& OnUpdateEventNotiFreeSpin();

    static void ActiveNotiAlchemist(bool isActive) { OnUpdateEventNotiAlchemist().Raise(isActive); }
    static void ActiveNotiMission(bool isActive) { OnUpdateEventNoti().Raise(isActive); }
    static void ActiveNotiFreeSpin(bool isActive) { OnUpdateEventNotiFreeSpin().Raise(isActive); }

    static bool ShouldLightFreeSpinBadge(bool dailyAvailable, std::int64_t tickets);

    // Asks whoever has the authority, and raises all three events with the answer.
    void GetUserData();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGenesChange();
    void OnFlowerChange();
};

}  // namespace game
