/*
 * Checks and changes the five balances listed in kCurrencies, which ties each type to its shortage
 * code, its field in memory and its column in the store. Deduct and Credit judge by GetCurrent and
 * write a delta through ApplyDelta, leaving memory alone. While an ActionBalances lives, the
 * shared OpenAction holds the starting balances, and Balance adds what was written since.
 * CreditToStoreInTx goes by the stored balance instead, inside the caller's transaction. Reply and
 * RevealedInHeader build the balances to be shown.
 */
#include "offline/currency/currency_service.h"
#include "offline/currency/stored_property.h"

#include "base/global.h"
#include "base/log.h"
#include "core/config/system_config.h"
#include "core/player/data_manager.h"
#include "offline/authority.h"
#include "offline/currency/energy_service.h"
#include "offline/missions/mission_service.h"
#include "store/logic/clamped_math.h"
#include "store/logic/stored_balances.h"
#include "store/user/snapshot_store.h"

namespace game {
namespace {

using BrekConstant::CurrencyType;
using enum CurrencyResultCode;

struct Currency {
    CurrencyType type;
    CurrencyResultCode shortage;
    int UserProperty::* balance;
    std::int64_t UserPropertyLocal::* column;
};

// Supporting a currency here starts with a row in this table: without one, GetCurrent gives 0 and
// credits are refused.
constexpr Currency kCurrencies[] = {
    {CurrencyType::FLOWER, INSUFFICIENT_FLOWER, &UserProperty::flower, &UserPropertyLocal::Flower},
    {CurrencyType::NECTAR, INSUFFICIENT_NECTAR, &UserProperty::nectar, &UserPropertyLocal::Nectar},
    {CurrencyType::GENES, INSUFFICIENT_GENES, &UserProperty::genes, &UserPropertyLocal::Genes},
    {CurrencyType::AMBER, INSUFFICIENT_AMBER, &UserProperty::amber, &UserPropertyLocal::Amber},
    {CurrencyType::ENERGY, INSUFFICIENT_ENERGY, &UserProperty::energy, &UserPropertyLocal::Energy},
};

// Null for pollen, which exists only inside a battle.
const Currency* Find(CurrencyType type) {
    const Currency* currency = std::ranges::find(kCurrencies, type, &Currency::type);
    return currency == std::end(kCurrencies) ? nullptr : currency;
}

std::optional<UserPropertyLocal> StoredRow() {
    return SnapshotStore::IsOpen() ? SnapshotStore::ReadSingleton<UserPropertyLocal>() : std::nullopt;
}

// The action under way: the balances of the player's state and of the store as it began. The state's are kept, as a
// service may read the whole save into the state before the action has answered.
struct OpenAction {
    int depth = 0;
    UserProperty shownAtStart;
    std::optional<UserPropertyLocal> storedAtStart;
};

UserProperty Shown() {
    const auto user = OfflineAuthority::UserInMemory();
    return user ? user->GetProperty() : UserProperty();
}

// The balance the player has while the action runs.
int Balance(const Currency& currency) {
    const OpenAction& action = base::Global<OpenAction>();
    const auto stored = action.depth > 0 && action.storedAtStart ? StoredRow() : std::nullopt;
    // Outside an action, or without a stored row now or at its start, memory alone decides.
    if (!stored) return Shown().*currency.balance;
    // Say memory held 100 and the store 130, 30 of it not yet revealed. After spending 40 the
    // store holds 90, so written is -40 and the balance 60: the hidden 30 stays out.
    const std::int64_t written = (*stored).*currency.column - (*action.storedAtStart).*currency.column;
    return base::ClampToInt(action.shownAtStart.*currency.balance + written);
}

// The store gets the delta, never the total: it may hold a reward that the player's state has not been shown yet. A
// full energy needs no refill time, and one spent from full counts its refill from then: a time left from before a
// reward filled it would give a point back at once. The balances change here only by what the player spends or claims:
// what time, the back end or the game itself pays goes to the store's row by its own write.
void ApplyDelta(const Currency& currency, int delta) {
    SnapshotStore::MutateProperty(WriteKind::PlayersAction, [&](UserPropertyLocal& row) {
        const std::int64_t before = row.*currency.column;
        row.*currency.column += delta;
        // Looks at both sides of the change. With a cap of 30, going from 30 to 29 or from 28 to
        // 30 clears the time, while 28 to 27 leaves the running refill alone.
        if (currency.type == CurrencyType::ENERGY && std::max(before, row.Energy) >= SystemConfig().MaxEnergyCap)
            row.NextEnergyTime.reset();
    });
}

int GetCurrentFromStore(CurrencyType type) {
    // The full stored balance, with rewards not yet revealed. A missing row or an unknown currency
    // reads as 0.
    auto row = SnapshotStore::ReadSingleton<UserPropertyLocal>().value_or(UserPropertyLocal());
    const std::int64_t* balance = StoredBalance(row, base::EnumName(type));
    return balance ? base::ClampToInt(*balance) : 0;
}

int WithinEnergyCap(CurrencyType type, int amount, int current, bool respectEnergyCap) {
    if (type != CurrencyType::ENERGY || !respectEnergyCap) return amount;
    // With a cap of 30 and 28 in hand, a gift of 5 adds 2.
    return std::min(amount, base::ClampToInt(std::int64_t{SystemConfig().MaxEnergyCap} - current));
}

void SpendEnergy(const SaveTransaction& spending, const Currency& energy, int amount) {
    // The balance goes first, so that the refill is started on the lowered energy, after a time
    // left from a full one has been cleared.
    ApplyDelta(energy, -amount);
    MissionService::IncrementCounterByDelta(spending, MissionCatalog::ActionCode::ENERGY_USAGE, amount);
    EnergyService::OnEnergyConsumed();
}

}  // namespace

CurrencyResult CurrencyResult::Insufficient(CurrencyType type, int currentBalance) {
    const Currency* currency = Find(type);
    return {currency ? currency->shortage : UNSUPPORTED_CURRENCY, currentBalance};
}

std::string CurrencyResult::ToString() const {
    return fmt::format("CurrencyResult(Code={}, NewBalance={})", base::EnumName(Code), NewBalance);
}

namespace CurrencyService {

int GetCurrent(CurrencyType type) {
    const Currency* currency = Find(type);
    return currency && OfflineAuthority::UserInMemory() ? Balance(*currency) : 0;
}

CurrencyType ParseCurrency(std::string_view name, CurrencyType fallback) {
    return base::ParseEnum<CurrencyType>(name, true).value_or(fallback);
}

CurrencyResult Deduct(CurrencyType type, int amount) {
    if (amount < 1) return {INVALID_AMOUNT};
    const int current = GetCurrent(type);
    // A type outside the table has a balance of 0 and the amount is at least 1, so it leaves here
    // as UNSUPPORTED_CURRENCY. The dereferences of Find below rely on that.
    if (current < amount) return CurrencyResult::Insufficient(type, current);
    if (type == CurrencyType::ENERGY && OfflineAuthority::IsActive()) {
        // Energy and its mission count are written in one transaction, so neither is kept without
        // the other.
        SnapshotStore::RunInTransaction(WriteKind::PlayersAction, [&](const SaveTransaction& spending) {
            SpendEnergy(spending, *Find(type), amount);
        });
    } else {
        ApplyDelta(*Find(type), -amount);
    }
    return CurrencyResult::Ok(current - amount);
}

CurrencyResult Credit(CurrencyType type, int amount, std::string_view reasonCode, bool respectEnergyCap) {
    if (amount < 1) return {INVALID_AMOUNT};
    const Currency* currency = Find(type);
    if (!currency) {
        base::LogWarning("[CurrencyService] ApplyDelta unsupported type {}", base::EnumName(type));
        return {UNSUPPORTED_CURRENCY};
    }
    const int current = GetCurrent(type);
    const int balance = AddClampedToInt(current, WithinEnergyCap(type, amount, current, respectEnergyCap));
    // What is written and reported is the gain after clamping, not the amount asked for:
    // 2'147'483'640 plus 25 gains 7. No gain still answers OK.
    if (balance != current) {
        ApplyDelta(*currency, balance - current);
        LogCreditEvent(type, balance - current, reasonCode);
    }
    return CurrencyResult::Ok(balance);
}

CurrencyResult CreditToStoreInTx(const SaveTransaction& within, CurrencyType type, int amount,
                                 std::string_view reasonCode, bool respectEnergyCap) {
    if (amount < 1) return {INVALID_AMOUNT};
    // The stored total, unlike GetCurrent, includes unrevealed rewards, so these count towards the
    // energy cap too.
    const int current = GetCurrentFromStore(type);
    if (!Find(type)) {
        base::LogWarning("[CurrencyService] ApplyDeltaToStoreInTx unsupported type {}", base::EnumName(type));
        return {UNSUPPORTED_CURRENCY, current};
    }
    const int credit = WithinEnergyCap(type, amount, current, respectEnergyCap);
    if (credit > 0) {
        SnapshotStore::MutatePropertyInTx(within,
                                          [&](auto& row) { AddToStoredBalance(row, base::EnumName(type), credit); });
        LogCreditEvent(type, credit, reasonCode);
    }
    return CurrencyResult::Ok(AddClampedToInt(current, credit));
}

void LogCreditEvent(CurrencyType type, int amount, std::string_view reasonCode) {
    OfflineAuthority::OfferEvent("CURRENCY_CREDIT", {{"currency", base::EnumName(type)},
                                                     {"amount", amount},
                                                     {"reasonCode", reasonCode.empty() ? "UNSPECIFIED" : reasonCode}});
}

ActionBalances::ActionBalances() {
    OpenAction& action = base::Global<OpenAction>();
    // A nested action must not take new starting balances: memory has not seen the outer one's
    // writes, so what it had already spent would seem to be back.
    if (action.depth++ > 0) return;
    action.shownAtStart = Shown();
    action.storedAtStart = StoredRow();
}

ActionBalances::~ActionBalances() {
    OpenAction& action = base::Global<OpenAction>();
    if (--action.depth == 0) action.storedAtStart.reset();
}

UserProperty ActionBalances::Reply() {
    // Starts from memory so that fields not overwritten below keep the values the player has.
    UserProperty reply = Shown();
    const auto stored = StoredRow();
    if (!stored) return reply;  // before a save is open, as at the login screen
    for (const Currency& currency : kCurrencies) reply.*currency.balance = Balance(currency);
    const UserProperty kept = ToUserProperty(*stored);
    reply.towerBooster = kept.towerBooster;
    reply.towerSlots = kept.towerSlots;
    reply.towerRentSlots = kept.towerRentSlots;
    reply.nextEnergyTime = kept.nextEnergyTime;
    reply.removeAds = kept.removeAds;
    return reply;
}

UserProperty RevealedInHeader(std::span<const CurrencyAmount> reward) {
    // Call this only once the player's state is loaded. The changes are made to a copy.
    UserProperty property = BrekDataManager::Instance()->GetUserData()->GetProperty();
    for (const auto& [type, amount] : reward) {
        const Currency* currency = Find(type);
        if (!currency) continue;
        int& balance = property.*currency->balance;
        // With 100 in memory, a reward of 30 and 130 stored, this shows 130. If a reload has
        // already brought memory to 130, the stored 130 stops it from showing 160. The outer max
        // keeps a store that is behind memory from lowering the balance.
        balance = std::max(balance, std::min(AddClampedToInt(balance, amount), GetCurrentFromStore(type)));
    }
    return property;
}

}  // namespace CurrencyService
}  // namespace game
