// How input gets in: the window feeds what the devices report, and tests feed what they please. What is fed takes
// effect, in order, from the next frame on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/key.h"
#include "engine/types.h"

namespace engine::InputFeed {

// `source` tells simultaneous fingers apart.
inline constexpr std::int64_t kMouse = -1;
void FingerDown(Vec2 position, std::int64_t source = kMouse);
void FingerMove(Vec2 position, std::int64_t source = kMouse);  // the mouse may move while it is up
void FingerUp(Vec2 position, std::int64_t source = kMouse);
void Wheel(Vec2 notches);

void KeyDown(Key key);  // again for each repeat
void KeyUp(Key key);
void Text(std::string text);
void Composition(std::string text);

void GamepadConnected(bool connected);                   // one without a name, or none
void GamepadsConnected(std::vector<std::string> names);  // all that are connected now
void StickMoved(Stick stick, Vec2 position);

// Cancels the fingers and lets go of the keys: the window will not hear of their release.
void ReleaseAll();

}  // namespace engine::InputFeed
