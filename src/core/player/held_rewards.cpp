/*
 * Moves sign-in rewards out of the user's balances into one table shared by the whole program,
 * with a row for each kind and a slot for each currency. HoldBack fills the table, and WithHeld
 * works out the balances with one row added back, changing neither the user nor the table. LetGo
 * then clears that row, so calling it before WithHeld would lose the amounts. Still and HoldAgain
 * copy the table out and back in, for use around a step that empties it.
 */
#include "core/player/held_rewards.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/math.h"
#include "base/named_enum.h"
#include "core/constants.h"
#include "core/player/data_manager.h"
#include "core/player/user_data.h"

namespace game::HeldRewards {
namespace {

using BrekConstant::CurrencyType;

using Amounts = Held::value_type;

Held held{};

int* BalanceOf(UserProperty& property, CurrencyType type) {
    switch (type) {
        case CurrencyType::FLOWER: return &property.flower;
        case CurrencyType::NECTAR: return &property.nectar;
        case CurrencyType::GENES: return &property.genes;
        case CurrencyType::AMBER: return &property.amber;
        case CurrencyType::ENERGY: return &property.energy;
        default: return nullptr;
    }
}

// A currency's position here is its slot in the held table. Each entry needs a case in BalanceOf,
// because WithHeld dereferences the result unchecked.
constexpr std::array<CurrencyType, 5> kOrder = {CurrencyType::FLOWER, CurrencyType::NECTAR, CurrencyType::GENES,
                                                CurrencyType::AMBER, CurrencyType::ENERGY};

Amounts& HeldOf(Kind kind) {
    return held[static_cast<std::size_t>(kind)];
}

// Takes out no more than the balance holds, so that a reply whose balances leave the reward out shows no debt.
void TakeOut(UserProperty& property, Kind kind, CurrencyType type, int amount) {
    int* balance = BalanceOf(property, type);
    if (!balance || amount <= 0) return;
    // With a balance of 30 and a reward of 50, 30 is taken and held and the balance ends at 0. A
    // negative balance gives nothing.
    const int taken = std::min(amount, std::max(*balance, 0));
    *balance -= taken;
    const auto slot = std::find(kOrder.begin(), kOrder.end(), type) - kOrder.begin();
    // Added, not assigned, since several daily lines may name the same currency.
    HeldOf(kind)[static_cast<std::size_t>(slot)] += taken;
}

}  // namespace

void HoldBack(BrekUserData& user) {
    // Start from nothing, or amounts of an earlier sign-in would be added to the new ones.
    held = {};
    UserProperty property = user.GetProperty();
    for (const RewardDetail& detail : user.DailyReward().detailReward) {
        if (const auto type = base::ParseEnum<CurrencyType>(detail.currencyType))
            TakeOut(property, Kind::Daily, *type, detail.reward);
    }
    const WelcomeBackReward& comeBack = user.WelcomeBackReward();
    // A date of 0 means there is no welcome-back reward to hold. The daily reward was taken first,
    // so this one draws on what is left.
    if (comeBack.date != 0) {
        TakeOut(property, Kind::WelcomeBack, CurrencyType::FLOWER, comeBack.flower);
        TakeOut(property, Kind::WelcomeBack, CurrencyType::NECTAR, comeBack.nectar);
        TakeOut(property, Kind::WelcomeBack, CurrencyType::GENES, comeBack.genes);
        TakeOut(property, Kind::WelcomeBack, CurrencyType::AMBER, comeBack.amber);
        TakeOut(property, Kind::WelcomeBack, CurrencyType::ENERGY, comeBack.energy);
    }
    user.UpdateProperty(property);
}

std::optional<UserProperty> WithHeld(Kind kind) {
    const Amounts amounts = HeldOf(kind);
    BrekDataManager* data = BrekDataManager::Instance();
    if (!data || amounts == Amounts{}) return std::nullopt;
    UserProperty property = data->GetUserData()->GetProperty();
    for (std::size_t slot = 0; slot < kOrder.size(); ++slot) {
        int& balance = *BalanceOf(property, kOrder[slot]);
        // Summed in 64 bits, so that two large ints cannot overflow before the clamp.
        balance = base::ClampToInt(std::int64_t{balance} + amounts[slot]);
    }
    return property;
}

void LetGo(Kind kind) {
    HeldOf(kind) = {};
}

void Forget() {
    held = {};
}

Held Still() {
    return held;
}

void HoldAgain(const Held& still) {
    held = still;
}

}  // namespace game::HeldRewards
