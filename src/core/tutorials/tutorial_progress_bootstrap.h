// At every sign-in, once the account's database is open: what the account's level says it has been taught is written
// down, so that a player on a new device is not taught again.
#pragma once

namespace game::TutorialProgressBootstrap {

// The flag: the account may not be the one the device held before.
void RunAtLogin(bool mayBeAnotherAccount);

}  // namespace game::TutorialProgressBootstrap
