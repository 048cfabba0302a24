// Changing the player's nickname and avatar, with whoever has the authority. Each tells the screens when it has
// succeeded, and the player when it was refused; neither needs the popup to stay open.
#pragma once

#include <string>

#include "base/event.h"

namespace game {

struct ConfigAvatarRecord;

namespace ProfileChanges {

void RequestChangeNickName(const std::string& nickName);
void RequestChangeAvatar(const ConfigAvatarRecord& avatar, base::Action onChanged);
void RefuseNickName();

}  // namespace ProfileChanges
}  // namespace game
