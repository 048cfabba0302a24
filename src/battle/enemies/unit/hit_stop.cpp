#include "battle/enemies/unit/hit_stop.h"

#include "base/global.h"
#include "core/saved_values.h"
#include "engine/time/timer.h"

namespace game {
namespace {

struct HitStop {
    engine::Job end;
};

}  // namespace

void StartHitStop(float timeScale, float realSeconds) {
    if (engine::TimeScale() == 0) return;
    engine::Job& end = base::Global<HitStop>().end;
    end.Stop();
    engine::SetTimeScale(timeScale);
    // It outlives the elite, and the scene too: leaving in this moment must not leave the game in slow motion.
    end = engine::DelayedCall(Owner::WholeRun(), realSeconds, [timeScale] {
        if (engine::TimeScale() == timeScale) engine::SetTimeScale(BrekUtils::GetGameSpeed());
    });
}

}  // namespace game
