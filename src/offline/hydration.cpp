/*
 * Loads the player's saved state from the local snapshot store into the in-memory data objects,
 * and does so only when offline mode is enabled and the store is open. HydrateFromStore runs a
 * fixed series of named sections, each wrapped by SafeHydrate so that a standard exception in one
 * is logged and the next still runs. The larger sections follow one path: seed a table where
 * needed, read its rows, turn them into the structures the game data uses, then hand those to the
 * player's data objects. Towers, power-ups and enemies also go into the shared gallery info.
 */
#include "core/player/data_manager.h"

#include "backend/records/player_records.h"
#include "base/calendar.h"
#include "base/log.h"
#include "base/strings.h"
#include "core/config/system_config.h"
#include "core/player/alchemist_pot_data.h"
#include "core/player/offline_mode_gate.h"
#include "core/units/power_up.h"
#include "core/units/unit_config_manager.h"
#include "core/util/lists.h"
#include "offline/alchemy/alchemy_pot_seeder.h"
#include "offline/currency/stored_property.h"
#include "offline/levels/enemy_service.h"
#include "offline/levels/level_service.h"
#include "offline/logic/powerup_catalog.h"
#include "offline/minigames/mini_game_service.h"
#include "offline/powerups/powerup_service.h"
#include "offline/rewards/lucky_spin_service.h"
#include "offline/towers/default_tower_seeder.h"
#include "offline/towers/tower_type_healer.h"
#include "store/device/app_meta_store.h"
#include "store/logic/stored_balances.h"
#include "store/logic/tower_catalog.h"
#include "store/user/new_user_singleton_seeder.h"
#include "store/user/snapshot_store.h"

