/*
 * Opens the window with its renderer and runs the main loop. Each turn of RunUntilQuit handles the
 * waiting events, asks FramePacer how many updates the elapsed time is worth, runs them, and then
 * draws one picture. Draw also tells Screen the size in pixels, on which the conversion of pointer
 * positions and of the text field depends. All SDL objects live in Devices, whose order of members
 * decides the order in which they are shut down.
 */
#include "engine/host/window.h"

#include <SDL.h>

#include "engine/audio/speakers.h"
#include "engine/host/device_events.h"
#include "engine/host/drawn_frame.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/loaded_libraries.h"
#include "engine/input/input.h"
#include "engine/render/render_scale.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

constexpr int kLeastWidth = 480;
constexpr int kLeastHeight = 270;

[[noreturn]] void FailToOpen(std::string_view why) {
    throw std::runtime_error(fmt::format("cannot open a window: {}", why));
}

// Starts SDL and shuts it down. The hints must be set before SDL_Init, which picks the video
// driver.
class Video {
public:
    Video() {
        // HandleDeviceEvent takes touches itself; as mouse events too, each would arrive twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front counts as a click in the game as well.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Left to itself, SDL falls back to a driver that shows nothing, and the game would run unseen.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, DisplayDrivers(), SDL_HINT_DEFAULT);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) FailToOpen("there is no display");
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // the game does without
        // SDL may begin with text input switched on; FollowTextField turns it on only while there
        // is a field.
        SDL_StopTextInput();
    }
    ~Video() { SDL_Quit(); }

private:
    // Asking for Wayland where there is none makes its library print a complaint of its own.
    static const char* DisplayDrivers() { return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM"; }
};

// Steady time, so that setting the computer's clock doesn't disturb the differences taken from it.
double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// Members are destroyed from last to first: the renderer and texture before the device, the device
// before the window, and SDL itself last. Keep that order when adding one.
struct Window::Devices {
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> device{nullptr, SDL_DestroyRenderer};
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> smallPicture{nullptr, SDL_DestroyTexture};
    std::optional<Renderer> renderer;
    std::optional<Rect> textField;
    int display = -1;
    float refreshHertz = kUsualRefreshHertz;

    // As SDL reports it for the display that the window is on, read again when the window moves to another.
    float RefreshHertz() {
        const int now = SDL_GetWindowDisplayIndex(window.get());
        if (now == display) return refreshHertz;
        display = now;
        SDL_DisplayMode mode{};
        // SDL reports a rate of 0 when it doesn't know it.
        const bool known = now >= 0 && SDL_GetCurrentDisplayMode(now, &mode) == 0 && mode.refresh_rate > 0;
        refreshHertz = known ? static_cast<float>(mode.refresh_rate) : kUsualRefreshHertz;
        return refreshHertz;
    }

    // Null when the renderer cannot draw into a texture.
    SDL_Texture* SmallPicture(glm::ivec2 size) {
        // Stays zero while there is no picture, so that the first call makes one.
        glm::ivec2 held{};
        if (smallPicture) SDL_QueryTexture(smallPicture.get(), nullptr, nullptr, &held.x, &held.y);
        if (held != size) {
            smallPicture.reset(
                SDL_CreateTexture(device.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
            SDL_SetTextureScaleMode(smallPicture.get(), SDL_ScaleModeLinear);
        }
        return smallPicture.get();
    }
};

Window::Window(const WindowOptions& options) : _devices(std::make_unique<Devices>()) {
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _devices->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            options.width, options.height, flags));
    if (!_devices->window) FailToOpen(SDL_GetError());
    SDL_SetWindowMinimumSize(_devices->window.get(), kLeastWidth, kLeastHeight);

