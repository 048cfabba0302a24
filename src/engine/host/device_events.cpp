/*
 * Sorts SDL's events by type and turns each into calls on InputFeed, or on the application's
 * pause, focus and quit state. Codes are translated through tables, positions through a fraction
 * of the window into canvas units, and anything without a translation is dropped. Nothing is
 * remembered here between events; the open gamepads are kept by SDL and looked up again each time.
 */
#include "engine/host/device_events.h"

#include <SDL.h>

#include "engine/audio/speakers.h"
#include "engine/input/input_feed.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

// SDL_Keycode is a plain 32-bit integer, which is what lets LookUp search this table and the pad's
// alike. Several codes may share one Key.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_SPACE, Key::Space},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},
    {SDLK_SELECT, Key::Select},
};

constexpr std::pair<int, Key> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::PadSouth},
    {SDL_CONTROLLER_BUTTON_B, Key::PadEast},
    {SDL_CONTROLLER_BUTTON_X, Key::PadWest},
    {SDL_CONTROLLER_BUTTON_Y, Key::PadNorth},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PadLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PadRightShoulder},
    {SDL_CONTROLLER_BUTTON_BACK, Key::PadBack},
    {SDL_CONTROLLER_BUTTON_START, Key::PadStart},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown},
};

std::optional<Key> LookUp(std::span<const std::pair<int, Key>> table, int code) {
    const auto found = std::ranges::find(table, code, &std::pair<int, Key>::first);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

// SDL's letter codes follow one another, so a letter is found by its distance from SDLK_a: SDLK_c
// is 2 further and gives the Key 2 after Key::A. This needs the letters in Key to stand in the
// same order without gaps.
std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    return LookUp(kKeys, code);
}

// Serves keyboard and pad buttons, as SDL uses the same pressed state for both. An empty key is
// one the tables don't know.
void FeedKey(std::optional<Key> key, Uint8 state) {
    if (key) (state == SDL_PRESSED ? InputFeed::KeyDown : InputFeed::KeyUp)(*key);
}

Vec2 FractionToCanvas(Vec2 fraction) {
    return Screen::WindowToCanvas(fraction * Screen::PixelSize());
}

// The mouse reports in the window's points, which on a dense display are not its pixels.
Vec2 MouseToCanvas(SDL_Window* window, int x, int y) {
    // Starts at 1 so that the division has no zero in it should SDL leave the size unwritten.
    glm::ivec2 points{1, 1};
    SDL_GetWindowSize(window, &points.x, &points.y);
    // Going by fraction needs no pixel density: x 640 in a window 1280 points wide is 0.5,
    // whatever Screen::PixelSize says. That also holds while Window::Draw renders a smaller
    // picture.
    return FractionToCanvas(Vec2(x, y) / Vec2(points));
}

void HandleMouseButton(const SDL_MouseButtonEvent& button, SDL_Window* window) {
    if (button.button != SDL_BUTTON_LEFT) return;
    const auto feed = button.state == SDL_PRESSED ? InputFeed::FingerDown : InputFeed::FingerUp;
    feed(MouseToCanvas(window, button.x, button.y), InputFeed::kMouse);
}

void HandleFinger(const SDL_TouchFingerEvent& finger, void (*feed)(Vec2, std::int64_t)) {
    // A touchpad's fingers already move the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives a finger's place as a fraction of the window already. The finger's id keeps
    // several touches apart.
    feed(FractionToCanvas({finger.x, finger.y}), finger.fingerId);
}

// Reads both axes of both sticks whichever one moved, because StickMoved measures the dead zone on
// the whole vector. SDL's y grows downwards, so it is negated to make up positive.
void HandleSticks(SDL_GameController* pad) {
    const auto axis = [pad](SDL_GameControllerAxis which) {
        return SDL_GameControllerGetAxis(pad, which) / float{SDL_JOYSTICK_AXIS_MAX};
    };
    InputFeed::StickMoved(Stick::Left, {axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY)});
    InputFeed::StickMoved(Stick::Right, {axis(SDL_CONTROLLER_AXIS_RIGHTX), -axis(SDL_CONTROLLER_AXIS_RIGHTY)});
}

// Builds the list of names anew from all connected pads, so it serves both arrival and removal. A
// pad has to be open before SDL reports its buttons and sticks.
void OpenGamepads() {
    std::vector<std::string> names;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (!SDL_IsGameController(index)) continue;
        // A pad that is already open is found, not opened again: SDL counts the openings, and the
        // single close on removal would not undo two.
        SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        if (!pad) pad = SDL_GameControllerOpen(index);
        if (!pad) continue;
        const char* name = SDL_GameControllerName(pad);
        names.emplace_back(name && *name ? name : "Gamepad");
    }
    InputFeed::GamepadsConnected(std::move(names));
}

void SetMinimised(bool minimised) {
    // The pause is also what stops the frames in Window::RunUntilQuit.
    Speakers::Instance().SetSuspended(minimised);
    SetApplicationPaused(minimised);
}

void HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return SetMinimised(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return SetApplicationFocused(true);
        // Keys let go while another window has the focus are not reported here, so without this
        // they would stay held.
        case SDL_WINDOWEVENT_FOCUS_LOST: InputFeed::ReleaseAll(); return SetApplicationFocused(false);
    }
}

}  // namespace

void HandleDeviceEvent(const SDL_Event& event, SDL_Window* window) {
    switch (event.type) {
        case SDL_QUIT: return RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindow(event.window);

        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button, window);
        case SDL_MOUSEMOTION: return InputFeed::FingerMove(MouseToCanvas(window, event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return InputFeed::Wheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN: return HandleFinger(event.tfinger, InputFeed::FingerDown);
        case SDL_FINGERMOTION: return HandleFinger(event.tfinger, InputFeed::FingerMove);
        case SDL_FINGERUP: return HandleFinger(event.tfinger, InputFeed::FingerUp);

        case SDL_KEYDOWN:
        case SDL_KEYUP: return FeedKey(KeyOf(event.key.keysym.sym), event.key.state);
        case SDL_TEXTINPUT: return InputFeed::Text(event.text.text);
        case SDL_TEXTEDITING: return InputFeed::Composition(event.edit.text);

        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return FeedKey(LookUp(kPadButtons, event.cbutton.button), event.cbutton.state);
        case SDL_CONTROLLERAXISMOTION: return HandleSticks(SDL_GameControllerFromInstanceID(event.caxis.which));
        case SDL_CONTROLLERDEVICEADDED: return OpenGamepads();
        case SDL_CONTROLLERDEVICEREMOVED:
            // On removal the event carries the pad's instance id, on arrival only a device index,
            // which is why closing goes by id.
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
            return OpenGamepads();
    }
}

}  // namespace engine
