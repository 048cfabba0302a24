/*
 * Both the normal buff and the ultimate hand out what the kind's MakeBuff returns, made afresh for
 * each tower; the ultimate takes every tower and may last longer.
 */
#include "battle/towers/kinds/stat_buffer.h"

#include "battle/towers/tower_controller.h"

namespace game {

namespace {

constexpr float kBuffSeconds = 4;

}  // namespace

TowerRefs StatBuffer::GetTargets() const {
    // _buffsItselfWhenWidened matters only for the wider circle.
    return Data().increaseBuffTargetTo8SquaresAroundIt ? TowersInRadius(kEightSquaresRadius, _buffsItselfWhenWidened)
                                                       : FourNeighbours();
}

void StatBuffer::PerformBuff() {
    for (const auto& tower : GetTargets()) tower->TakeEffect(MakeBuff(kBuffSeconds));
}

void StatBuffer::PerformUltimate() {
    for (const auto& tower : AllTowers()) tower->TakeEffect(MakeBuff(kBuffSeconds + ExtraUltimateSeconds()));
}

}  // namespace game
