#include "minigames/hub/mini_game_missions.h"

#include <memory>

#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "backend/client/request_string.h"
#include "base/log.h"
#include "core/player/data_manager.h"
#include "core/player/offline_mode_gate.h"
#include "offline/minigames/mini_game_service.h"

namespace game::MiniGameMissions {
namespace {

std::optional<std::vector<MissionData>>* ListOf(BrekUserMissionRewardPortal& portal, BrekMiniGame game) {
    switch (game) {
        case BrekMiniGame::MINI_STINGFALL: return &portal.MINI_STINGFALL;
        case BrekMiniGame::MINI_HOOPGRUB: return &portal.MINI_HOOPGRUB;
        case BrekMiniGame::MINI_CYCLOPUFF: return &portal.MINI_CYCLOPUFF;
        case BrekMiniGame::NONE: break;
    }
    return nullptr;
}

}  // namespace

void Load(Owner owner, Action onLoaded) {
    BrekDataManager* data = BrekDataManager::Instance();
    if (BrekOfflineModeGate::IsEnabled()) {
        auto portal = std::make_shared<BrekUserMissionRewardPortal>();
        portal->MINI_STINGFALL = MiniGameService::GetMissionsByMiniGameCode("MINI_STINGFALL");
        portal->MINI_HOOPGRUB = MiniGameService::GetMissionsByMiniGameCode("MINI_HOOPGRUB");
        portal->MINI_CYCLOPUFF = MiniGameService::GetMissionsByMiniGameCode("MINI_CYCLOPUFF");
        data->UpdateMissionMiniGameData(portal);
        return onLoaded();
    }
    if (data->GetMissionMiniGameData()) return onLoaded();
    base::LogError("_____Mission Minigame null, wait get data");
    APIUtils::GetAPI<BrekUserMissionRewardPortal>(
        owner, nullptr, APIConfig::Instance()->GetURI(RequestString::GET_MISSION_MINI_GAME),
        [onLoaded = std::move(onLoaded)](const BrekUserMissionRewardPortal& reply) {
            BrekDataManager::Instance()->UpdateMissionMiniGameData(
                std::make_shared<BrekUserMissionRewardPortal>(reply));
            onLoaded();
        });
}

std::vector<MissionData> Of(BrekMiniGame game) {
    const auto portal = BrekDataManager::Instance()->GetMissionMiniGameData();
    if (!portal) return {};
    const auto* list = ListOf(*portal, game);
    return list && *list ? **list : std::vector<MissionData>{};
}

void MarkCollected(int missionId) {
    const auto portal = BrekDataManager::Instance()->GetMissionMiniGameData();
    if (!portal) return;
    for (BrekMiniGame game :
         {BrekMiniGame::MINI_STINGFALL, BrekMiniGame::MINI_HOOPGRUB, BrekMiniGame::MINI_CYCLOPUFF}) {
        auto* list = ListOf(*portal, game);
        if (!list || !*list) continue;
        for (MissionData& mission : **list) {
            if (mission.missionId == missionId) mission.status = "COLLECTED";
        }
    }
}

void Replace(BrekMiniGame game, std::vector<MissionData> missions) {
    const auto portal = BrekDataManager::Instance()->GetMissionMiniGameData();
    if (!portal) return;
    if (auto* list = ListOf(*portal, game)) *list = std::move(missions);
}

}  // namespace game::MiniGameMissions
