// Buying uses and skills of a power-up, through the back end or the local service as the mode has it. As with towers
// (tower_spending.h), both always answer, maybe before they return, and the outcome reaches the player's state whatever
// is on screen by then.
#pragma once

#include "progression/tower_spending.h"

namespace game {

void BuyPowerUpUses(const std::string& code, int amount, SpendOutcome answer);
void BuyPowerUpSkill(const std::string& code, SkillBranch branch, int level, SpendOutcome answer);

}  // namespace game
