// Ties a guest's account to a sign-in provider, so that the garden can be found again from another device.
#pragma once

#include "base/event.h"
#include "core/player/login_type.h"
#include "engine/types.h"

namespace game {

class IdentityProviders;

namespace AccountLinking {

// Tells the player how it ended. Once the back end has been asked it needs no screen, so `onLinked` must not either.
void Link(LoginType provider, Ref<IdentityProviders> providers, Action onLinked);

}  // namespace AccountLinking
}  // namespace game
