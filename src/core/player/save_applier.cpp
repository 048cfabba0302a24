/*
 * Each function takes one section of the loaded save and writes it into the objects that the data
 * manager holds. Most are a single write, but balances, profile, enemies and towers touch several
 * places, and there the order of the steps matters. All of them go through Player(), so the data
 * manager must exist before the first call.
 */
#include "core/player/save_applier.h"

#include "backend/records/player_records.h"
#include "base/log.h"
#include "core/player/data_manager.h"
#include "core/player/level_map_info.h"
#include "core/player/tower_data.h"
#include "core/player/upgrade_tower_data.h"
#include "core/player/user_data.h"
#include "core/units/unit_config_manager.h"
#include "platform/device.h"

namespace game::SaveApplier {
namespace {

BrekDataManager& Player() {
    return *BrekDataManager::Instance();
}

}  // namespace

void ApplyBaselinePrices() {
    BrekUpgradeTowerData& prices = *Player().GetUpgradeTowerData();
    // A table that is already there stays, so a repeated load does not put the baseline over it.
    if (!prices.IsAvailable()) prices.UpdateData(BrekUpgradeTowerData::BuildBaselinePriceUpgrade());
}

void ApplyBalances(const UserProperty& stored) {
    Player().GetUserData()->UpdateProperty(stored);
    // Runs on the balances just stored, and the announcement comes last so that listeners read the
    // final values.
    Player().ClearEnergyCooldownIfFull();
    Player().AnnounceBalances();
}

void ApplyProfile(const SavedProfile& profile) {
    BrekUserData& user = *Player().GetUserData();
    UserInfo info = profile.info;
    // A user code already in the state wins over the one in the save; the copy is changed so that
    // both updates below get the same code.
    if (!user.UserCode().empty()) info.userCode = user.UserCode();
    user.UpdateUserInfo(info);
    user.UpdateUserCode(info.userCode);
    // The cache is bound to the current user, so the user code has to be set before this.
    Player().BindGameCacheToCurrentUser();
    user.UpdateNickName(info.nickName);
    const std::string& system = platform::Device().systemLanguage;
    const Language language = BrekUserData::ResolveEffectiveLanguage(profile.languageCode, system);
    base::Log("[BrekUserData] Resolved language from snapshot language_code='{}' (system={}) → {}",
              profile.languageCode, system, base::EnumName(language));
    BrekUserData::ApplyLanguage(language);
}

void ApplyProgress(const SavedProgress& progress) {
    Player().GetUserData()->UpdateCurrentProgress(progress.stage, progress.level);
}

void ApplyLevelMap(std::shared_ptr<BrekLevelMapInfo> map) {
    Player().SetLevelMapInfo(std::move(map));
}

void ApplyEnemies(EnemyConfigList enemies) {
    // The gallery takes its copy before the list is moved into the enemy data; the other way round
    // it would get a moved-from list.
    Player().GetGameData()->galleryInfo.enemys = enemies;
    Player().GetEnemyData()->UpdateData(std::move(enemies));
}

void ApplyDailyRewardDay(int day) {
    Player().GetUserData()->DailyReward().rewardOfDay = day;
}

void ApplyComeBackRewardPaid() {
    // An empty record takes the place of the reward.
    Player().GetUserData()->UpdateWelcomeBackReward({});
}

void ApplyTutorialProgress() {
    Player().BindGameCacheToCurrentUser();
}

void ApplyRatedApp(bool rated) {
    Player().GetUserData()->UpdateRatedAppData(rated);
}

void ApplyTowers(const GetAllTowersResponse& towers) {
    // The owned towers go first: UpdateRentTowerData looks them up to decide which hires may set a
    // tower's level.
    Player().GetTowerData()->UpdateNormalTowerData(towers.normalTowers);
    Player().GetTowerData()->UpdateRentTowerData(towers.rentTowers);
    Player().GetGameData()->galleryInfo.towers = towers;
    // Comes after both lists are in place, and is skipped while there is no unit manager.
    if (auto* units = BrekUnitConfigManager::Instance()) units->SyncTowerConfigLevelsFromLocal();
}

}  // namespace game::SaveApplier
