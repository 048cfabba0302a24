// Walks the player through the alchemist's screen, which owns it. There are no menu tutorials, so it has nothing to do.
#pragma once

namespace game {

class AlchemistView;

class AlchemistGuideRunner {
public:
    explicit AlchemistGuideRunner(AlchemistView& /*view*/) {}

    void RequestResolve() {}
    void Stop() {}
};

}  // namespace game