    _devices->device.reset(SDL_CreateRenderer(_devices->window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!_devices->device) FailToOpen(SDL_GetError());
    KeepLoadedLibraries();
    _devices->renderer.emplace(_devices->device.get());
    Speakers::Instance().Open();
    // Draws once before any update, so that Screen knows its size by then.
    Draw(std::chrono::steady_clock::now());
}

// Defined here because the unique_ptr needs the whole of Devices to delete it.
Window::~Window() = default;

void Window::RunUntilQuit(const std::function<bool()>& whilePaused) {
    constexpr int kPausedWorkMilliseconds = 50;

    FramePacer pacer;
    double lastTime = Seconds();
    double lastDrawn = lastTime;
    while (!IsQuitRequested()) {
        if (IsApplicationPaused()) {
            // Without an event to fill, SDL leaves the one that ended the wait in the queue for
            // the loop below. While there is paused work the wait ends after 50 milliseconds at
            // the latest, to ask for more.
            whilePaused&& whilePaused() ? SDL_WaitEventTimeout(nullptr, kPausedWorkMilliseconds)
                                        : SDL_WaitEvent(nullptr);
            // Time spent paused must not be turned into updates.
            lastTime = Seconds();
        }
        for (SDL_Event event; SDL_PollEvent(&event);) HandleDeviceEvent(event, _devices->window.get());

        const double now = Seconds();
        const int steps = pacer.StepsFor(now - std::exchange(lastTime, now));
        // The events just handled may have paused the application. The short sleep keeps a turn
        // without updates from spinning.
        if (steps == 0 || IsApplicationPaused()) {
            SDL_Delay(1);
            continue;
        }
        const auto updatesBegan = std::chrono::steady_clock::now();
        for (int step = 0; step < steps; ++step) {
            // The first update gets all the time since the last drawn frame and the rest get 0,
            // since lastDrawn is then equal to now: three updates after 50 milliseconds read 0.05,
            // 0 and 0.
            DrawnFrame::Current().measured = static_cast<float>(now - std::exchange(lastDrawn, now));
            StepFrame();
        }
        FollowTextField();
        Draw(updatesBegan);
    }
}

void Window::Draw(std::chrono::steady_clock::time_point updatesBegan) {
    SDL_Renderer* device = _devices->device.get();
    glm::ivec2 pixels{};
    SDL_GetRendererOutputSize(device, &pixels.x, &pixels.y);
    const glm::ivec2 scaled = Vec2(pixels) * RenderScale::Current().value;
    SDL_Texture* smallPicture = scaled == pixels ? nullptr : _devices->SmallPicture(scaled);
    // At a scale of 0.5 a window of 1920 by 1080 pixels is drawn at 960 by 540 and stretched. If
    // the texture could not be made, pixels keeps the full size and the frame goes straight to the
    // window.
    if (smallPicture) pixels = scaled;
    Screen::SetPixelSize(pixels.x, pixels.y);

    SDL_SetRenderTarget(device, smallPicture);
    const bool drawn = _devices->renderer->DrawFrame(updatesBegan, _devices->RefreshHertz());
    SDL_SetRenderTarget(device, nullptr);
    if (!drawn) return;  // the window keeps showing its last picture
    if (smallPicture) SDL_RenderCopy(device, smallPicture, nullptr, nullptr);
    SDL_RenderPresent(device);
}

void Window::FollowTextField() {
    const std::optional<Rect> field = Input::TextInputField();
    // Stores the new field and compares the old one, so SDL hears only of changes, a moved field
    // among them.
    if (std::exchange(_devices->textField, field) == field) return;
    if (!field) return SDL_StopTextInput();

    const Rect pixels = Screen::CanvasToWindowTransform().Apply(*field);
    glm::ivec2 points{};
    SDL_GetWindowSize(_devices->window.get(), &points.x, &points.y);
    // SDL wants the place in points: with 2560 pixels across 1280 points, pixel 600 becomes point
    // 300.
    const Vec2 pointsPerPixel = Vec2(points) / Screen::PixelSize();
    const glm::ivec2 corner = pixels.min * pointsPerPixel;
    const glm::ivec2 size = pixels.Size() * pointsPerPixel;
    const SDL_Rect place{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

}  // namespace engine
