// The way in for a debugging tool. Its host fills the slots with the game's operations and the tool calls them from
// here. The game itself fills none, so each operation does nothing and answers false or 0.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "base/global.h"

namespace game {

// A replaceable operation that may be called while it is empty.
template <class Signature>
struct CheatSlot;

template <class Result, class... Args>
struct CheatSlot<Result(Args...)> {
    std::function<Result(Args...)> provider;

    Result operator()(Args... args) const { return provider ? provider(args...) : Result(); }
};

struct BrekCheatBridge {
    static constexpr std::array<std::string_view, 5> CurrencyKeys = {"FLOWER", "NECTAR", "GENES", "AMBER", "ENERGY"};

    static BrekCheatBridge& Instance() { return base::Global<BrekCheatBridge>(); }

    CheatSlot<bool()> OfflineModeEnabled;
    CheatSlot<bool()> DataManagerReady;
    CheatSlot<std::int64_t(std::string_view key)> CurrencyBalance;
    CheatSlot<void(std::string_view key, int amount)> CurrencyCredit;
    CheatSlot<void(std::string_view key, int amount)> CurrencyDeduct;
    CheatSlot<void()> RefreshUpgradeNoti;
    CheatSlot<int()> CurrentLevel;
    CheatSlot<int()> AlchemyUnlockLevel;
    CheatSlot<int()> AlchemyDurationMinutes;
    CheatSlot<bool()> TriggerDailyCheckin;
    CheatSlot<void()> ClearCheckinCaches;
};

}  // namespace game
