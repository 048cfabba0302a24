// The credential with which the back end renews an Apple sign-in. It is kept in the preferences, but never in the
// clear.
#pragma once

#include <string>

namespace game::RefreshTokenStore {

void Save(const std::string& token);
std::string Load();  // empty for none; also reads one that an earlier version left unprotected

}  // namespace game::RefreshTokenStore
