/*
 * Builds the records that the player's state is loaded from out of the save's rows, the system
 * config and the catalogues. The functions that return an optional answer nothing when their row
 * is missing, so the caller can tell that from a stored value; TowerSlots and LuckyWheel fall back
 * on a default row instead. Two do more than read: Towers has the tower types healed and
 * AlchemistPots has ended brews settled before they read their rows.
 */
#include "offline/save/save_reader.h"

#include "base/calendar.h"
#include "base/log.h"
#include "base/strings.h"
#include "core/config/system_config.h"
#include "core/units/unit_config_manager.h"
#include "core/util/lists.h"
#include "offline/alchemy/alchemy_service.h"
#include "offline/currency/stored_property.h"
#include "offline/logic/powerup_catalog.h"
#include "offline/powerups/powerup_service.h"
#include "offline/rewards/lucky_spin_service.h"
#include "offline/towers/tower_type_healer.h"
#include "store/device/app_meta_store.h"
#include "store/logic/tolerate.h"
#include "store/logic/tower_catalog.h"
#include "store/user/snapshot_store.h"

namespace game::SaveReader {
namespace {

using SnapshotStore::ReadAll;
using SnapshotStore::ReadSingleton;

constexpr char kDefaultAvatar[] = "img_Bee_Nurse";

// Later sources win for the name: the raw code, then the catalogue's display name, then the unit
// config's powerUpName, then its displayName. An empty text does not replace a filled one, so a
// power-up unknown to both is named by its code.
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
        // A negative unblockLevel leaves the catalogue's level in place, while 0 is a real level
        // and replaces it.
        if (asset->unblockLevel >= 0) info->userLevelUnblock = asset->unblockLevel;
        info->description = asset->Description;
    }
    info->totalSkillTree = PowerupService::TotalSkillCount(row);
    info->itemPrice.nectar = PowerupService::ComputeBuyItemUnitCostNectar(row.SkillstreeSupportLevels);
    return info;
}

}  // namespace

BrekGamePlayDataConfig TowerSlots() {
    UserPropertyLocal row;
    // The prices come from the config and are answered even with no save open; the slot counts are
    // then those of a default row.
    if (SnapshotStore::IsOpen()) row = ReadSingleton<UserPropertyLocal>().value_or(row);
    return {SystemConfig().TowerSlotBuyPriceFlower, SystemConfig().TowerSlotRentPriceNectar, row.TowerSlots,
            row.TowerRentSlots};
}

std::optional<UserProperty> Balances() {
    const auto row = ReadSingleton<UserPropertyLocal>();
    if (!row) {
        base::LogWarning(
            "[BrekDataManager] HydratePropertyFromStore: user_property_local row missing — currency stays at in-memory "
            "defaults");
        return std::nullopt;
    }
    base::Log(
        "[BrekDataManager] HydratePropertyFromStore — snapshot: flower={} nectar={} genes={} amber={} energy={} "
        "towerBooster={} slots={}/{}",
        row->Flower, row->Nectar, row->Genes, row->Amber, row->Energy, row->TowerBooster, row->TowerSlots,
        row->TowerRentSlots);
    return ToUserProperty(*row);
}

std::optional<SavedProfile> Profile() {
    const auto row = ReadSingleton<UserInfoLocal>();
    if (!row) return std::nullopt;
    // Only the answer gets the default avatar; the row keeps its empty name.
    const std::string avatar = row->AvatarName.empty() ? kDefaultAvatar : row->AvatarName;
    base::Log("[BrekDataManager] HydrateUserInfo — nick='{}' avatar='{}' → applied avatar='{}'", row->NickName,
              row->AvatarName, avatar);
    return SavedProfile{
        .info = {.userCode = AppMetaStore::GetActiveUserId(), .nickName = row->NickName, .avatarName = avatar},
        .languageCode = row->LanguageCode};
}

std::optional<SavedProgress> Progress() {
    const auto row = ReadSingleton<UserLevelProgressionLocal>();
    if (!row) return std::nullopt;
    return SavedProgress{row->CurrentStage, row->CurrentLevel};
}

std::optional<int> DailyRewardDay() {
    const auto row = ReadSingleton<UserDailyRewardLocal>();
    if (!row) return std::nullopt;
    // The stored index counts from 0 and the day from 1: index 3 is day 4.
    return row->CurrentLadderIndex + 1;
}

bool HoldsComeBackReward() {
    return ReadSingleton<UserComeBackRewardLocal>().has_value();
}

// Empty means that no flags row exists; false means that there is one whose RatedApp is not 1.
std::optional<bool> RatedApp() {
    const auto row = ReadSingleton<UserFlagsLocal>();
    if (!row) return std::nullopt;
    return row->RatedApp == 1;
}

LuckyWheelInfoResponse LuckyWheel() {
    const UserLuckySpinLocal row = ReadSingleton<UserLuckySpinLocal>().value_or(UserLuckySpinLocal());
    const SystemConfigAsset& system = SystemConfig();
    LuckyWheelInfoResponse wheel;
    // Judged by the start of the current UTC day: a spin taken at 23:59 does not block the one
    // after midnight.
    wheel.freeSpin = LuckySpinService::IsDailySpinAvailable(base::ToUnixMs(base::DateOf(base::UtcNow())));
    wheel.spinCost = {system.LuckySpinBuyCurrency, system.LuckySpinBuyCost};
    // The cooldown is in seconds and the times in milliseconds: 3600 adds 3,600,000. The LL makes
    // the product 64-bit, so a long cooldown does not overflow an int. With no ad spin on record
    // the field keeps its default.
    if (row.LastAdsSpinAt) wheel.nextTimeSpinByAds = *row.LastAdsSpinAt + system.LuckySpinAdsCooldownSeconds * 1000LL;
    wheel.spinConfig = LuckySpinService::GetWheelConfig();
    base::Log("[HydrateLuckySpinFromStore] freeAvail={} nextAds={} slots={} cost={} {}", wheel.freeSpin,
              wheel.nextTimeSpinByAds, wheel.spinConfig.size(), wheel.spinCost.amount, wheel.spinCost.currencyType);
    return wheel;
}

