/*
 * Shows a unit as one or two rigs that idle in a loop, with an occasional attack or dance in
 * between. Show sets the rigs, and ShowOff is an endless routine that picks the clips.
 */
#include "ui/units/unit_figure.h"

#include <algorithm>

#include "base/random.h"
#include "engine/rig/rig.h"
#include "engine/scene/register.h"

namespace game {
namespace {

constexpr char kIdle[] = "Idle";
constexpr const char* kSpiceClips[] = {"Attack", "Dance"};
constexpr float kSpiceInitialDelayMax = 1;
constexpr float kSpiceMinInterval = 3;
constexpr float kSpiceMaxInterval = 6;

void Dress(engine::Rig& rig, std::string_view name) {
    rig.SetRig(name);
    // A rig without an idle clip is still set, but nothing is played on it.
    if (rig.HasClip(kIdle)) rig.Play(kIdle, true);
}

void PlayOnce(engine::Rig& rig, const char* clip) {
    if (!rig.HasClip(clip)) return;
    rig.Play(clip);
    // Queued behind the clip, so the figure goes back to idling when it ends.
    rig.Queue(kIdle, true);
}

}  // namespace

REGISTER_COMPONENT(UnitFigure);

void UnitFigure::Show(std::string_view rig, std::string_view backRig) {
    Dress(*_mainSkeleton, rig);
    if (_backSkeleton) Dress(*_backSkeleton, backRig);
}

engine::Routine UnitFigure::ShowOff() {
    base::RandomGenerator& random = base::CosmeticRandom();
    // The random start keeps figures shown together out of step. The first clip comes 3 to 7
    // seconds in: up to 1 here, then 3 to 6.
    co_await engine::GameSeconds(random.Float(0, kSpiceInitialDelayMax));
    for (;;) {
        co_await engine::GameSeconds(random.Float(kSpiceMinInterval, kSpiceMaxInterval));
        // Gathered anew each round, since Show may have changed the rig during the wait.
        std::vector<const char*> clips;
        std::ranges::copy_if(kSpiceClips, std::back_inserter(clips),
                             [this](const char* clip) { return _mainSkeleton->HasClip(clip); });
        if (clips.empty()) continue;
        const char* clip = random.Pick(clips);
        PlayOnce(*_mainSkeleton, clip);
        // The clip is chosen by what the main rig has; a back rig without it just goes on idling.
        if (_backSkeleton) PlayOnce(*_backSkeleton, clip);
    }
}

}  // namespace game
