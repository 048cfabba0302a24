/*
 * Reports a failed start first on stderr and then, unless SDL's driver is one without a display,
 * in a dialog. ShowPicture runs a window with its own event loop and blocks until the player
 * dismisses it; when it returns false, or there is no picture, SDL's message box shows the text
 * instead. It relies on nothing the game has set up, since the failure may have come before any of
 * that.
 */
#include "platform/startup_error.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace platform {
namespace {

// The right and bottom edges lie outside: a button at left 100 with width 80 takes x from 100 to
// 179.
bool Inside(const DialogPicture& picture, int x, int y) {
    return x >= picture.buttonLeft && x < picture.buttonLeft + picture.buttonWidth && y >= picture.buttonTop &&
           y < picture.buttonTop + picture.buttonHeight;
}

// Until the player is done with it. False when the window could not be made.
bool ShowPicture(const DialogPicture& picture) {
    // The game may have failed before it opened a window of its own.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
        SDL_CreateWindow("Verdimere", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, picture.width, picture.height,
                         SDL_WINDOW_SHOWN | SDL_WINDOW_ALWAYS_ON_TOP),
        &SDL_DestroyWindow);
    // The surface borrows the picture's pixels without copying them, so the picture must outlive
    // it. Rows are tightly packed at four bytes a pixel, so rgba must hold width * height * 4
    // bytes. The cast is there for SDL's signature; the blit just reads.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width,
                                           picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!window || !image) return false;
    const Uint32 id = SDL_GetWindowID(window.get());
    // Asks for the window's surface on each call, because SDL may invalidate an earlier one when
    // the window changes.
    const auto show = [&] {
        SDL_Surface* surface = SDL_GetWindowSurface(window.get());
        return surface && SDL_BlitSurface(image.get(), nullptr, surface, nullptr) == 0 &&
               SDL_UpdateWindowSurface(window.get()) == 0;
    };
    if (!show()) return false;
    SDL_RaiseWindow(window.get());

    for (SDL_Event event; SDL_WaitEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: return true;
            case SDL_KEYDOWN:
                // The game's own windows may still be open and feed the same queue, so events for
                // another window are ignored.
                if (event.key.windowID != id) break;
                if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER ||
                    event.key.keysym.sym == SDLK_ESCAPE)
                    return true;
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.windowID == id && Inside(picture, event.button.x, event.button.y)) return true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.windowID != id) break;
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) return true;
                // The system may discard what was drawn while the window was covered, so it is
                // painted again.
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED) show();
                break;
            default: break;
        }
    }
    // Reached when waiting for events fails. The picture has been shown by then, so this counts as
    // told and no second dialog follows.
    return true;
}

}  // namespace

void TellStartupError(std::string_view why, std::string_view shown, std::string_view button,
                      const DialogPicture* picture) {
    fmt::print(stderr, "verdimere: {}\n", why);
    // Without a display the dialog fails, and the line above stands alone.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // These drivers have no screen, so a dialog would have nobody to close it.
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) return;
    if (picture && ShowPicture(*picture)) return;

    // SDL wants NUL-terminated text, which a string_view does not promise; the copies must live
    // until the box closes.
    const std::string text(shown);
    const std::string label(button);
    // One button serves as the default for both Enter and Escape, so either key closes the box.
    const SDL_MessageBoxButtonData ok{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                                      0, label.c_str()};
    const SDL_MessageBoxData dialog{SDL_MESSAGEBOX_ERROR, nullptr, "Verdimere", text.c_str(), 1, &ok, nullptr};
    int pressed = 0;
    SDL_ShowMessageBox(&dialog, &pressed);
}

}  // namespace platform
