// The phorid fly, which eats a fire-ant hive. Put anywhere else, it is lost at the first touch.
#include "battle/towers/kinds/nest_eater.h"
#include "battle/towers/tower_controller.h"
#include "core/player/data_manager.h"
#include "core/player/user_data.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/tutorials/tutorial_event_bus.h"
#include "core/units/enemy.h"

namespace game {

namespace {

constexpr int kLessonLevel = 11;  // where the player is taught to use it

bool IsLessonRunning() {
    const auto* tutorial = TutorialV2Manager::Instance();
    return tutorial && tutorial->IsShowGamePlayTutorial() && !tutorial->IsDoneGamePlayTutorial() &&
           BrekDataManager::Instance()->GetUserData()->CurrentPlayLevel() == kLessonLevel &&
           !tutorial->IsDoneTutorialByLevel(kLessonLevel);
}

}  // namespace

class BrekPhoridController final : public NestEater {
public:
    BrekPhoridController() : NestEater({.brood = EnemyTypeAnimationEspecial::FireAnt, .chewSpeed = 0.5f}) {}

private:
    void OnNoNest(bool /*seesNothing*/) override {
        Tower().RecycleToPool();
        TutorialEventBus::Publish(TutorialEventType::PhoridMissed);
    }

    void OnMealBegun() override {
        if (IsLessonRunning()) TutorialEventBus::Publish(TutorialEventType::PhoridDeployed);
    }
};

REGISTER_TOWER_KIND(PhoridFly, BrekPhoridController);

}  // namespace game
