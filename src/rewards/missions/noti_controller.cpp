/*
 * Fetches the state of the menu's badges and passes it on as events, and turns changes of genes
 * and flowers into fresh upgrade badges. The three badge events live in global storage and can be
 * raised or subscribed to through static methods without an instance. The upgrade badges go
 * through events of the player's data instead, which this component feeds only while it is
 * enabled.
 */
#include "rewards/missions/noti_controller.h"

#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/player/power_up_skill_tree_data.h"
#include "core/player/tower_data.h"
#include "engine/scene/register.h"
#include "offline/logic/free_spin_source.h"

namespace game {
namespace {

struct BadgeEvents {
    Event<bool> alchemist;
    Event<bool> missions;
    Event<bool> freeSpin;
};

}  // namespace

REGISTER_COMPONENT(BrekNotiController);

Event<bool>& BrekNotiController::OnUpdateEventNotiAlchemist() {
    return base::Global<BadgeEvents>().alchemist;
}

Event<bool>& BrekNotiController::OnUpdateEventNoti() {
    return base::Global<BadgeEvents>().missions;
}

Event<bool>& BrekNotiController::OnUpdateEventNotiFreeSpin() {
    return base::Global<BadgeEvents>().freeSpin;
}

// The daily spin and the tickets are counted together, so either one is enough to light the badge.
bool BrekNotiController::ShouldLightFreeSpinBadge(bool dailyAvailable, std::int64_t tickets) {
    return FreeSpinSourceResolver::AvailableCount(dailyAvailable, tickets) > 0;
}

void BrekNotiController::GetUserData() {
    Economy().MenuBadges({.done = [owner = Owner(this)](const UserData& reply) {
        // The reply is applied to the player's state even if this component has gone in the
        // meantime; only the events depend on its being alive.
        EconomyApplier::ApplyMenuBadges(reply);
        if (!owner.IsAlive()) return;
        ActiveNotiAlchemist(reply.alchemyCollectable);
        ActiveNotiMission(reply.missionClaimable);
        ActiveNotiFreeSpin(reply.freeSpin);
    }});
}

void BrekNotiController::OnEnable() {
    BrekDataManager* player = BrekDataManager::Instance();
    if (!player) return;
    player->OnGenesChanged.Subscribe(this, &BrekNotiController::OnGenesChange);
    player->OnFlowerChanged.Subscribe(this, &BrekNotiController::OnFlowerChange);
}

// Undoes OnEnable, so that enabling the component again does not leave two subscriptions. With no
// player data left there is nothing to undo.
void BrekNotiController::OnDisable() {
    BrekDataManager* player = BrekDataManager::Instance();
    if (!player) return;
    player->OnGenesChanged.Unsubscribe(this);
    player->OnFlowerChanged.Unsubscribe(this);
}

void BrekNotiController::OnGenesChange() {
    BrekDataManager& player = *BrekDataManager::Instance();
    // The upgrade values are worked out before the event is raised, so that listeners read the new
    // ones.
    player.GetTowerData()->UpdateValueUpgradeTowerLevel();
    player.OnUpdateNotiItemGenesChange.Raise();
}

void BrekNotiController::OnFlowerChange() {
    BrekDataManager& player = *BrekDataManager::Instance();
    // Flowers bear on both skill trees, the towers' and the power-ups', so both are brought up to
    // date before the one event.
    player.GetTowerData()->UpdateValueUpgradeTowerSkillTree();
    player.GetPowerUpSkillTreeData()->UpdateValueUpgradePowerUpSkillTree();
    player.OnUpdateNotiItemFlowerChange.Raise();
}

}  // namespace game
