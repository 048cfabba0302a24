// Medicine: the nearest tower unleashes its ultimate at once, and with the attack skills its neighbours do too.
#include "battle/power_ups/power_up_controller.h"
#include "battle/towers/tower_controller.h"
#include "core/player/power_up_skill_tree_data.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/tutorials/tutorial_track.h"
#include "core/units/power_up_skill_tree_level.h"
#include "engine/physics/queries.h"
#include "engine/render/sprite.h"
#include "engine/scene/register.h"

namespace game {

class BrekPowerUpUltimate : public BrekPowerUpController {
    static constexpr float kNeighbourRadius = 1.2f;

    void OverlapCollisions() override { Scan(kSingleTargetReach); }
    void UsePowerUpItem(engine::Collider* other) override { UseUltimateItem(other); }

    // Gets the nearest hit, or null when the scan found nothing. Null is refused before TakeUse,
    // so that the player keeps the use.
    void UseUltimateItem(const engine::Collider* other) {
        const bool isBeingTaught = IsTutorialPending(kMedicineTutorialLevel);
        if (!other) {
            ShowRefusal("USE_ONLY_TOWER");
            if (isBeingTaught) GetNode()->Destroy();
            return;
        }
        if (isBeingTaught) TutorialEventBus::Publish(TutorialEventType::PowerUpUsedOnTower);

        auto* tower = other->Get<BrekTowerController>();
        // A tower that is already in its ultimate is left alone, and since TakeUse comes after
        // this check, the drop costs nothing then.
        if (tower && other->GetNode()->Tag() == "Tower" && !tower->IsUltimate()) {
            if (!TakeUse()) return;
            DoPowerUpEffect(GetNode());
            PlaySound();
            tower->DoUltimate();
            OnUsage.Raise();
            // Comes after the use is taken and the tower has begun, so the neighbours join only in
            // a drop that worked.
            ApplySkillTreeLogic(*other->GetNode());
        }
        TutorialTrack::Add("L6_MEDICINE_USED", "FINISHED");
    }

    // Each attack skill after the first reaches one neighbour. A stored list begins with a 0 that is no skill.
    void ApplySkillTreeLogic(const Node& center) const {
        const auto tree = PlayersPowerUpSkillTree(DataForReference().powerUpCode);
        if (!tree) return;
        // A list of 0, 1, 2, 3 holds three skills, which makes 2 doses. A list of just 0 makes -1:
        // the count is signed, and the loop's check for doses <= 0 covers it.
        auto doses = std::ranges::count_if(tree->currentAttack, [](int level) { return level >= 1; }) - 1;
        const auto towers = engine::LayerMask::Of({"Tower"});
        // Neighbours are served in the order in which the query returns them; nothing here sorts
        // them by distance.
        for (const engine::Collider* other : engine::OverlapCircle(center.Position(), kNeighbourRadius, towers)) {
            if (doses <= 0) return;
            auto* neighbour = other->Get<BrekTowerController>();
            // The dosed tower itself and those already in their ultimate are skipped without
            // spending a dose, so the dose goes on to the next one.
            if (!neighbour || other->GetNode() == &center || neighbour->IsUltimate()) continue;
            neighbour->DoUltimate();
            --doses;
        }
    }
};

REGISTER_COMPONENT(BrekPowerUpUltimate);

}  // namespace game
