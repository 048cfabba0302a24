// The operations of the back end that may still be called while the device is the authority. It is a safety net:
// callers are meant to ask BrekOfflineModeGate before they come this far.
#pragma once

#include <string_view>

namespace game::OfflineModeApiAllowlist {

bool ShouldProceed(std::string_view url, std::string_view verb);
bool IsInternalUrl(std::string_view url);
bool IsAllowed(std::string_view url);
bool MatchesExactPath(std::string_view url);
std::string_view PathOf(std::string_view url);
bool EndsWithSegment(std::string_view path, std::string_view candidate);

}  // namespace game::OfflineModeApiAllowlist
