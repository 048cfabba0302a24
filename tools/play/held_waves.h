// What the random player watches for in a battle: waves that wait while no lesson shows, which nothing will ever let
// go.
#pragma once

namespace play {

bool AreWavesHeldWithNoLesson();

}  // namespace play
