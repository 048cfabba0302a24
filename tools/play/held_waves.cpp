#include "play/held_waves.h"

#include "battle/core/game_play_manager.h"
#include "battle/core/wave_manager.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/units/enemy_wave_list.h"

namespace play {

// A lesson holds the waves only while it shows; once it has gone, they must have been let go. A boss fight has none.
bool AreWavesHeldWithNoLesson() {
    const game::BrekGamePlayManager* battle = game::BrekGamePlayManager::Instance();
    const game::TutorialV2Manager* tutorials = game::TutorialV2Manager::Instance();
    return battle && battle->IsStarted() && battle->WaveManager() && !battle->WaveManager()->IsWaveStarted() &&
           battle->EnemyWaveList() && !battle->EnemyWaveList()->isLevelBoss &&
           !(tutorials && tutorials->IsTutorialActicve());
}

}  // namespace play
