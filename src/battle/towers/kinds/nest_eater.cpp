/*
 * Lets a tower eat the nest it stands on and then removes both the obstacle's hold on the cell and
 * the tower. Each touch makes it look over everything in its sensor range, which leads to a meal,
 * to OnNoNest or, during a meal, to holding the nest and its brood down. One delayed call ends the
 * meal, and while it is pending OnUpdate keeps the chewing clip on.
 */
#include "battle/towers/kinds/nest_eater.h"

#include "battle/core/game_play_manager.h"
#include "battle/core/logic/grid/obstacle_cells.h"
#include "battle/core/pollen_drops.h"
#include "battle/core/sensors/tower_overlap_box.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/tower_controller.h"
#include "core/audio/audio_manager.h"
#include "core/saved_values.h"
#include "ui/animation/dynamic_animation.h"

namespace game {

namespace {

constexpr int kOrderAboveNest = 100;

}  // namespace

// The collider that touched is ignored: the touch is only a signal to look at the whole range
// again.
void NestEater::OnTriggerEnter(engine::Collider& /*other*/) {
    const auto colliders = Tower().Sensor().OverlapCollisionsHotUpdate();
    std::vector<BrekEnemyController*> inRange;
    std::vector<ObstacleConsumeCandidate> candidates;
    for (const engine::Collider* collider : colliders) {
        auto* enemy = collider->Get<BrekEnemyController>();
        if (!enemy) continue;
        inRange.push_back(enemy);
        candidates.push_back({.IsTargetHive = enemy->Kind() == Nest()});
    }

    // A meal is always finished, even if the nest has died first: only that frees its cell.
    if (_isConsumingObstacle) {
        SuppressBrood(inRange);
    } else if (ObstacleConsumeResolver::Resolve(candidates) == ObstacleConsumeAction::NoValidTarget) {
        // This asks about all colliders, not just pests, so anything in the sensor's range counts
        // as something seen.
        OnNoNest(colliders.empty());
    } else {
        // The search must succeed, as its result is used unchecked. It compares Kind with Nest()
        // just as the candidates' flag did, so a hive reported by the resolver is in the list.
        ConsumingObstacle(**std::ranges::find(inRange, Nest(), &BrekEnemyController::Kind));
    }
}

// A kind without a diet entry yields None instead of a nest.
EnemyTypeAnimationEspecial NestEater::Nest() const {
    const NestDiet* diet = NestDietOf(Data().type);
    return diet ? diet->nest : EnemyTypeAnimationEspecial::None;
}

void NestEater::OnNoNest(bool seesNothing) {
    if (seesNothing) Tower().RecycleToPool();
}

void NestEater::ConsumingObstacle(BrekEnemyController& nest) {
    // Set before anything else, so that a touch during the meal goes to SuppressBrood and cannot
    // start a second one.
    _isConsumingObstacle = true;
    const float seconds = Data().consumingTime;
    Tower().SetOrderAnimLayer(nest.GetOrderLayer() + kOrderAboveNest, -1);
    if (auto* audio = BrekAudioManager::Instance()) audio->PlaySfxAtPoint(Data().sfxAttack, GetNode(), true, seconds);
    Chew();
    nest.SetImpactAnimation();
    nest.StopSummon(seconds);
    if (Data().instantSpawnAPollenAfterConsumingAnObstacle) BrekUtils::InstantiatePollen(nest.GetNode());
    OnMealBegun();

    // The wait is divided by the speed at the start of the meal: a consumingTime of 4 at double
    // speed takes 2. The place is copied because the nest may be gone before the meal ends.
    _consumeCall = After(seconds / BrekUtils::GetGameSpeed(), [this, place = nest.Position()] {
        // Rounding turns the nest's position into whole cell coordinates, so 2.98 becomes 3.
        BrekGamePlayManager::Instance()->ReleaseObstacleCellAt(base::RoundHalfEven(place.x),
                                                               base::RoundHalfEven(place.y));
        // Both records are made while the tower is still in play; recycling it has to come last.
        Tower().RecordObstacleConsumerDeploy();
        Tower().RecordObstacleConsumerSelfDestruct();
        Tower().RecycleToPool();
    });
}

void NestEater::SuppressBrood(const std::vector<BrekEnemyController*>& inRange) {
    for (BrekEnemyController* enemy : inRange) {
        if (enemy->Kind() == Nest()) {
            enemy->SetImpactAnimation();
            enemy->StopSummon();
        } else if (enemy->Kind() == _diet.brood &&
                   enemy->EnemyAnimation()->currentAnimationName == base::EnumName(Clip::Appear) &&
                   !std::exchange(_hasEatenBrood, true)) {
            // The exchange stands last in the condition, so the flag is spent only on a brood pest
            // that is still appearing. Later ones are left alone.
            enemy->RecycleToPool();
        }
    }
}

// The tower unit goes back to idle whenever a pest has passed.
void NestEater::OnUpdate() {
    // The job is true only while the meal's end is still pending, so a tower that is waiting for a
    // nest does not chew.
    if (_consumeCall) Chew();
}

void NestEater::Chew() {
    Animation().SetAnimation(Clip::Attack, true, {}, {}, {}, {}, _diet.chewSpeed);
}

}  // namespace game
