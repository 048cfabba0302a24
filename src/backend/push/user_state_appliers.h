// Puts into the save what the back end owes the device: its own copy of the state, purchases that it has confirmed, and
// rewards granted outside the game. Each is paid once, however often it is offered. All of this does nothing in online
// mode and while no save is open.
#pragma once

#include <vector>

#include "offline/rewards/pending_reward_applier.h"

namespace game {

struct PendingIapCredit;
struct UserStateSnapshotResponse;

namespace UserStateAppliers {

// These three bring the player's state in memory up to date as well.
// The back end's state replaces the save, told as what the sign-in that took it is to the player (`kind`).
void ApplySnapshotResponse(base::WriteKind kind, const UserStateSnapshotResponse& answer);
void ApplyIapReplayOnly(const UserStateSnapshotResponse& answer);  // the save stays; purchases and rewards are paid
void ApplyPendingRewardReplayOnly(const UserStateSnapshotResponse& answer);

// Pays nothing until the save's ledger of rewards has been reconciled with the back end's.
PendingRewardApplyResult ApplyPendingRewards(const std::vector<PendingRewardDto>& pending);
void ApplyPendingIapCredit(const PendingIapCredit& credit);

void ReloadPlayer();

}  // namespace UserStateAppliers
}  // namespace game
