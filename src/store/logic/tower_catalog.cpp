/*
 * Holds a fixed table of towers and answers questions about them by code. The getters go through
 * one search that returns a default entry for an unlisted code, so they always have an answer, and
 * only Contains tells a listed tower from an unlisted one. Nothing here changes at run time.
 */
#include "store/logic/tower_catalog.h"

#include <algorithm>

namespace game::TowerCatalog {
namespace {

// Marks the rented towers in the table. It is negative, which CanUnlockByLevel relies on to tell
// it from a real level, 0 included.
constexpr int kNever = DefaultUserLevelUnlock;
// This and the next two are the sets of stats that the table's rows choose from, as
// comma-separated text.
constexpr std::string_view kAllStats = DefaultBoostableStats;
constexpr std::string_view kNoAttack = "DEFENSE,SUPPORT";
// An empty view, which the entry takes as "cannot be boosted". It must be written out in a row, as
// a row that leaves the field out gets all three stats.
constexpr std::string_view kNoStats;

// Code, name, type, unlock level, skill-tree levels, boosted stats.
constexpr Entry kTowers[] = {
    {"PREDATOR_PLANT", "Predator Plant", TypeNormal, 0, 1, kNoStats, 0},
    {"TOWER_ANTLION", "Durion", TypeNormal, 57, 4, kAllStats},
    {"TOWER_APHID_MIDGE", "Greencrest", TypeNormal, 60, 6, kAllStats},
    {"TOWER_ARMY_ANT", "Lemonaid", TypeNormal, 77, 6, kAllStats},
    {"TOWER_ASSASSIN_BUG", "Aloesassin", TypeNormal, 80, 6, kAllStats},
    {"TOWER_BRACONID_WASPS", "Gladora", TypeNormal, 66, 6, kAllStats},
    {"TOWER_BUMBLEBEE", "Melibum", TypeNormal, 90, 6, kAllStats},
    {"TOWER_BUTTERFLY", "Flutterlily", TypeNormal, 45, 6, kAllStats},
    {"TOWER_CATERPILLAR", "Arsyn", TypeNormal, 0, 6, kAllStats},
    {"TOWER_CLICKER_BEETLE", "Clickaple", TypeNormal, 4, 4, kNoAttack},
    {"TOWER_DRAGON_FLY", "Dragun", TypeNormal, 14, 6, kAllStats},
    {"TOWER_DUNG_BEETLE", "Scaravine", TypeNormal, 31, 6, kAllStats},
    {"TOWER_EARTHWORM", "Melonblasy", TypeNormal, 62, 6, kAllStats},
    {"TOWER_EUROPEAN_EARWIG", "Ropean-hood", TypeNormal, 82, 6, kAllStats},
    {"TOWER_EXPLODING_BEE", "Mangomite", TypeNormal, 48, 4, kNoAttack},
    {"TOWER_GREEN_LACEWING", "Shawoop", TypeNormal, 68, 6, kAllStats},
    {"TOWER_GROUND_BEETLE", "Manta", TypeNormal, 28, 6, kAllStats},
    {"TOWER_LADY_BUG", "Rosebud", TypeNormal, 12, 6, kAllStats},
    {"TOWER_LEAF_CUTTING_ANT", "HanoKari", TypeNormal, 35, 4, kNoStats},
    {"TOWER_LEAF_MIMIC", "Verdantis", TypeNormal, 78, 4, kAllStats},
    {"TOWER_MANTIS", "Rhymefang", TypeNormal, 3, 6, kAllStats},
    {"TOWER_MATABELE_ANT", "Clovecrush", TypeNormal, 54, 6, kAllStats},
    {"TOWER_MEALYBUG_DESTROYER", "Pumea", TypeNormal, 64, 6, kAllStats},
    {"TOWER_MILKWEED", "Pollenizer", TypeNormal, 1, 4, kNoAttack},
    {"TOWER_MILKWEED_X2", "TwinPollen", TypeNormal, 26, 4, kNoAttack},
    {"TOWER_MINUTE_PIRATE_BUGS", "Basho", TypeNormal, 37, 6, kAllStats},
    {"TOWER_MOTH_LACEWINGS", "Anistar", TypeNormal, 88, 6, kAllStats},
    {"TOWER_PHORID_FLY", "Drillphor", TypeNormal, 10, 4, kNoStats},
    {"TOWER_PILL_BUG", "Shelldon", TypeNormal, 41, 6, kNoAttack},
    {"TOWER_PUPA", "Mumpa", TypeNormal, 16, 6, kNoAttack},
    {"TOWER_PURPLE_MILKWEED", "Quadhop", TypeNormal, 76, 4, kAllStats},
    {"TOWER_ROBBER_FLIES", "Ramnova", TypeNormal, 86, 6, kAllStats},
    {"TOWER_SHIELD_BUG", "Armodef", TypeNormal, 2, 6, kNoAttack},
    {"TOWER_SOLDIER_BEETLES", "Lavendron", TypeNormal, 84, 6, kAllStats},
    {"TOWER_STAG_BEETLE", "Wardhorn", TypeNormal, 43, 6, kAllStats},
    {"TOWER_TANSY_BEETLE", "Dazesy", TypeNormal, 70, 6, kAllStats},
    {"TOWER_WHITE_MILKWEED", "Froglume", TypeNormal, 52, 4, kAllStats},
    {"TOWER_BEETLE_TRUMPETER", "MusiShield", TypeRent, kNever, 5, kAllStats},
    {"TOWER_BEE_NURSE", "SolarSalver", TypeRent, kNever, 5, kAllStats},
    {"TOWER_CICADAS_DRUMMER", "Bassquake", TypeRent, kNever, 5, kAllStats},
    {"TOWER_CRICKET_SINGER", "Avocalla", TypeRent, kNever, 5, kAllStats},
    {"TOWER_DRAGONFLY_PRIEST", "Lamplighter", TypeRent, kNever, 5, kAllStats},
    {"TOWER_HAIRY_CATERPILLAR", "Flufflora", TypeRent, kNever, 5, kAllStats},
    {"TOWER_LADYBUG_DOCTOR", "Linzi", TypeRent, kNever, 5, kAllStats},
    {"TOWER_MANTIS_DANCER", "Musetis", TypeRent, kNever, 5, kAllStats},
    {"TOWER_MATABELE_ANT_NURSE", "HealRoot", TypeRent, kNever, 5, kAllStats},
    {"TOWER_MOTH_ALCHEMIST", "Alcheverse", TypeRent, kNever, 5, kAllStats},
    {"TOWER_SPIDER_WEAVER", "Esspider", TypeRent, kNever, 5, kAllStats},
    {"TOWER_STINKBUG_CHEMIST", "Witchemist", TypeRent, kNever, 5, kAllStats},
};

// Scans the table for an exact match, so "tower_mantis" does not find TOWER_MANTIS. A miss gives a
// default entry: empty code and name, type NORMAL, no unlock by level, 6 skill-tree levels, all
// stats and a highest level of 18. The entry is a copy, but its texts point to constants and
// outlive it.
Entry Find(std::string_view code) {
    const auto* entry = std::ranges::find(kTowers, code, &Entry::Code);
    return entry == std::end(kTowers) ? Entry() : *entry;
}

}  // namespace

// A view of the table itself, without a copy. It stays valid for the whole run.
std::span<const Entry> Entries() {
    return kTowers;
}

// The codes in table order, as strings that the caller owns.
std::vector<std::string> AllTowerCodes() {
    std::vector<std::string> codes;
    for (const Entry& entry : kTowers) codes.emplace_back(entry.Code);
    return codes;
}

// Works because no row has an empty code, so an empty one can only come from the default entry.
// Asking for the empty text is therefore false as well.
bool Contains(std::string_view code) {
    return !Find(code).Code.empty();
}

// Empty for an unlisted code.
std::string GetName(std::string_view code) {
    return std::string(Find(code).Name);
}

// An unlisted code answers NORMAL, the same as a listed tower of that type.
std::string GetType(std::string_view code) {
    return std::string(Find(code).Type);
}

// Compares the text, not the pointers. False for an unlisted code, whose default type is NORMAL.
bool IsRentTower(std::string_view code) {
    return Find(code).Type == TypeRent;
}

// 18 for the rows that leave the field out; PREDATOR_PLANT alone sets its own, 0.
int GetMaxLevel(std::string_view code) {
    return Find(code).MaxLevel;
}

int GetMaxSkillTreeLevel(std::string_view code) {
    return Find(code).MaxSkillTreeLevel;
}

// -1 for rented towers and unlisted codes. 0 is a real level, which PREDATOR_PLANT and
// TOWER_CATERPILLAR have, so do not test this for zero to find towers without one.
int GetUserLevelUnlock(std::string_view code) {
    return Find(code).UserLevelUnlock;
}

bool CanUnlockByLevel(std::string_view code, int currentUserLevel) {
    const int unlockLevel = GetUserLevelUnlock(code);
    // The first test keeps rented and unlisted towers out: their -1 would otherwise be passed by a
    // player of any level from 0 up. TOWER_LADY_BUG, at 12, is closed at level 11 and open at 12.
    return unlockLevel >= 0 && currentUserLevel >= unlockLevel;
}

// Empty for PREDATOR_PLANT, TOWER_LEAF_CUTTING_ANT and TOWER_PHORID_FLY. An unlisted code gets all
// three stats, so an empty answer means a listed tower that cannot be boosted.
std::string GetBoostableStats(std::string_view code) {
    return std::string(Find(code).BoostableStats);
}

}  // namespace game::TowerCatalog
