#include "engine/scene/register.h"

#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "backend/client/request_string.h"
#include "backend/records/player_records.h"
#include "core/player/data_manager.h"
#include "core/player/offline_mode_gate.h"
#include "engine/scene/signals.h"
#include "offline/levels/level_service.h"
#include "ui/popups/popup_manager.h"

namespace game {

// Covers the end of the opening story with the loading veil, and fetches what a first start needs before the menus.
class GetRequiredData : public engine::Component {
public:
    enum Status { None = 1, LevelInfo = 2, UserData = 4, TowerSkillTree = 8, Done = 15 };

    int status = None;

    void Start() override {
        engine::MessageStream("DoneStory").Subscribe(this, [] { BrekPopupManager::Instance()->ShowLoading(); });
    }

    void GetLevelInfo() {
        if (BrekOfflineModeGate::IsEnabled()) return TakeLevelMap(*LevelService::GetLocalLevelMapInfo());
        const std::string path = RequestString::LEVEL_INFO_V2 + std::to_string(APIUtils::BuildNumber());
        APIUtils::GetAPI<BrekLevelMapInfo>(this, nullptr, APIConfig::Instance()->GetURI(path),
                                           [this](const BrekLevelMapInfo& map) { TakeLevelMap(map); });
    }

    void GetUserData() {
        APIUtils::GetAPI<game::UserData>(this, nullptr, APIConfig::Instance()->GetURI(RequestString::GET_USER_DATA),
                                         [this](const game::UserData& reply) {
                                             BrekDataManager::Instance()->UpdateProperty(reply.userProperty);
                                             BrekDataManager::Instance()->UpdateMiniGameData(reply.miniGames);
                                             status |= UserData;
                                         });
    }

private:
    void TakeLevelMap(const BrekLevelMapInfo& map) {
        BrekDataManager::Instance()->GetUserData()->UpdateCurrentProgress(map.stage, map.currentLevel);
        BrekDataManager::Instance()->SetLevelMapInfo(std::make_shared<BrekLevelMapInfo>(map));
        status |= LevelInfo;
    }
};

REGISTER_COMPONENT(GetRequiredData);

}  // namespace game
