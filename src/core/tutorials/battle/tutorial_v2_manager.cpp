#include "core/tutorials/battle/tutorial_v2_manager.h"

#include "core/player/data_manager.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(TutorialV2Manager);

void TutorialV2Manager::OnDestroy() {
    if (Instance() == this) TutorialEventBus::Clear();
}

bool IsTutorialPending() {
    const TutorialV2Manager* tutorials = TutorialV2Manager::Instance();
    return tutorials && tutorials->IsShowGamePlayTutorial() && !tutorials->IsDoneGamePlayTutorial();
}

bool IsTutorialPending(int level) {
    return IsTutorialPending() && BrekDataManager::Instance()->GetUserData()->CurrentPlayLevel() == level &&
           !TutorialV2Manager::Instance()->IsDoneTutorialByLevel(level);
}

}  // namespace game
