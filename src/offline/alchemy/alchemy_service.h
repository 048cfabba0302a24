// The alchemist's twelve pots in the offline game. A pot is opened for flower, started for amber, and brews a reward
// that is rolled at the start. The currencies paid and won change in memory and in the store alike (CurrencyService);
// the pot, a won booster and a won power-up's uses reach only the store, which the economy port then answers with.
#pragma once

#include <string>
#include <vector>

#include "base/named_enum.h"
#include "store/user/user_rows.h"

namespace game::AlchemyService {

NAMED_ENUM(AlchemyResultCode, SUCCESS, POT_NOT_FOUND, INVALID_STATE, INSUFFICIENT_FLOWER, INSUFFICIENT_AMBER, NO_REWARD,
           NOT_READY);

// Pots count from 1.
AlchemyResultCode TryUnblockPot(int potId);
AlchemyResultCode TryStartAlchemizing(int potId);
AlchemyResultCode TrySkipAlchemizing(int potId);
AlchemyResultCode TryStopAlchemizing(int potId);  // refunds nothing
AlchemyResultCode TryCollectReward(int potId);

std::optional<UserAlchemyPotLocal> ReadPot(int potId);
// A brew counts by the wait clock, which stamps its start too; one marked over (sped up, or seen over) stays over.
bool IsDone(const UserAlchemyPotLocal& pot);
// In the store: a brew that is over is marked so for good (`skipped_by` "TIME"), so that a clock set back between
// launches leaves it ready; one that the clock's going back left more than its own length to go starts again from now.
void SettleBrews();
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
