// The power-ups that the offline game knows, the levels that unlock them, and the rungs of their skill tree.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game::PowerupCatalog {

struct Entry {
    std::string_view Code;
    std::string_view DisplayName;
    int UnblockLevel = 0;

    std::string ToString() const;
};

std::span<const Entry> All();
std::vector<std::string> AllCodes();
int Count();
const Entry* Get(std::string_view code);     // null when it is not listed
int GetUnblockLevel(std::string_view code);  // -1 then
bool IsBuyable(std::string_view code);

// The three stats share one ladder of six levels: defense has the odd rungs, attack and support both have the even.
namespace StatTiers {

inline constexpr int TopLevel = 6;

std::span<const int> Get(std::string_view stat);  // in any letter case; empty for what is no stat
bool IsValid(std::string_view stat, int level);

}  // namespace StatTiers

}  // namespace game::PowerupCatalog
