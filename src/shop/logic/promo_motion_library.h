// The presets of the login promotion popup by name, so that the popup's template says which part plays which: a part
// names its track lists ("Entrance.Board", "Idle.CtaShine", "Christmas.Bulb3.Glow") and an emitter its particles
// ("Snow", "FirecrackerSparks.Left"). The shines cross a part of the size they are given.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shop/logic/motion_track.h"
#include "shop/logic/particle_schedule.h"

namespace game::PromoMotionLibrary {

// None for a name that the library does not know.
std::optional<MotionTracks> Tracks(std::string_view name, double width, double height);
std::optional<ParticlePreset> Particles(std::string_view name);
// Every name, for the content's checks.
const std::vector<std::string>& TrackNames();
const std::vector<std::string>& ParticleNames();

}  // namespace game::PromoMotionLibrary
