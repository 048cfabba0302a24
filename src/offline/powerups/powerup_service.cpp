/*
 * Sells power-up uses for nectar and skill tree levels for the currency of their configured price,
 * and builds the skill tree data from the stored rows. A purchase is checked first, then paid
 * through Purchase, whose callback writes the row and counts the missions in the same transaction;
 * the event and the success log follow only after payment. The support levels in a power-up's row
 * lower the price of its uses, so the skill tree feeds back into buying. Changes to the number of
 * uses go through AddUsesToStore, which keeps the quantity within range.
 */
#include "offline/powerups/powerup_service.h"

#include "base/strings.h"
#include "core/config/system_config.h"
#include "offline/authority.h"
#include "offline/currency/purchase.h"
#include "offline/logic/powerup_catalog.h"
#include "offline/missions/mission_service.h"
#include "store/logic/int_csv.h"
#include "store/logic/stored_balances.h"
#include "store/logic/tolerate.h"
#include "store/user/snapshot_store.h"

namespace game::PowerupService {
namespace {

using BrekConstant::CurrencyType;

constexpr std::string_view kLogTag = "PowerupService";
// Totals of learned skills, over all three stats of one power-up, that advance a mission when they
// are reached.
constexpr int kSkillMilestones[] = {1, 3, 6, 9};

// A support level and the percentage it takes off the price of a use once it is bought.
struct SupportDiscount {
    int level;
    int percent;
};
constexpr SupportDiscount kSupportDiscounts[] = {{2, 10}, {4, 15}, {6, 25}};  // they add up

// A failed read is logged and looks the same as a missing row. TryBuyItem then charges the price
// without a discount, and TryUpgradeSkillTree answers POWERUP_NOT_FOUND.
std::optional<UserPowerupLocal> ReadRow(const std::string& code) {
    std::optional<UserPowerupLocal> row;
    TolerateDescribed("[PowerupService] ReadRow(" + code + ") failed — ",
                      [&] { row = SnapshotStore::FindPowerup(code); });
    return row;
}

// The stat must be one of the three.
std::string& LevelsOf(UserPowerupLocal& row, std::string_view stat) {
    // Case is ignored. Whatever is neither ATTACK nor DEFENSE ends up in the support list, so
    // callers must have validated the stat.
    if (base::EqualsIgnoreCase(stat, "ATTACK")) return row.SkillstreeAttackLevels;
    return base::EqualsIgnoreCase(stat, "DEFENSE") ? row.SkillstreeDefenseLevels : row.SkillstreeSupportLevels;
}

// Works on the set of bought levels, so a level listed twice counts once. Levels 2 and 4 give 10 +
// 15 = 25 percent, all three 50.
int ComputeSupportDiscountPct(std::string_view supportCsv) {
    const std::set<int> bought = ParseIntCsvSet(supportCsv);
    int percent = 0;
    for (const SupportDiscount& discount : kSupportDiscounts)
        percent += bought.contains(discount.level) ? discount.percent : 0;
    return percent;
}

// Null when the configuration has no price for the level; the callers decide whether that is a
// refusal or a 0 on the screen.
const PowerupUpgradeCostEntry* PriceOf(std::string_view stat, int level) {
    return PowerupsAccessor(SystemConfig()).GetUpgradeCost(stat, level);
}

// A name that is unknown, or whose currency has no stored balance, falls back to FLOWER.
CurrencyType ParseCurrencyOrDefault(std::string_view name) {
    const auto currency = base::ParseEnum<CurrencyType>(name);
    return currency && IsStoredCurrency(name) ? *currency : CurrencyType::FLOWER;
}

// Buying the rung that the ladder has reached opens the next one.
void Learn(UserPowerupLocal& row, std::string_view stat, int levelId) {
    std::string& levels = LevelsOf(row, stat);
    // The levels are kept as comma-separated text: buying 2 turns "0,1" into "0,1,2", and an empty
    // list starts without a comma.
    levels += (levels.empty() ? "" : ",") + std::to_string(levelId);
    // The ladder is shared by the three stats. With it at 3, buying 3 in one stat opens 4, while
    // buying 3 in another stat later opens nothing more. At the top level it stays.
    if (levelId == row.CurrentSkilltreeLevel && levelId < PowerupCatalog::StatTiers::TopLevel)
        ++row.CurrentSkilltreeLevel;
}

// Counts each milestone that this purchase crosses, once: from 2 to 3 skills fires the one for 3,
// from 3 to 4 fires none.
void FireSkillThresholdCounters(const SaveTransaction& learning, int preTotal, int postTotal) {
    for (const int milestone : kSkillMilestones) {
        if (preTotal >= milestone || postTotal < milestone) continue;
        MissionService::SafeIncrement(learning, kLogTag, MissionCatalog::ActionCode::PowerupTotalSkill(milestone), 1);
    }
}

// The purchase is already saved when this is called, so a failure to queue the event is logged and
// does not turn the result into an error.
void EnqueueEvent(std::string_view eventType, const base::JsonObject& payload) {
    TolerateDescribed(fmt::format("[PowerupService] Enqueue {} failed — ", eventType),
                      [&] { OfflineAuthority::OfferEvent(eventType, payload); });
}

// The refusal of a level that is bought already or not yet open; null when it may be bought.
std::optional<PowerupResultCode> RefuseLevel(UserPowerupLocal& row, const std::string& stat, int levelId) {
    const std::string& levels = LevelsOf(row, stat);
    // Tested before the lock, so a level that is bought already gets its own answer whatever the
    // ladder's position.
    if (ParseIntCsvSet(levels).contains(levelId)) {
        base::Log(
            "[PowerupService] UpgradeSkillTree REJECTED — LEVEL_HAS_BEEN_UPGRADED (code={} stat={} levelId={} "
            "curCsv='{}' curLevel={})",
            row.PowerupCode, stat, levelId, levels, row.CurrentSkilltreeLevel);
        return PowerupResultCode::LEVEL_HAS_BEEN_UPGRADED;
    }
    // Levels up to the ladder's current one may be bought, so a lower level skipped in one stat
    // can still be bought later.
    if (row.CurrentSkilltreeLevel < levelId) {
        base::Log(
            "[PowerupService] UpgradeSkillTree REJECTED — LEVEL_IS_LOCKED (code={} stat={} levelId={} curLevel={})",
            row.PowerupCode, stat, levelId, row.CurrentSkilltreeLevel);
        return PowerupResultCode::LEVEL_IS_LOCKED;
    }
    return std::nullopt;
}

// Takes the row by value and learns the level on that copy. The store sees it only in the
// purchase's callback, so a refused payment leaves the stored row as it was.
PowerupResultCode BuyLevel(UserPowerupLocal row, const std::string& stat, int levelId,
                           const PowerupUpgradeCostEntry& price) {
    const std::string& code = row.PowerupCode;
    const CurrencyType currency = ParseCurrencyOrDefault(price.Currency);
    // Has to be taken before Learn changes the lists, or no milestone would ever appear to be
    // crossed.
    const int preTotal = TotalSkillCount(row);
    Learn(row, stat, levelId);
    const CurrencyResult payment = Purchase(currency, price.Price, [&](const SaveTransaction& learning) {
        // The prepared copy replaces the stored row within the payment's transaction, and the
        // milestones are counted under the same token.
        SnapshotStore::MutatePowerup(WriteKind::PlayersAction, code, [&](auto& stored) { stored = row; });
        FireSkillThresholdCounters(learning, preTotal, TotalSkillCount(row));
    });
    if (!payment.IsOk()) {
        base::Log("[PowerupService] UpgradeSkillTree REJECTED — {} (code={} stat={} levelId={} need={} {} bal={})",
                  base::EnumName(payment.Code), code, stat, levelId, price.Price, base::EnumName(currency),
                  payment.NewBalance);
        if (currency == CurrencyType::FLOWER) return PowerupResultCode::INSUFFICIENT_FLOWER;
        // For other currencies, the payment's code is translated by its name; a code without a
        // namesake in PowerupResultCode becomes INVALID_AMOUNT.
        return base::ParseEnum<PowerupResultCode>(base::EnumName(payment.Code))
            .value_or(PowerupResultCode::INVALID_AMOUNT);
    }
    EnqueueEvent(
        "POWERUP_UPGRADED",
        {{"code", code}, {"stat", stat}, {"levelId", levelId}, {"paid", price.Price}, {"currency", price.Currency}});
    base::Log(
        "[PowerupService] UpgradeSkillTree SUCCESS code={} stat={} levelId={} paid={} {} (preTotal={} postTotal={} "
        "curLevel={})",
        code, stat, levelId, price.Price, base::EnumName(currency), preTotal, TotalSkillCount(row),
        row.CurrentSkilltreeLevel);
    return PowerupResultCode::SUCCESS;
}

// An empty list is given out as a single 0, the mark for no level, so the result has at least one
// element.
std::vector<int> ParseCsvToIntList(std::string_view csv) {
    std::vector<int> levels = ParseIntCsv(csv);
    if (levels.empty()) levels.push_back(0);
    return levels;
}

// One point for each level of the stat's tiers. A level without a configured price is shown with
// 0, but it is not free: TryUpgradeSkillTree refuses it.
std::vector<PowerUpSkillTreePoint> BuildSkillTreePoints(std::string_view stat) {
    std::vector<PowerUpSkillTreePoint> points;
    for (const int level : PowerupCatalog::StatTiers::Get(stat)) {
        const auto* price = PriceOf(stat, level);
        points.push_back({.level = level, .priceUpgrade = PowerUpSkillTreePriceUpgrade{price ? price->Price : 0}});
    }
    return points;
}

}  // namespace

std::shared_ptr<BrekPowerUpSkillTreeInfo> SkillTreeOf(const UserPowerupLocal& row) {
    const auto* entry = PowerupCatalog::Get(row.PowerupCode);
    auto tree = std::make_shared<BrekPowerUpSkillTreeInfo>();
    tree->powerupCode = row.PowerupCode;
    // A row whose code is not in the catalog is still shown, with its code as the name.
    tree->name = entry ? entry->DisplayName : row.PowerupCode;
    tree->currentSkilltree = row.CurrentSkilltreeLevel;
    tree->currentAttack = ParseCsvToIntList(row.SkillstreeAttackLevels);
    tree->currentDefense = ParseCsvToIntList(row.SkillstreeDefenseLevels);
    tree->currentSupport = ParseCsvToIntList(row.SkillstreeSupportLevels);
    tree->attack = BuildSkillTreePoints("ATTACK");
    tree->defense = BuildSkillTreePoints("DEFENSE");
    tree->support = BuildSkillTreePoints("SUPPORT");
    return tree;
}

// Checks the request, then prices, pays and delivers. The price comes from the support levels
// stored for this same power-up; without a row there is no discount.
PowerupResultCode TryBuyItem(const std::string& code, int quantity) {
    if (quantity < 1) return PowerupResultCode::PAYLOAD_IS_INVALID;
    if (!PowerupCatalog::IsBuyable(code)) return PowerupResultCode::POWERUP_NOT_FOUND;
    if (!SnapshotStore::IsOpen()) return PowerupResultCode::STORE_CLOSED;
    const std::string support = ReadRow(code).value_or(UserPowerupLocal()).SkillstreeSupportLevels;
    const int discount = ComputeSupportDiscountPct(support);
    const int unit = ComputeBuyItemUnitCostNectar(support);
    // Multiplied in 64 bits, since a large quantity can pass the range of int: 50,000 times
    // 100,000 is 5,000,000,000.
    const std::int64_t total = std::int64_t{unit} * quantity;

    // Runs as part of the payment, so uses and nectar change together. The mission goes through
    // SafeIncrement: if it cannot be written, the player still gets what was paid for.
    const auto deliver = [&](const SaveTransaction& buying) {
        AddUsesToStore(WriteKind::PlayersAction, code, quantity);
        MissionService::SafeIncrement(buying, kLogTag, MissionCatalog::ActionCode::BUY_POWERUP, quantity);
    };
    const int balance = CurrencyService::GetCurrent(CurrencyType::NECTAR);
    // The 64-bit total is compared with the balance before it is narrowed. A total that gets as
    // far as Purchase is at most the balance, which is an int, so the cast loses nothing.
    const CurrencyResult payment = total > balance ? CurrencyResult::Insufficient(CurrencyType::NECTAR, balance)
                                                   : Purchase(CurrencyType::NECTAR, static_cast<int>(total), deliver);
    if (!payment.IsOk()) {
        base::Log("[PowerupService] BuyItem REJECTED — {} (code={} need={} bal={} discountPct={})",
                  base::EnumName(payment.Code), code, total, payment.NewBalance, discount);
        return PowerupResultCode::INSUFFICIENT_NECTAR;
    }
    EnqueueEvent("POWERUP_PURCHASED", {{"code", code},
                                       {"quantity", quantity},
                                       {"paidTotal", total},
                                       {"currency", "NECTAR"},
                                       {"discountPct", discount}});
    base::Log("[PowerupService] BuyItem SUCCESS code={} qty={} paid={} NECTAR (unit={}, discount={}%) newBalance={}",
              code, quantity, total, unit, discount, payment.NewBalance);
    return PowerupResultCode::SUCCESS;
}

// Checks from the cheapest to the dearest and spends nothing until BuyLevel. The stat and level
// are validated before LevelsOf is reached, as that relies on a known stat.
PowerupResultCode TryUpgradeSkillTree(const std::string& code, const std::string& stat, int levelId) {
    if (stat.empty()) return PowerupResultCode::PAYLOAD_IS_INVALID;
    if (!PowerupCatalog::Get(code)) return PowerupResultCode::POWERUP_NOT_FOUND;
    if (!PowerupCatalog::StatTiers::IsValid(stat, levelId)) return PowerupResultCode::PAYLOAD_IS_INVALID;
    if (!SnapshotStore::IsOpen()) return PowerupResultCode::STORE_CLOSED;
    std::optional<UserPowerupLocal> row = ReadRow(code);
    // Unlike buying uses, learning needs an existing row, because the ladder's position is stored
    // there.
    if (!row) return PowerupResultCode::POWERUP_NOT_FOUND;
    const auto* price = PriceOf(stat, levelId);
    if (!price) {
        base::LogWarning(
            "[PowerupService] UpgradeSkillTree REJECTED — PAYLOAD_IS_INVALID no cost row for stat={} levelId={}", stat,
            levelId);
        return PowerupResultCode::PAYLOAD_IS_INVALID;
    }
    if (const auto refusal = RefuseLevel(*row, stat, levelId)) return *refusal;
    return BuyLevel(*row, stat, levelId, *price);
}

PowerupResultCode TryUpdateQuantity(const std::string& code, int delta) {
    if (!PowerupCatalog::Get(code)) return PowerupResultCode::POWERUP_NOT_FOUND;
    // Nothing to change counts as a success, even while the store is closed.
    if (delta == 0) return PowerupResultCode::SUCCESS;
    if (!SnapshotStore::IsOpen()) return PowerupResultCode::STORE_CLOSED;
    // A negative delta takes uses away and stops at 0: with 3 left, -5 leaves 0 and is still
    // reported as a success.
    AddUsesToStore(WriteKind::PlayersAction, code, delta);
    base::Log("[PowerupService] UpdateQuantity SUCCESS code={} delta={}", code, delta);
    return PowerupResultCode::SUCCESS;
}

// The delta is clamped to int first, so adding the int quantity in 64 bits cannot overflow. The
// sum is clamped again and never goes below 0.
void AddUsesToStore(WriteKind kind, const std::string& code, std::int64_t delta) {
    SnapshotStore::MutatePowerup(kind, code, [&](UserPowerupLocal& row) {
        row.Quantity = std::max(base::ClampToInt(std::int64_t{row.Quantity} + base::ClampToInt(delta)), 0);
    });
}

// When the rows cannot be read, the failure is logged and the list comes back empty.
PowerUpSkillTreeList BuildSkillTreeInfoFromLocal() {
    PowerUpSkillTreeList trees;
    TolerateDescribed("[PowerupService] BuildSkillTreeInfoFromLocal — ReadAll failed: ", [&] {
        for (const auto& row : SnapshotStore::ReadAll<UserPowerupLocal>()) trees.push_back(SkillTreeOf(row));
    });
    return trees;
}

int ComputeBuyItemUnitCostNectar(std::string_view supportCsv) {
    const std::int64_t full = SystemConfig().PowerupBuyItemBaseCost;
    // The division rounds the discount down, in the shop's favour: a base of 99 at 10 percent is
    // 99 - 9 = 90. The product is formed in 64 bits.
    return std::max(base::ClampToInt(full - full * ComputeSupportDiscountPct(supportCsv) / 100), 0);
}

// Levels are single digits, and every list begins with a 0 that stands for none.
int TotalSkillCount(const UserPowerupLocal& row) {
    // The lists are joined without a comma, which is harmless because characters are counted, not
    // numbers: "0,1,2", "0,1" and "0" become "0,1,20,10", which holds three digits other than 0. A
    // level of two digits would be miscounted.
    const std::string levels = row.SkillstreeAttackLevels + row.SkillstreeDefenseLevels + row.SkillstreeSupportLevels;
    return static_cast<int>(std::ranges::count_if(levels, [](char letter) { return letter != ',' && letter != '0'; }));
}

}  // namespace game::PowerupService
