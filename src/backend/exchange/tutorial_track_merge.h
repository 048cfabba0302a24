// Takes in the back end's list of completed tutorials. Bad input never costs the player a track: one whose element
// cannot be read stays as it is, and those not mentioned go only when every element could at least be named.
#pragma once

#include "base/json.h"

namespace game::SnapshotStore {

// False, with nothing changed, when the snapshot has no such list. Belongs inside the overwrite's transaction.
bool ReplaceTutorialTrackFromJson(const base::JsonObject& snapshot);

}  // namespace game::SnapshotStore
