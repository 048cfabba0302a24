// Passes what the window, mouse, touch screen, keyboard and gamepads report on to the engine.
#pragma once

union SDL_Event;
struct SDL_Window;

namespace engine {

void HandleDeviceEvent(const SDL_Event& event, SDL_Window* window);

}  // namespace engine
