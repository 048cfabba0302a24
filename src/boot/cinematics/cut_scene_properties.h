// What the story popups are opened with.
#pragma once

#include "base/event.h"
#include "base/named_enum.h"

namespace game {

// The value selects the ConfigCinematic row to play.
NAMED_ENUM(CinematicType, Opening, Boss1, Boss2, Boss3, Ending);

// Built by default, it has no callback and names Boss1.
struct CutSceneProperties {
    CutSceneProperties() = default;
    CutSceneProperties(CinematicType type, base::Action onDone) : OnDone(std::move(onDone)), Type(type) {}

    base::Action OnDone;
    CinematicType Type = CinematicType::Boss1;
};

// Carries a callback alone, with no type to choose.
struct EndingStoryProperties {
    EndingStoryProperties() = default;
    explicit EndingStoryProperties(base::Action onDone) : OnDone(std::move(onDone)) {}

    base::Action OnDone;
};

}  // namespace game
