// Levelling, boosting and hiring a tower, through the back end or the local services as the mode has it. The outcome
// reaches the player's state whatever is on screen by then, so wrap the callbacks in base::Owned. They may run before
// the call returns.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/event.h"

namespace game {

class BrekTower;

using SpendAnswer = std::function<void(bool succeeded)>;

// Makes sure of the table of upgrade prices. The callback does not run when the back end fails to send it.
void CheckForUpgradePrice(base::Action callback);

// These two always answer. Check first that the player can pay.
void LevelUpTower(std::shared_ptr<BrekTower> tower, SpendAnswer answer);
void BoostTower(const std::string& towerCode, SpendAnswer answer);

// Shows a rewarded ad and hires the tower for it. Does nothing while another such ad is up.
void RentTowerForAd(const std::string& towerCode, base::Action onHired);

}  // namespace game
