// The game's window on the desktop, and the loop that runs the game in it. There is at most one.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};

class Window {
public:
    // Throws when there is no display. Tells the screen its size, so make it before the run starts.
    explicit Window(const WindowOptions& options);
    ~Window();

    // Steps and draws frames until the player closes the window or the game asks to quit.
    // No frames run while it is minimised; `whilePaused` is then called again and again, until it answers false.
    void RunUntilQuit(const std::function<bool()>& whilePaused = {});

private:
    struct Devices;

    void Draw(std::chrono::steady_clock::time_point updatesBegan);
    void FollowTextField();

    std::unique_ptr<Devices> _devices;
};

}  // namespace engine
