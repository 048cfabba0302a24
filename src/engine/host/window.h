// The game's window on the desktop, and the loop that runs the game in it. There is at most one.
#pragma once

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
    void RunUntilQuit();

private:
    struct Devices;

    void Draw();
    void FollowTextField();

    std::unique_ptr<Devices> _devices;
};

}  // namespace engine
