// The do-not-show-today box of the login promotion, kept in the preferences: the local day on which the player ticked
// it, one for each face, so that a face ticked today stays away until the device's date changes.
#pragma once

#include "shop/logic/login_promotion_rules.h"

namespace game::PromotionPopupSuppressionStore {

bool IsSuppressedToday(LoginPromotionKind face);  // a failure to read lets the face show
void MarkToday(LoginPromotionKind face);

}  // namespace game::PromotionPopupSuppressionStore
