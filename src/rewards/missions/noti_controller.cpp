#include "rewards/missions/noti_controller.h"

#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "backend/records/player_records.h"
#include "base/log.h"
#include "core/player/data_manager.h"
#include "core/player/offline_mode_gate.h"
#include "core/player/power_up_skill_tree_data.h"
#include "core/player/tower_data.h"
#include "engine/scene/register.h"
#include "offline/alchemy/alchemy_service.h"
#include "offline/logic/free_spin_source.h"
#include "offline/missions/mission_service.h"
#include "store/user/free_spin_ticket_store.h"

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

bool BrekNotiController::ShouldLightFreeSpinBadge(bool dailyAvailable, std::int64_t tickets) {
    return FreeSpinSourceResolver::AvailableCount(dailyAvailable, tickets) > 0;
}

void BrekNotiController::GetUserData() {
    if (BrekOfflineModeGate::IsEnabled()) return RefreshLocally();
    base::Log("Get API User Data");
    APIUtils::GetAPI<UserData>(this, nullptr, APIConfig::Instance()->GetURI(RequestString::GET_USER_DATA),
                               &ApplyUserData);
}

void BrekNotiController::RefreshLocally() {
    BrekDataManager::Instance()->HydrateLuckySpinInfo();
    const auto user = BrekDataManager::Instance()->GetUserData();
    const auto wheel = user->GetLuckWheelData();
    const CheckClaimableMission missions = MissionService::CheckClaimable();
    user->NotiFreeSpin(ShouldLightFreeSpinBadge(wheel && wheel->freeSpin, FreeSpinTicketStore::ReadCount()));
    user->UpdateNoti(AlchemyService::HasCollectablePot(), missions.dailyClaimable || missions.achievementClaimable);

    ActiveNotiFreeSpin(user->FreeSpin());
    ActiveNotiAlchemist(user->NotiAlchemist());
    ActiveNotiMission(user->NotiMission());
}

void BrekNotiController::ApplyUserData(const UserData& reply) {
    const auto user = BrekDataManager::Instance()->GetUserData();
    user->UpdateMiniGameData(reply.miniGames);
    user->UpdateNoti(reply.alchemyCollectable, reply.missionClaimable);
    user->NotiFreeSpin(reply.freeSpin);
    user->UpdateUnlockAlchemy(reply.unblockAlchemy);

    ActiveNotiAlchemist(reply.alchemyCollectable);
    ActiveNotiMission(reply.missionClaimable);
    ActiveNotiFreeSpin(reply.freeSpin);
}

void BrekNotiController::OnEnable() {
    BrekDataManager* player = BrekDataManager::Instance();
    if (!player) return;
    player->OnGenesChanged.Subscribe(this, &BrekNotiController::OnGenesChange);
    player->OnFlowerChanged.Subscribe(this, &BrekNotiController::OnFlowerChange);
}

void BrekNotiController::OnDisable() {
    BrekDataManager* player = BrekDataManager::Instance();
    if (!player) return;
    player->OnGenesChanged.Unsubscribe(this);
    player->OnFlowerChanged.Unsubscribe(this);
}

void BrekNotiController::OnGenesChange() {
    BrekDataManager& player = *BrekDataManager::Instance();
    player.GetTowerData()->UpdateValueUpgradeTowerLevel();
    player.OnUpdateNotiItemGenesChange.Raise();
}

void BrekNotiController::OnFlowerChange() {
    BrekDataManager& player = *BrekDataManager::Instance();
    player.GetTowerData()->UpdateValueUpgradeTowerSkillTree();
    player.GetPowerUpSkillTreeData()->UpdateValueUpgradePowerUpSkillTree();
    player.OnUpdateNotiItemFlowerChange.Raise();
}

}  // namespace game