namespace game {
namespace {

using SnapshotStore::ReadAll;
using SnapshotStore::ReadSingleton;

constexpr char kDefaultAvatar[] = "img_Bee_Nurse";

// Seeding comes before the read, so a new player gets a row to load. If there is still none, the
// early return leaves the balances as they were and announces nothing.
void HydrateProperty(BrekDataManager& player) {
    NewUserSingletonSeeder::SeedPropertyIfEmpty();
    const auto row = ReadSingleton<UserPropertyLocal>();
    if (!row)
        return base::LogWarning(
            "[BrekDataManager] HydratePropertyFromStore: user_property_local row missing — currency stays at in-memory "
            "defaults");
    base::Log(
        "[BrekDataManager] HydratePropertyFromStore — snapshot: flower={} nectar={} genes={} amber={} energy={} "
        "towerBooster={} slots={}/{}",
        row->Flower, row->Nectar, row->Genes, row->Amber, row->Energy, row->TowerBooster, row->TowerSlots,
        row->TowerRentSlots);
    player.GetUserData()->UpdateProperty(ToUserProperty(*row));
    // Runs after UpdateProperty, as does the announcement, so both follow the stored balances and
    // not the previous ones.
    player.ClearEnergyCooldownIfFull();
    player.AnnounceBalances();
}

void HydrateUserInfo(BrekDataManager& player) {
    NewUserSingletonSeeder::SeedUserInfoIfEmpty();
    const auto row = ReadSingleton<UserInfoLocal>();
    if (!row) return;
    BrekUserData& user = *player.GetUserData();
    // A user code already in memory wins over the stored active id. The result is held by value,
    // so the updates to user below cannot change it between calls.
    const std::string code = user.UserCode().empty() ? AppMetaStore::GetActiveUserId() : user.UserCode();
    // The fallback applies in memory only; the row keeps its empty avatar name.
    const std::string avatar = row->AvatarName.empty() ? kDefaultAvatar : row->AvatarName;
    user.UpdateUserInfo({.userCode = code, .nickName = row->NickName, .avatarName = avatar});
    user.UpdateUserCode(code);
    // Must follow UpdateUserCode, so that the cache is bound with the code just set.
    player.BindGameCacheToCurrentUser();
    user.UpdateNickName(row->NickName);
    base::Log("[BrekDataManager] HydrateUserInfo — nick='{}' avatar='{}' → applied avatar='{}'", row->NickName,
              row->AvatarName, avatar);
    BrekUserData::TryApplyLanguageFromSnapshot();
}

void HydrateLevelProgression(BrekUserData& user) {
    NewUserSingletonSeeder::SeedLevelProgressionIfEmpty();
    if (const auto row = ReadSingleton<UserLevelProgressionLocal>())
        user.UpdateCurrentProgress(row->CurrentStage, row->CurrentLevel);
}

// Works without a stored row: a default one stands in, and with no spin times set the free spin is
// available.
void HydrateLuckySpin(BrekUserData& user) {
    const UserLuckySpinLocal row = ReadSingleton<UserLuckySpinLocal>().value_or(UserLuckySpinLocal());
    const SystemConfigAsset& system = SystemConfig();
    LuckyWheelInfoResponse wheel;
    // The free spin returns at midnight UTC, not 24 hours after the last one. A spin at 23:50 UTC
    // is free again ten minutes later, while one at exactly 00:00 counts as today's.
    wheel.freeSpin = !row.LastFreeSpinAt || *row.LastFreeSpinAt < base::ToUnixMs(base::DateOf(base::UtcNow()));
    wheel.spinCost = {system.LuckySpinBuyCurrency, system.LuckySpinBuyCost};
    // Times are in milliseconds and the cooldown in seconds, so 3600 becomes 3,600,000; the LL
    // suffix does the product in 64 bits. Without an earlier ad spin the field keeps its default.
    if (row.LastAdsSpinAt) wheel.nextTimeSpinByAds = *row.LastAdsSpinAt + system.LuckySpinAdsCooldownSeconds * 1000LL;
    wheel.spinConfig = LuckySpinService::GetWheelConfig();
    user.UpdateLuckyWheelData(wheel);
    base::Log("[HydrateLuckySpinFromStore] freeAvail={} nextAds={} slots={} cost={} {}", wheel.freeSpin,
              wheel.nextTimeSpinByAds, wheel.spinConfig.size(), wheel.spinCost.amount, wheel.spinCost.currencyType);
}

void HydrateTowers(BrekDataManager& player) {
    DefaultTowerSeeder::SeedIfEmpty();
    // Types are healed before the read because row.Type decides below which list a tower joins.
    TowerTypeHealer::HealTypesFromCatalog();
    const PriceBoosterTower boosterPrice{SystemConfig().TowerBoosterPriceCurrency,
                                         SystemConfig().TowerBoosterPriceAmount};
    GetAllTowersResponse towers;
    for (const UserTowerLocal& row : SnapshotStore::ReadActiveTowers()) {
        // One shared object per row: an owned rent tower sits in both lists, and a change made
        // through one shows in the other.
        const auto tower = std::make_shared<TowerData>();
        tower->towerCode = row.TowerCode;
        tower->currentTowerlevel = row.CurrentLevel;
        tower->status = row.Status;
        if (!row.BoostingStats.empty()) tower->boostingStats = base::Split(row.BoostingStats, ',');
        tower->skillTreeInfo = SkillTreeInfo{TowerCatalog::GetMaxSkillTreeLevel(row.TowerCode), row.CurrentAttack,
                                             row.CurrentDefense, row.CurrentSupport};
        tower->priceBoosterTower = boosterPrice;
        const bool isRent = row.Type == TowerCatalog::TypeRent;
        if (isRent) towers.rentTowers.push_back(tower);
        // Non-rent towers go to the normal list whatever their status. A rent tower is always in
        // the rent list and joins the normal one only while owned.
        if (!isRent || tower->IsOwned()) towers.normalTowers.push_back(tower);
    }
    // The normal list must contain the predator plant, so one is added when no row supplied it. It
    // needs the booster price set here because it skipped the loop above.
    if (!FindBy(towers.normalTowers, &TowerData::towerCode, BrekConstant::TOWER_CODE_PREDATOR))
        towers.normalTowers.emplace_back(TowerData::NewPredatorPlant())->priceBoosterTower = boosterPrice;
    player.GetTowerData()->UpdateNormalTowerData(towers.normalTowers);
    player.GetTowerData()->UpdateRentTowerData(towers.rentTowers);
    player.GetGameData()->galleryInfo.towers = towers;
    if (auto* units = BrekUnitConfigManager::Instance()) units->SyncTowerConfigLevelsFromLocal();
}

// Builds one entry in layers, later sources overriding earlier ones. The name starts as the code,
// then takes the catalog's display name, the asset's powerUpName and finally the asset's
// displayName, with empty values skipped.
std::shared_ptr<PowerUpInfo> PowerUpOf(const UserPowerupLocal& row) {
    auto info = std::make_shared<PowerUpInfo>();
    const PowerupCatalog::Entry* listed = PowerupCatalog::Get(row.PowerupCode);
    info->powerUpCode = row.PowerupCode;
    info->name = listed && !listed->DisplayName.empty() ? listed->DisplayName : row.PowerupCode;
    info->userLevelUnblock = PowerupCatalog::GetUnblockLevel(row.PowerupCode);
    info->quantity = row.Quantity;
    const auto* units = BrekUnitConfigManager::Instance();
    if (const auto asset = units ? units->GetConfigPowerUpByCode(row.PowerupCode) : nullptr) {
        if (!asset->powerUpName.empty()) info->name = asset->powerUpName;
        if (!asset->displayName.empty()) info->name = asset->displayName;
        // A negative level means the asset sets none, so the catalog's level stays; 0 is a real
        // value and overrides it.
        if (asset->unblockLevel >= 0) info->userLevelUnblock = asset->unblockLevel;
        info->description = asset->Description;
    }
    info->totalSkillTree = PowerupService::TotalSkillCount(row);
    info->itemPrice.nectar = PowerupService::ComputeBuyItemUnitCostNectar(row.SkillstreeSupportLevels);
    return info;
}

void HydratePowerUps(BrekDataManager& player) {
    PowerUpList powerUps;
    for (const UserPowerupLocal& row : ReadAll<UserPowerupLocal>()) powerUps.push_back(PowerUpOf(row));
    for (const std::string& code : PowerupCatalog::AllCodes()) {
        // Catalog codes without a stored row still get an entry, built from a row holding nothing
        // but the code. The search covers entries added in this loop too, so a code listed twice
        // is added once.
        if (!FindBy(powerUps, &PowerUpInfo::powerUpCode, code)) powerUps.push_back(PowerUpOf({.PowerupCode = code}));
    }
    player.GetPowerUpData()->UpdateData(0, powerUps);
    player.GetGameData()->galleryInfo.powerups = powerUps;
    player.SetPowerUpSkillTreeData(PowerupService::BuildSkillTreeInfoFromLocal());
    if (auto* units = BrekUnitConfigManager::Instance()) units->ForceUpdatePowerUpCooldown();
}

void HydrateAlchemyPots(BrekDataManager& player) {
    AlchemyPotSeeder::SeedIfEmpty();
    auto rows = ReadAll<UserAlchemyPotLocal>();
    // Pots are listed by PotId whatever order the store returns; rows with equal ids keep their
    // read order.
    std::ranges::stable_sort(rows, {}, &UserAlchemyPotLocal::PotId);
    const SystemConfigAsset& system = SystemConfig();
    const auto data = std::make_shared<BrekAlchemistPotData>();
    data->alchemizeDurationInMins = system.AlchemyAlchemizingTimeInMinutes;
    data->unblockCostByFlower = system.AlchemyUnblockCostByFlower;
    data->skipAlchemizingCostByFlower = system.AlchemySkipCostPerMinuteByFlower;
    data->startAlchemizingCostByAmber = system.AlchemyStartCostByAmber;
    const std::chrono::minutes brewTime(data->alchemizeDurationInMins);
    for (const UserAlchemyPotLocal& row : rows) {
        // A brew is over once skipped or when its full time has passed, the end moment included:
        // with 30 minutes, a start at 10:00 is done at 10:30.
        const bool isOver =
            !row.SkippedBy.empty() || base::UtcNow() >= base::FromUnixMs(row.StartAlchemizingTime) + brewTime;
        // Only a brewing pot is promoted, and only in memory; the row is not rewritten, so this is
        // worked out afresh on each load.
        const std::string status = row.Status == PotRowStatus::Alchemizing && isOver ? "ALCHEMIZED" : row.Status;
        // A status that does not parse gives a BLOCKED enum value, while the text field beside it
        // keeps the stored string.
        data->pots.push_back({row.PotId, status, row.RewardName, row.RewardAmount, row.StartAlchemizingTime,
                              base::ParseEnum<AlchemistStatusPot>(status).value_or(AlchemistStatusPot::BLOCKED),
                              base::ParseEnum<RewardList>(row.RewardName).value_or(RewardList{})});
    }
    player.SetAlchemistPotData(data);
    base::Log("[HydrateAlchemyPotsFromStore] user_alchemy_pot_local rows = {} (dur={}m, costs F{}/A{}/skipF{})",
              rows.size(), brewTime.count(), data->unblockCostByFlower, data->startAlchemizingCostByAmber,
              data->skipAlchemizingCostByFlower);
}

}  // namespace

// Keeps one failing section from stopping the rest. Nothing is rolled back, so updates made before
// the throw remain. Only exceptions derived from std::exception are caught.
void BrekDataManager::SafeHydrate(std::string_view section, const Action& body) {
    try {
        body();
    } catch (const std::exception& error) {
        base::LogWarning("[BrekDataManager] HydrateFromStore: '{}' failed — {}: {}", section,
                         detail::ClassName(typeid(error)), error.what());
    }
}

// Can refresh the wheel on its own, without a full load; it does not repeat the offline and store
// checks that HydrateFromStore makes.
void BrekDataManager::HydrateLuckySpinInfo() {
    SafeHydrate("LuckySpin", [&] { HydrateLuckySpin(*_userData); });
}

void BrekDataManager::HydrateFromStore() {
    if (!BrekOfflineModeGate::IsEnabled() || !SnapshotStore::IsOpen()) return;
    SafeHydrate("UpgradeTowerData (baseline)", [&] {
        // Baseline prices fill a gap only; upgrade data already available is not overwritten.
        if (!_upgradeTowerData->IsAvailable())
            _upgradeTowerData->UpdateData(BrekUpgradeTowerData::BuildBaselinePriceUpgrade());
    });
    SafeHydrate("Property", [&] { HydrateProperty(*this); });
    SafeHydrate("UserInfo", [&] { HydrateUserInfo(*this); });
    SafeHydrate("LevelProgression", [&] { HydrateLevelProgression(*_userData); });
    SafeHydrate("LevelMapInfo", [&] { SetLevelMapInfo(LevelService::GetLocalLevelMapInfo()); });
    SafeHydrate("Enemies", [&] {
        _gameData->galleryInfo.enemys = EnemyService::GetLocalEnemyConfigs();
        _brekEnemyData->UpdateData(_gameData->galleryInfo.enemys);
    });
    SafeHydrate("DailyReward", [&] {
        // The stored ladder index counts from 0 and the reward day from 1, so index 0 gives day 1.
        if (const auto row = ReadSingleton<UserDailyRewardLocal>())
            _userData->DailyReward().rewardOfDay = row->CurrentLadderIndex + 1;
    });
    SafeHydrate("ComeBackReward", [&] {
        // Only the row's presence matters: its contents are not read, and an empty value is passed
        // on.
        if (ReadSingleton<UserComeBackRewardLocal>()) _userData->UpdateWelcomeBackReward({});
    });
    // Repeats the bind from the UserInfo section, so it still happens when that section throws or
    // finds no row.
    SafeHydrate("TutorialProgress", [&] { BindGameCacheToCurrentUser(); });
    HydrateLuckySpinInfo();
    SafeHydrate("Flags", [&] {
        // The flag is stored as a number, and only 1 counts as rated.
        if (const auto row = ReadSingleton<UserFlagsLocal>()) _userData->UpdateRatedAppData(row->RatedApp == 1);
    });
    SafeHydrate("Towers", [&] { HydrateTowers(*this); });
    SafeHydrate("Powerups", [&] { HydratePowerUps(*this); });
    SafeHydrate("AlchemyPots", [&] { HydrateAlchemyPots(*this); });
    // Their own services build these two lists; reading them here brings a broken table to light.
    SafeHydrate("Missions", [] { ReadAll<UserMissionLocal>(); });
    SafeHydrate("LevelCompleted", [] { ReadAll<UserLevelCompletedLocal>(); });
    SafeHydrate("MiniGames", [&] { UpdateMiniGameData(MiniGameService::GetAllRemainingPlaysLocal()); });
}

}  // namespace game
