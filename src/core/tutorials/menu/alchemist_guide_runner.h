// The level-19 guide of the alchemist's screen, which creates one when it is created and tells it when it is enabled,
// laid out, disabled and destroyed. The guide itself lives with the menu tutorials, which hand in the way to make it.
#pragma once

#include <memory>
#include <string>

namespace game {

class AlchemistView;

class AlchemistGuideRunner {
public:
    using Factory = std::unique_ptr<AlchemistGuideRunner> (*)(AlchemistView& view, const std::string& stepsAsset);

    virtual ~AlchemistGuideRunner() = default;

    virtual void RequestResolve() = 0;  // the screen is enabled after its set-up, or its pots are laid out
    virtual void Stop() = 0;            // the screen is disabled
    virtual void Dispose() = 0;         // the screen is destroyed

    static void SetFactory(Factory factory);
    // Null when the game has no guide to offer.
    static std::unique_ptr<AlchemistGuideRunner> Create(AlchemistView& view, const std::string& stepsAsset);
};

}  // namespace game