GetAllTowersResponse Towers() {
    // Healing comes first because the loop sorts the rows by their Type.
    TowerTypeHealer::HealTypesFromCatalog();
    const PriceBoosterTower boosterPrice{SystemConfig().TowerBoosterPriceCurrency,
                                         SystemConfig().TowerBoosterPriceAmount};
    GetAllTowersResponse towers;
    for (const UserTowerLocal& row : SnapshotStore::ReadActiveTowers()) {
        const auto tower = std::make_shared<TowerData>();
        tower->towerCode = row.TowerCode;
        tower->currentTowerlevel = row.CurrentLevel;
        tower->status = row.Status;
        if (!row.BoostingStats.empty()) tower->boostingStats = base::Split(row.BoostingStats, ',');
        tower->skillTreeInfo = SkillTreeInfo{TowerCatalog::GetMaxSkillTreeLevel(row.TowerCode), row.CurrentAttack,
                                             row.CurrentDefense, row.CurrentSupport};
        tower->priceBoosterTower = boosterPrice;
        const bool isRent = row.Type == TowerCatalog::TypeRent;
        // A rented tower that also counts as owned goes into both lists as the same shared object,
        // so a change made through one shows in the other. A rented one not owned is in rentTowers
        // alone, and a tower of another type in normalTowers alone.
        if (isRent) towers.rentTowers.push_back(tower);
        if (!isRent || tower->IsOwned()) towers.normalTowers.push_back(tower);
    }
    // The predator is supplied when no row put it in the normal list; it misses the loop, so its
    // booster price is set here.
    if (!FindBy(towers.normalTowers, &TowerData::towerCode, BrekConstant::TOWER_CODE_PREDATOR))
        towers.normalTowers.emplace_back(TowerData::NewPredatorPlant())->priceBoosterTower = boosterPrice;
    return towers;
}

// Held power-ups come first, in the store's order; each catalogue code still missing follows,
// built from a row that sets just the code. The list thus covers the whole catalogue, and held
// codes that the catalogue lacks stay in it.
PowerUpsHeld PowerUps() {
    PowerUpsHeld saved;
    for (const UserPowerupLocal& row : ReadAll<UserPowerupLocal>()) saved.powerUps.push_back(PowerUpOf(row));
    for (const std::string& code : PowerupCatalog::AllCodes()) {
        if (!FindBy(saved.powerUps, &PowerUpInfo::powerUpCode, code))
            saved.powerUps.push_back(PowerUpOf({.PowerupCode = code}));
    }
    saved.skillTrees = PowerupService::BuildSkillTreeInfoFromLocal();
    return saved;
}

BrekAlchemistPotData AlchemistPots() {
    // The game's own note of the brews that time ended, which read as over all the same: refused by the disk, it is
    // told as an aside and the pots are read as the save holds them, whatever the player did just before.
    TolerateDescribed("[SaveReader] the brews could not be settled — ", AlchemyService::SettleBrews);
    auto rows = ReadAll<UserAlchemyPotLocal>();
    std::ranges::stable_sort(rows, {}, &UserAlchemyPotLocal::PotId);
    const SystemConfigAsset& system = SystemConfig();
    BrekAlchemistPotData data;
    data.alchemizeDurationInMins = system.AlchemyAlchemizingTimeInMinutes;
    data.unblockCostByFlower = system.AlchemyUnblockCostByFlower;
    data.skipAlchemizingCostByFlower = system.AlchemySkipCostPerMinuteByFlower;
    data.startAlchemizingCostByAmber = system.AlchemyStartCostByAmber;
    const std::chrono::minutes brewTime(data.alchemizeDurationInMins);
    for (const UserAlchemyPotLocal& row : rows) {
        const bool isOver = AlchemyService::IsDone(row);
        // A row still marked as brewing whose time is over is told as ALCHEMIZED, which covers a
        // settling that failed above; the row itself is not changed here.
        const std::string status = row.Status == PotRowStatus::Alchemizing && isOver ? "ALCHEMIZED" : row.Status;
        // An unknown status becomes BLOCKED in the enum, though the text beside it stays as
        // stored. An unknown reward name gives the value-initialised RewardList.
        data.pots.push_back({row.PotId, status, row.RewardName, row.RewardAmount, row.StartAlchemizingTime,
                             base::ParseEnum<AlchemistStatusPot>(status).value_or(AlchemistStatusPot::BLOCKED),
                             base::ParseEnum<RewardList>(row.RewardName).value_or(RewardList{})});
    }
    base::Log("[HydrateAlchemyPotsFromStore] user_alchemy_pot_local rows = {} (dur={}m, costs F{}/A{}/skipF{})",
              rows.size(), brewTime.count(), data.unblockCostByFlower, data.startAlchemizingCostByAmber,
              data.skipAlchemizingCostByFlower);
    return data;
}

}  // namespace game::SaveReader
