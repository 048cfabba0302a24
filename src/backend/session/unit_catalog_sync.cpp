// The unit catalog's half that follows the session: once the network is there and the player signed in, the login's
// lists are taken, and the gallery, the rent towers and the power-up skill trees can be asked for again.
#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "backend/client/request_string.h"
#include "backend/records/player_records.h"
#include "backend/records/power_up_records.h"
#include "backend/session/relogin_manager.h"
#include "base/log.h"
#include "core/player/data_manager.h"
#include "core/units/unit_config_manager.h"
#include "engine/scene/register.h"

namespace game {
namespace {

// The gallery as it may really arrive: a list that is missing must not empty the player's.
struct GalleryReply {
    struct Towers {
        std::optional<TowerList> normalTowers;
        // FIELDS takes the keys from the member names, so renaming a member would change what is
        // looked up in the reply.
        FIELDS(normalTowers);
    };

    // Not optional itself: whether the normal towers came is told by the optional inside it.
    Towers towers;
    std::optional<PowerUpList> powerups;
    std::optional<EnemyConfigList> enemys;
    FIELDS(towers, powerups, enemys);
};

std::string UriOf(const char* path) {
    return APIConfig::Instance()->GetURI(path);
}

}  // namespace

REGISTER_COMPONENT(BrekUnitConfigManager);

void BrekUnitConfigManager::Start() {
    Run(FollowSignIn());
}

engine::Routine BrekUnitConfigManager::FollowSignIn() {
    // A null relogin manager ends the wait at once, and that test has to come first because the
    // other half calls through the pointer.
    co_await engine::Until(
        [] { return !BrekReloginManager::Instance() || BrekReloginManager::Instance()->IsInternetReachable(); });
    // Needs the network wait to be over but not the sign-in, and comes before GetDataFromLogin
    // takes the login's lists.
    EnsureTowerConfigsCloned();
    co_await engine::Until(APIUtils::IsLoggedIn);
    GetDataFromLogin();
}

// Gives the caller nothing to wait on: the routine holds both requests back until the player is
// signed in. The gallery's goes out first, but each answer is handled by itself.
void BrekUnitConfigManager::GetDataFromServer() {
    Run([this]() -> engine::Routine {
        co_await engine::Until(APIUtils::IsLoggedIn);
        GetGalleryDataFromServer();
        GetRentTowerFromServer();
    });
}

void BrekUnitConfigManager::GetGalleryDataFromServer() {
    const auto apply = [this](GalleryReply gallery) {
        const BrekDataManager* player = BrekDataManager::Instance();
        // An absent list leaves the tower data and the records alone. A list that came but is
        // empty is still passed to both.
        if (const auto& towers = gallery.towers.normalTowers) {
            player->GetTowerData()->UpdateNormalTowerData(*towers);
            ApplyTowerRecords(*towers);
        }
        if (gallery.powerups) ApplyPowerUpStock(*gallery.powerups);
        // Comes after the stock, because the request is built from the power-up data as it stands
        // at that moment. It is sent even when the reply held no power-ups, then with the codes
        // already there.
        GetPowerUpSkillTreeFromServer();
        if (gallery.enemys) player->GetEnemyData()->UpdateData(*gallery.enemys);
    };
    APIUtils::GetAPI<GalleryReply>(this, GetGalleryDataRequest{}, UriOf(RequestString::GET_GALLERY_DATA), apply);
}

// Only a reply that holds a list touches the rent towers. A missing list is passed over in
// silence, while a timeout or an error is logged.
void BrekUnitConfigManager::GetRentTowerFromServer() {
    APIUtils::GetAPI<std::optional<TowerList>>(
        this, nullptr, UriOf(RequestString::GET_ALL_RENT_TOWERS),
        [](std::optional<TowerList> towers) {
            if (towers) BrekDataManager::Instance()->GetTowerData()->UpdateRentTowerData(*towers);
        },
        [] { base::LogError("Get Rent Tower Data TimeOut"); },
        [](ErrorResponse reply) { base::LogError("Get Rent Tower Data {}", reply.error); });
}

// Asks for the trees of the power-ups in the player's data, one code for each entry. With no
// entries the request still goes out, with an empty list.
void BrekUnitConfigManager::GetPowerUpSkillTreeFromServer() {
    GetPowerUpSkillTreeInfoRequest request;
    for (const auto& powerUp : BrekDataManager::Instance()->GetPowerUpData()->Info) {
        request.powerupCodes.push_back(powerUp->powerUpCode);
    }
    APIUtils::GetAPI<PowerUpSkillTreeList>(
        this, request, UriOf(RequestString::GET_POWER_UP_SKILL_TREE_INFO),
        [this](PowerUpSkillTreeList trees) {
            BrekDataManager::Instance()->SetPowerUpSkillTreeData(trees);
            // Must follow the line above, so that the update runs with the new trees in place.
            ForceUpdatePowerUpCooldown();
        },
        {}, [](ErrorResponse reply) { base::LogError("{}", reply.error); });
}

}  // namespace game
