/*
 * Fetches the player's level map and home data and records each arrival as a flag in status. The
 * two requests do not depend on each other and may finish in either order. Each reply is applied
 * before its flag is set, so a set flag means that the data has been handed on.
 */
#include "boot/story/get_required_data.h"

#include "backend/client/api_utils.h"
#include "backend/records/player_records.h"
#include "core/economy/economy_port.h"
#include "core/player/economy_applier.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/time/routine.h"
#include "ui/popups/popup_manager.h"

namespace game {

REGISTER_COMPONENT(GetRequiredData);

void GetRequiredData::Start() {
    // A fetch answered before this line would lose its flag.
    status = None;
    engine::MessageStream("DoneStory").Subscribe(this, [] { BrekPopupManager::Instance()->ShowLoading(); });
    // The wait ends with the sign-in and runs nothing after it: the two fetches are asked for on their own.
    _signInWait = Run([]() -> engine::Routine { co_await engine::Until(&APIUtils::IsLoggedIn); });
}

void GetRequiredData::GetLevelInfo() {
    Economy().LevelMap({.done = base::Owned(this, [this](const BrekLevelMapInfo& map) {
                            EconomyApplier::Apply(map);
                            // Added with "or", so that one reply keeps the other's flag.
                            status |= LevelInfo;
                        })});
}

void GetRequiredData::GetUserData() {
    Economy().HomeUserData({.done = base::Owned(this, [this](const game::UserData& reply) {
                                EconomyApplier::ApplyHomeUserData(reply);
                                status |= UserData;
                            })});
}

}  // namespace game
