// The ways of signing in. The number travels to the back end and is saved under KEY_SAVE_LOGIN_BY.
#pragma once

#include "base/named_enum.h"

namespace game {

NAMED_ENUM(LoginType, GUEST, FACEBOOK, APPLE, GOOGLE, GAME_CENTER, GOOGLE_PLAY_SERVICE);

}  // namespace game
