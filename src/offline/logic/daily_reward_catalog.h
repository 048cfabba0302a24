// The seven-day ladder of daily rewards, and the extra reward for coming back after two days or more.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace game {

namespace DailyRewardCatalog {

struct Entry {
    int Day = 0;
    std::string_view Currency;
    int Amount = 0;

    std::string ToString() const;
};

std::span<const Entry> All();
int Count();
const Entry* Get(int day);  // from 1; null beyond the ladder

}  // namespace DailyRewardCatalog

namespace ComeBackRewardCatalog {

inline constexpr int StatusActive = 1;

struct Entry {
    int ComeBackRewardId = 0;
    int DaysThreshold = 0;  // away for at least this long
    int Flower = 0;
    int Nectar = 0;
    int Genes = 0;
    int Amber = 0;
    int Energy = 0;
    int Status = StatusActive;

    std::string ToString() const;
};

std::span<const Entry> All();
int Count();
const Entry* FindEligible(int absenceDays);  // the richest that was earned; null when none was

}  // namespace ComeBackRewardCatalog

}  // namespace game
