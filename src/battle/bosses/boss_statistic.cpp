#include "battle/bosses/boss_statistic.h"

#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(BossStatistic);

}  // namespace game
