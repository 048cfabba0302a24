// A boot runs from a load of the logo scene, through the login scene, to the first load of any other.
// Logging out begins another.
#pragma once

#include "base/event.h"

namespace game {

struct BootSceneEvents : base::Tracked {
    BootSceneEvents();

    int boots = 0;
    base::Event<> onLogoLoaded;  // `boots` has been raised
    base::Event<> onLoginLoading;
    base::Event<> onLoginLoaded;
    base::Event<const std::string&> onOtherLoaded;
};

// It hears the loads from its first use on.
BootSceneEvents& BootScenes();

}  // namespace game
