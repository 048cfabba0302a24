/*
 * Keeps two constant reward tables: a ladder read by day number, and comeback rewards chosen by
 * length of absence. Lookups return pointers into the tables, which stay valid for the whole run,
 * or null when no row fits.
 */
#include "offline/logic/daily_reward_catalog.h"

#include <fmt/format.h>

namespace game::DailyRewardCatalog {
namespace {

// Get finds a row by its position, so the days must run from 1 upward without gaps. The length of
// this table is also where the streak rule starts over.
constexpr Entry kLadder[] = {
    {1, "NECTAR", 200}, {2, "ENERGY", 10}, {3, "NECTAR", 400}, {4, "GENES", 50},
    {5, "NECTAR", 600}, {6, "AMBER", 3},   {7, "FLOWER", 30},
};

}  // namespace

std::string Entry::ToString() const {
    return fmt::format("DailyRewardCatalog.Entry(Day={}, {} x{})", Day, Currency, Amount);
}

std::span<const Entry> All() {
    return kLadder;
}

int Count() {
    return std::size(kLadder);
}

const Entry* Get(int day) {
    // The range is checked before indexing, so 0, negative days and day 8 give null.
    return day >= 1 && day <= Count() ? &kLadder[day - 1] : nullptr;
}

}  // namespace game::DailyRewardCatalog

namespace game::ComeBackRewardCatalog {
namespace {

// Id, days away, flower, nectar, genes, amber, energy.
constexpr Entry kRewards[] = {
    {1, 2, 0, 200, 10, 1, 0},   {2, 3, 0, 400, 20, 1, 5},    {3, 4, 5, 600, 30, 1, 10},
    {4, 5, 10, 800, 40, 2, 15}, {5, 6, 15, 1000, 40, 2, 15}, {6, 7, 20, 1200, 50, 3, 20},
};

}  // namespace

std::string Entry::ToString() const {
    return fmt::format("ComeBackRewardCatalog.Entry(id={}, days>={}, F={} N={} G={} A={} E={}, status={})",
                       ComeBackRewardId, DaysThreshold, Flower, Nectar, Genes, Amber, Energy, Status);
}

std::span<const Entry> All() {
    return kRewards;
}

int Count() {
    return std::size(kRewards);
}

// Of the active rows whose threshold has been reached, the one with the highest threshold wins,
// whatever the order of the table. An absence of 4 days passes thresholds 2, 3 and 4 and gets the
// row for 4; 30 days get the row for 7, and 1 day gets null.
const Entry* FindEligible(int absenceDays) {
    const Entry* best = nullptr;
    for (const Entry& entry : kRewards) {
        if (entry.Status != StatusActive || entry.DaysThreshold > absenceDays) continue;
        if (!best || entry.DaysThreshold > best->DaysThreshold) best = &entry;
    }
    return best;
}

}  // namespace game::ComeBackRewardCatalog
