// The three mini-games as reward portals: each pays one currency in proportion to the score.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

namespace game {

namespace MiniGameCatalog {

struct Entry {
    std::string_view GameCode;
    int UnlockLevel = 0;  // open once this level has been won
    std::string_view CurrencyType;
    int Multiplier = 0;  // currency for a point, or
    int Divisor = 0;     // points for a unit of currency
    int OneTimeThreshold = 0;
    std::string_view OneTimeActionCode;  // reported for a play that pays at least the threshold
    std::string_view SumActionCode;

    bool IsBlockedAt(int currentLevel) const { return UnlockLevel >= currentLevel; }
    std::string ToString() const;
};

std::span<const Entry> All();
int Count();
const Entry* Find(std::string_view gameCode);  // in any letter case; null when there is none
int ComputeReward(const Entry& entry, int score);

}  // namespace MiniGameCatalog

struct MiniGamePlayOutcome {
    bool ConsumeFreeTicket = false;
    bool Credit = false;
    int CreditAmount = 0;
    bool Success = false;
};

namespace MiniGamePlayResolver {

// A play that earns nothing still counts, and still uses its ticket.
constexpr MiniGamePlayOutcome Resolve(bool isFreePlay, int reward) {
    return {isFreePlay, reward > 0, std::max(reward, 0), true};
}

}  // namespace MiniGamePlayResolver

}  // namespace game
