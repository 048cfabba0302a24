// The alchemist's twelve pots in the offline game. A pot is opened for flower, started for amber, and brews a reward
// that is rolled at the start. After "SUCCESS" the player's state in memory has been read again from the store.
#pragma once

#include <string>
#include <vector>

#include "store/user/user_rows.h"

namespace game::AlchemyService {

inline constexpr const char* SUCCESS = "SUCCESS";
inline constexpr const char* ERR_POT_NOT_FOUND = "POT_NOT_FOUND";
inline constexpr const char* ERR_INVALID_STATE = "INVALID_STATE";
inline constexpr const char* ERR_INSUFFICIENT_FLOWER = "INSUFFICIENT_FLOWER";
inline constexpr const char* ERR_INSUFFICIENT_AMBER = "INSUFFICIENT_AMBER";
inline constexpr const char* ERR_NO_REWARD = "NO_REWARD";
inline constexpr const char* ERR_NOT_READY = "NOT_READY";

// Pots count from 1.
std::string TryUnblockPot(int potId);
std::string TryStartAlchemizing(int potId);
std::string TrySkipAlchemizing(int potId);
std::string TryStopAlchemizing(int potId);  // refunds nothing
std::string TryCollectReward(int potId);

std::optional<UserAlchemyPotLocal> ReadPot(int potId);
bool IsDone(const UserAlchemyPotLocal& pot);
bool HasCollectablePot();
bool IsFeatureUnlocked();  // once true, it is remembered

struct Reward {
    std::string name;  // an AlchemyRewardCatalog name or a power-up's code
    int amount = 0;
};

Reward RollReward();
std::vector<std::string> OwnedGrantablePowerups();

int UnblockCostFlower();
int StartCostAmber();
int SkipCostFlower();  // whatever the time left
int DurationMinutes();
int UnlockLevel();

}  // namespace game::AlchemyService
