/*
 * Fetches the mission lists through the economy port, stores them in the player's data, and reads
 * or replaces one game's list there. ListOf maps a game to its field, so Of and Replace work on
 * the same record.
 */
#include "minigames/hub/mini_game_missions.h"

#include <memory>

#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"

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
    // The answer is stored before onLoaded runs, because the callback may read the lists through
    // Of.
    Economy().MiniGameMissions(
        {.done = base::Owned(owner, [onLoaded = std::move(onLoaded)](const BrekUserMissionRewardPortal& missions) {
             EconomyApplier::ApplyMiniGameMissions(missions);
             onLoaded();
         })});
}

std::vector<MissionData> Of(BrekMiniGame game) {
    const auto portal = BrekDataManager::Instance()->GetMissionMiniGameData();
    if (!portal) return {};
    const auto* list = ListOf(*portal, game);
    // Two things can be absent, the game's field and the list inside it; both end as an empty
    // vector. The result is a copy, so changing it leaves the held list alone until Replace is
    // called.
    return list && *list ? **list : std::vector<MissionData>{};
}

void Replace(BrekMiniGame game, std::vector<MissionData> missions) {
    const auto portal = BrekDataManager::Instance()->GetMissionMiniGameData();
    if (!portal) return;
    if (auto* list = ListOf(*portal, game)) *list = std::move(missions);
}

}  // namespace game::MiniGameMissions
