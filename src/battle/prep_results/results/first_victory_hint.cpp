#include "battle/prep_results/results/first_victory_hint.h"

#include "core/player/data_manager.h"
#include "core/screen_shape.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/tutorials/tutorial_track.h"
#include "engine/scene/register.h"

namespace game {
namespace {

constexpr char kSeenKey[] = "L1_VICTORY_HINT_SEEN";
constexpr char kSeenReason[] = "FINISHED";
constexpr float kShownSeconds = 10;
constexpr Vec2 kGuideOnPhone{152, -387};
constexpr Vec2 kGuideOnTablet{325, -387};

bool IsDue(int playedLevel) {
    const auto* tutorials = TutorialV2Manager::Instance();
    return playedLevel == 1 && !BrekDataManager::IsReplayOldLevel() && tutorials &&
           tutorials->IsDoneTutorialByLevel(1) && !TutorialTrack::Has(kSeenKey);
}

}  // namespace

REGISTER_COMPONENT(FirstVictoryHint);

void FirstVictoryHint::ShowIfDue(int playedLevel) {
    After(kShownSeconds, [this] { OnClickTutorialLevel(); });
    if (!IsDue(playedLevel)) return;
    GetNode()->SetActive(true);
    TutorialTrack::Add(kSeenKey, kSeenReason);
    _sifuTransform->SetAnchoredPosition(BrekUtils::GetDeviceType() == DeviceType::Tablet ? kGuideOnTablet
                                                                                         : kGuideOnPhone);
}

void FirstVictoryHint::OnClickTutorialLevel() {
    GetNode()->SetActive(false);
    TutorialTrack::Add(kSeenKey, kSeenReason);
}

}  // namespace game
