// The two ways in which a signed-in session ends on this device. Both lead back to the logo.
#pragma once

namespace game::AccountExit {

// Never waits for the network. The account's save stays on the device.
void LogOut();

// Where the back end must be told first, this goes on under the loading veil and needs no popup to outlive it.
void DeleteAccount();

// The files of the saves whose deletion was decided (AppMetaStore::DecideDeletion), at once and at each launch, for a
// deletion cut short: it tells nothing, and what it could not finish is left to the next launch.
void FinishDeletions();

}  // namespace game::AccountExit
