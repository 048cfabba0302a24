// Reads what the player has and has done for the rules that may spare a tutorial set. A read that fails is reported
// and gives the value that keeps the set, so a failure never skips one by itself.
#pragma once

#include <string>

namespace game {

class TutorialLoadoutHost;

namespace TutorialSetAutoSkipProvider {

inline constexpr char MedicineSkillTreeCode[] = "POWERUP_MEDICINE";
inline constexpr char Breadcrumb[] = "TutorialV2/AutoSkip/";

bool ShouldSkip(const std::string& autoSkipId, const TutorialLoadoutHost* popup);

}  // namespace TutorialSetAutoSkipProvider
}  // namespace game
