#include "engine/scene/register.h"

#include "backend/records/player_records.h"
#include "core/economy/economy_port.h"
#include "core/player/economy_applier.h"
#include "engine/scene/signals.h"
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
        Economy().LevelMap({.done = base::Owned(this, [this](const BrekLevelMapInfo& map) {
                                EconomyApplier::Apply(map);
                                status |= LevelInfo;
                            })});
    }

    void GetUserData() {
        Economy().HomeUserData({.done = base::Owned(this, [this](const game::UserData& reply) {
                                    EconomyApplier::ApplyHomeUserData(reply);
                                    status |= UserData;
                                })});
    }
};

REGISTER_COMPONENT(GetRequiredData);

}  // namespace game
