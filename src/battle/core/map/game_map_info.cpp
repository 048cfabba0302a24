/*
 * Keeps a tower count and a predator flag for each lane, and a running total of lost predators.
 * Losses from all lanes add up to the reminder, whichever lane they came from.
 */
#include "battle/core/map/game_map_info.h"

#include "battle/core/game_play_manager.h"
#include "battle/core/wave_manager.h"
#include "engine/scene/register.h"

namespace game {
namespace {

constexpr int kLostPlantsToRemind = 2;

bool IsLane(int index) {
    return index >= 0 && index < BrekGameMapInfo::kLanes;
}

bool IsFinalWave() {
    const BrekGamePlayManager* battle = BrekGamePlayManager::Instance();
    return battle && battle->WaveManager() && battle->WaveManager()->IsFinalWave();
}

}  // namespace

REGISTER_COMPONENT(BrekGameMapInfo);

void BrekGameMapInfo::AddTowerToLane(int laneIndex) {
    if (IsLane(laneIndex)) ++_towerInLanes[laneIndex];
}

void BrekGameMapInfo::RemoveTowerFromLane(int laneIndex) {
    // GetTowerInLane gives 0 for a lane off the map, so this one test guards the index and keeps
    // the count from going below zero.
    if (GetTowerInLane(laneIndex) > 0) --_towerInLanes[laneIndex];
}

int BrekGameMapInfo::GetTowerInLane(int laneIndex) const {
    return IsLane(laneIndex) ? _towerInLanes[laneIndex] : 0;
}

void BrekGameMapInfo::AddPredator(int laneIndex) {
    if (IsLane(laneIndex)) _predatorInLanes[laneIndex] = 1;
}

void BrekGameMapInfo::LostPredator(int laneIndex) {
    if (!IsLane(laneIndex)) return;
    _predatorInLanes[laneIndex] = 0;
    // The loss is counted even in the final wave, where only the reminder is held back. Otherwise
    // the second loss and each later one raise it.
    if (++_countLostPredator >= kLostPlantsToRemind && !IsFinalWave()) OnRemindUsePowerUp.Raise();
}

int BrekGameMapInfo::GetPredatorInLane(int laneIndex) const {
    return IsLane(laneIndex) ? _predatorInLanes[laneIndex] : 0;
}

}  // namespace game
