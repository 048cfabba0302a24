// Taking a new session token from a sign-in's answer.
#pragma once

#include <string>

#include "core/player/login_type.h"

namespace game {

struct LoginV2Response;

namespace TokenAdoption {

// Hands the token to the request client, keeps it in the account's row and takes in the feature flags.
void Record(const LoginV2Response& answer, const std::string& externalId, const std::string& userType);

// The same in the middle of play, after which the push runs again. False, with nothing changed, for an answer without a
// token and for another account than the one being played: this save would be pushed over that account's.
// `path` tells the push-token log how it came about.
bool Adopt(const LoginV2Response& answer, LoginType kind, const std::string& externalId, std::string_view path);

}  // namespace TokenAdoption
}  // namespace game
