// Yes-or-no questions about what the player may do now. They change nothing.
#pragma once

#include "core/constants.h"

namespace game::GameGates {

bool IsLevelAllowed(int levelId);
bool IsCurrencySufficient(BrekConstant::CurrencyType type, int amount);
bool HasEnoughEnergy(int amount);
bool IsAlchemyFeatureEnabled();

// Online these answer true, and the back end decides.
bool CanClaimDailyReward();
bool CanSpinFree();

}  // namespace game::GameGates
