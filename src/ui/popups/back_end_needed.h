// What only the game's server can do (the ranking, the referral programme, the packs sold for money, a sign-in's link)
// says so where this copy of the game has none, rather than waiting for an answer that cannot come.
#pragma once

#include <string_view>

namespace game::BackEnd {

// The settings name a back end.
bool IsSet();

// With no back end: tells the player, in the text of that key, what needs one, and answers true. With one: false, and
// nothing is shown.
bool TellIfMissing(std::string_view messageKey);

}  // namespace game::BackEnd
