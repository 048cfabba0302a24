/*
 * Answers questions about power-ups from a constant table, and about skill rungs from two short
 * lists. Unlock levels and buyability both rest on Get, so a code has to match the table exactly,
 * letter case included. The spans and pointers handed out refer to static data and stay valid for
 * the whole run.
 */
#include "offline/logic/powerup_catalog.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/strings.h"

namespace game::PowerupCatalog {
namespace {

constexpr Entry kPowerups[] = {
    {"POWERUP_MEDICINE", "Medicine", 5},
    {"POWERUP_POPPING_SEED", "Popping Seed", 6},
    {"POWERUP_SOUND_WAVE", "Sound Wave", 7},
    {"POWERUP_LEMON_GRASS", "Lemon Grass", 33},
    {"POWERUP_ELECTRICAL_SWARM", "Electrical Swarm", 39},
    {"POWERUP_HEAL", "Heal", 47},
    {"POWERUP_FREEZE", "Freeze", 53},
    {"POWERUP_WIND", "Wind", 56},
    {"POWERUP_LINKING_CHAIN", "Linking Chain", 59},
};

// Between them the two lists hold each level from 1 to 6 once.
constexpr int kOddTiers[] = {1, 3, 5};
constexpr int kEvenTiers[] = {2, 4, 6};

}  // namespace

std::string Entry::ToString() const {
    return fmt::format("PowerupCatalog.Entry(Code={}, DisplayName={}, UnblockLevel={})", Code, DisplayName,
                       UnblockLevel);
}

std::span<const Entry> All() {
    return kPowerups;
}

std::vector<std::string> AllCodes() {
    std::vector<std::string> codes;
    for (const Entry& entry : kPowerups) codes.emplace_back(entry.Code);
    return codes;
}

int Count() {
    return std::size(kPowerups);
}

const Entry* Get(std::string_view code) {
    const Entry* entry = std::ranges::find(kPowerups, code, &Entry::Code);
    return entry == std::end(kPowerups) ? nullptr : entry;
}

int GetUnblockLevel(std::string_view code) {
    const Entry* entry = Get(code);
    return entry ? entry->UnblockLevel : -1;
}

// Being listed is enough: the player's level plays no part here, so a caller that cares has to
// compare GetUnblockLevel itself.
bool IsBuyable(std::string_view code) {
    return Get(code) != nullptr;
}

std::span<const int> StatTiers::Get(std::string_view stat) {
    const std::string name = base::ToUpper(stat);
    if (name == "DEFENSE") return kOddTiers;
    if (name == "ATTACK" || name == "SUPPORT") return kEvenTiers;
    return {};
}

bool StatTiers::IsValid(std::string_view stat, int level) {
    // Level 3 is valid for "defense" but not for "attack"; an unknown stat has an empty list, so
    // no level is valid for it.
    return std::ranges::count(StatTiers::Get(stat), level) > 0;
}

}  // namespace game::PowerupCatalog
