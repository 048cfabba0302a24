// The developer's preview of the login promotion: any look, with the values the shop's record would give it (or the
// preview's defaults), on a clock of its own. Nothing is stored and go-to-shop only closes it. No player reaches it.
#pragma once

#include <string>

#include "shop/logic/promotion_look.h"

namespace game::LoginPromotionPreviewer {

// Opens the popup in that look and says what it shows; throws when there is no screen to show it on.
std::string Show(LoginPromotionLook look);

}  // namespace game::LoginPromotionPreviewer
