// The popups over which the battle tutorial's overlay steps aside: it stays, but cannot be seen or touched.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/named_enum.h"

namespace game::TutorialOverlayYield {

inline constexpr char CloneSuffix[] = "(Clone)";
NAMED_ENUM(Transition, None, Hide, Restore);

bool YieldsFor(std::string_view popupName);  // a copy's "(Clone)" is ignored
bool ShouldYield(std::span<const std::string> visiblePopupNames);
Transition Reconcile(bool wasYielding, bool shouldYield);
std::vector<std::string> YieldPopupNames();

}  // namespace game::TutorialOverlayYield
