// A level's cost and missions, for the screens that lead into it.
#pragma once

#include <memory>

namespace game {

struct LevelDetail;

// From the player's level map, or from the shipped table while that map is empty. Null for an unknown level.
std::shared_ptr<LevelDetail> FindLevelDetail(int level);

}  // namespace game
