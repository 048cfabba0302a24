// What is remembered of the tutorials that a player has been through. With no tutorials yet, there is nothing to keep.
#pragma once

#include <string_view>

#include "engine/preferences/preferences.h"

namespace game {

namespace TutorialTrack {
inline void Add(std::string_view /*code*/, std::string_view /*reason*/) {}
inline bool Has(std::string_view /*code*/) {
    return false;
}
inline void ClearFallback() {}
}  // namespace TutorialTrack

namespace TutorialV2Cache {
inline void ClearPersisted() {
    engine::Preferences::DeleteKey("TUTORIAL_V2_CACHE");
    engine::Preferences::Save();
}
}  // namespace TutorialV2Cache

namespace TutorialProgressBootstrap {
inline void RunAtLogin(bool /*mayBeAnotherAccount*/) {}
}  // namespace TutorialProgressBootstrap

}  // namespace game
