// Reads and rasterises a boss's rigs during the wait before it comes, one a frame, so that its entrance is smooth.
#pragma once

#include <string>

namespace game::BossSkeletonWarmup {

// Returns at once. It takes the template's own rigs and those of the templates that it names.
void WarmAsync(std::string bossTemplate);

}  // namespace game::BossSkeletonWarmup
