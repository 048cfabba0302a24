// What the story popups are opened with.
#pragma once

#include "base/event.h"
#include "core/config/screen_assets.h"

namespace game {

struct CutSceneProperties {
    CutSceneProperties() = default;
    // The action is taken by value and moved into place, so a caller can hand over a temporary
    // without a copy.
    CutSceneProperties(CinematicType type, base::Action onDone) : OnDone(std::move(onDone)), Type(type) {}

    base::Action OnDone;
    CinematicType Type = CinematicType::Boss1;
};

struct EndingStoryProperties {
    EndingStoryProperties() = default;
    // Explicit, so that a bare action is not turned into properties unnoticed.
    explicit EndingStoryProperties(base::Action onDone) : OnDone(std::move(onDone)) {}

    base::Action OnDone;
};

}  // namespace game
