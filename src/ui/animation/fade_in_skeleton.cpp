// Fades a figure in a screen from clear to solid each time it is shown.
#include "base/log.h"
#include "engine/rig/rig.h"
#include "engine/scene/register.h"

namespace game {

// Drives the rig's alpha up to 1 in a routine begun by each OnEnable, leaving the other colour
// channels as they were. OnCreate has to find the rig first; without one it logs an error and
// disables the component.
class FadeInSkeleton : public engine::Component {
public:
    FIELDS(fadeInDuration);

    float fadeInDuration = 1;  // game seconds

    void OnCreate() override {
        skeletonGraphic = Get<engine::Rig>();
        if (skeletonGraphic) return;
        base::LogError("FadeInSkeleton on {} requires a rig.", GetNode()->Path());
        SetEnabled(false);
    }

    void OnEnable() override {
        if (skeletonGraphic) Run(FadeIn());
    }

private:
    engine::Routine FadeIn() {
        const Color color = skeletonGraphic->color;
        // A duration of 0 skips the loop, and with it the division, and goes straight to solid.
        // With 1 second and frames of 0.25 the alphas are 0.25, 0.5, 0.75 and 1.
        for (float elapsed = 0; elapsed < fadeInDuration;) {
            elapsed += engine::DeltaTime();
            skeletonGraphic->color = color.WithAlpha(base::Clamp01(elapsed / fadeInDuration));
            co_await engine::NextFrame();
        }
        skeletonGraphic->color = color.WithAlpha(1);
    }

    Ref<engine::Rig> skeletonGraphic;
};

REGISTER_COMPONENT(FadeInSkeleton);

}  // namespace game
