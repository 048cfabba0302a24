// How the player last signed in on this device, which is how the next launch signs in by itself.
#pragma once

#include <optional>

#include "core/player/login_type.h"

namespace game::SavedLogin {

inline constexpr float kLoggedOut = -2;
inline constexpr float kNever = -1;

float Value();                        // as saved; what is none of the two above and no kind counts as kNever
std::optional<LoginType> Kind();      // none after a logout and before the first sign-in
std::optional<LoginType> Provider();  // none for a guest too

void Save(LoginType kind);
void MarkLoggedOut();

}  // namespace game::SavedLogin
