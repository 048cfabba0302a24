// How the game tells the battle tutorials what the player just did, without knowing which step is listening.
//
//     TutorialEventBus::Publish(TutorialEventType::TowerDeployed, kind);
#pragma once

#include <any>
#include <functional>
#include <optional>

#include "base/event.h"
#include "base/named_enum.h"

namespace game {

enum class TowerTypeAnimationEspecial;

// TowerDeployed, PollenizerSelected, PollenizerDeployed and TowerReturnedFromDeploy carry the tower's kind, and
// PowerUpReturned the BrekPowerUp::Type. The others carry nothing.
NAMED_ENUM(TutorialEventType, None, TowerSelected, PlayClicked, GameplayStarted, TowerDeployed, PollenCollected,
           TowerPickedForDeploy, TowerUpgraded, PollenizerSelected, PollenizerDeployed, TowerBoosted, PowerUpSelected,
           PowerUpUsedOnTower, SkillTreeOpened, SkillTreeUpgraded, SkillTreeBack, PowerUpUsedOnEnemy, PhoridSelected,
           PhoridDeployed, PhoridMissed, TowerDestroyed, TowerReturnedFromDeploy, PowerUpReturned);

namespace TutorialEventBus {

using Handler = std::function<void(const std::any& payload)>;

// The subscription ends with its owner. An empty handler is ignored, and gives 0.
base::SubscriptionId Subscribe(TutorialEventType type, base::Owner owner, Handler handler);
void Unsubscribe(TutorialEventType type, base::SubscriptionId subscription);

// Calls the handlers that there are now, in order. One that throws is reported, and those after it do not hear.
void Publish(TutorialEventType type, const std::any& payload = {});
void Clear();

}  // namespace TutorialEventBus

namespace TutorialDeploySignals {

// The player has put back the tower in their hand, if there was one.
void NotifyTowerReturned(std::optional<TowerTypeAnimationEspecial> kind);

}  // namespace TutorialDeploySignals
}  // namespace game
