// How the player is signed in on this device, which is how the next launch signs in by itself. While the device is the
// authority, that is the device's session (store/device/app_meta_store.h), which each sign-in, log-out and deletion
// writes with what it does; the kind kept in the preferences is the online game's, and what older builds read.
#pragma once

#include <optional>

#include "core/player/login_type.h"

namespace game::SavedLogin {

inline constexpr float kLoggedOut = -2;
inline constexpr float kNever = -1;

float Value();                        // what is none of the two above and no kind counts as kNever
std::optional<LoginType> Kind();      // none after a logout and before the first sign-in
std::optional<LoginType> Provider();  // none for a guest too

void Save(LoginType kind);
// Signs the device's session out too, in either mode, as a write aside, where a log-out of the player's has not
// already.
void MarkLoggedOut();

}  // namespace game::SavedLogin
