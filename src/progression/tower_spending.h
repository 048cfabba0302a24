// Levelling, training, boosting and hiring a tower: the screens' side of the economy port
// (core/economy/economy_port.h). The reply reaches the player's state through the applier whatever is on screen by
// then, so wrap the callbacks in base::Owned. They may run before the call returns.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/event.h"
#include "base/required.h"
#include "progression/logic/skill_picks.h"

namespace game {

class BrekTower;

// What the screen does once a spend has been answered: true once the reply is in the player's state, false when it
// was refused and nothing was spent. It cannot be left out.
using SpendOutcome = base::Required<void(bool succeeded)>;

// Makes sure of the table of upgrade prices. The callback does not run when the back end fails to send it.
void CheckForUpgradePrice(base::Action callback);

int NextLevelPrice(const std::string& towerCode);  // genes; 0 at the top level, and for a tower that is not owned
bool CanAffordPredatorSkill();

// These always answer. Check first that the player can pay. A refusal is logged under the screen's name.
void LevelUpTower(std::shared_ptr<BrekTower> tower, SpendOutcome answer, std::string_view screen = "TowerInfoView");
void BoostTower(const std::string& towerCode, SpendOutcome answer, std::string_view screen = "TowerInfoView");
void TrainTower(std::shared_ptr<BrekTower> tower, SkillBranch branch, SpendOutcome answer);  // its next step there

// Shows a rewarded ad and hires the tower for it. Does nothing while another such ad is up; without a back end, says
// that it needs one.
void RentTowerForAd(const std::string& towerCode, base::Action onHired);

}  // namespace game
