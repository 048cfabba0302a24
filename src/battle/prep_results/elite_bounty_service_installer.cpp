// Tells the offline service that pays elites' bounties whether the game is the offline one. What it pays reaches the
// player's state through the economy port's answer, which the applier writes.
#include "core/player/offline_mode_gate.h"
#include "engine/scene/frame.h"
#include "offline/rewards/elite_bounty_service.h"

namespace game {
namespace {

void Install() {
    EliteBountyService::InstalledHooks() = {.OfflineModeEnabledProvider = &BrekOfflineModeGate::IsEnabled};
}

const engine::StartUpHook kInstall(engine::StartUp::AfterFirstScene, "EliteBountyServiceInstaller", &Install);

}  // namespace
}  // namespace game
