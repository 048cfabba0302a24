// Turns the scene into pixels: in the host's window every frame, or off screen for a screenshot.
#pragma once

#include <chrono>
#include <map>
#include <memory>

#include "engine/assets/bitmap.h"
#include "engine/types.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class DrawList;
struct Texture;

// Replaces the list's contents with everything that shows now. Needs no renderer.
void BuildDrawList(DrawList& list);

// The refresh that the game's updates follow, and that a display is taken to have when it does not tell.
inline constexpr float kUsualRefreshHertz = 60;

// How long after the start of its updates a frame on a display that refreshes `hertz` times a second should have its
// list, when it waits for drawings: 12 ms of a 60 Hz display's 16.7, 6 ms of a 120 Hz one's 8.3. The rest of the
// frame is for building the list again, for a thread that wakes late, and for the graphics card.
std::chrono::steady_clock::duration FrameWaitsForDrawingsFor(float hertz);

// Whether a part drawn ahead of showing (CanvasGroup::ahead) still lacks drawings: true until a list has been built
// after the atlas's frame `since`, and then whether the last one lacked any.
bool DrawingsComingAhead(std::int64_t since);
// Whether a list has been built after the atlas's frame `since`.
bool ListBuiltSince(std::int64_t since);
// For a host whose runs must come out the same however fast the raster workers are, such as the scripted player: what
// the parts drawn ahead lack is made now, after the frame, and the list built again, so that a part held unseen shows
// in the next frame, whatever the workers had managed in this one.
void FinishDrawingsAhead();
// The same for everything that the screen shows now.
void FinishDrawingsOnScreen();

// A veil that covers the screen while it loads, such as the loading popup, keeps frames from being held back for
// drawings still on their way: what they belong to is under it.
void SetVeil(const void* veil, bool covers, bool whole = false);
// Whether a veil is fully shown: nothing under it can be seen.
bool IsScreenVeiled();

// All that a window does to show a frame, short of the graphics card: the atlas moves on to a new frame, and the list
// is built. When it lacked drawings that the raster workers are making, it waits for them, and is built again with
// what has come, so as to be done by the deadline even when the thread wakes late (FrameWait). What is still missing
// then shows a frame or two later.
void PrepareFrame(DrawList& list, std::chrono::steady_clock::time_point deadline);

// What the game shows now, at Screen::PixelSize, taken at once: waiting for drawings on their way, and for the graphics
// card. Without a window it starts a renderer of its own, which needs no display. Throws when it cannot. A picture
// that must not hold up a frame is taken in parts (screen_capture.h, which also holds this one's steps).
Bitmap CaptureScreen();

// The renderer that shows the game now: the window's, or else the one that CaptureScreen starts. Throws when there is
// none and none can be started.
class Renderer;
Renderer& CurrentOrOffscreenRenderer();

// May outlive a run. Destroy it before the SDL renderer that it was given.
class Renderer : public base::Tracked {
public:
    explicit Renderer(SDL_Renderer* device);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears and draws; the host presents. The frame began at `updatesBegan`, on a display of `refreshHertz`. False
    // when a large part of the frame is still being rasterised: then nothing is drawn, and the host keeps its last
    // picture for a few frames more.
    bool DrawFrame(std::chrono::steady_clock::time_point updatesBegan, float refreshHertz = kUsualRefreshHertz);
    // Draws the whole screen into a target texture of this renderer's device. When `waitForDrawings` is false and
    // drawings that it shows are still being rasterised, it draws nothing and says false.
    bool DrawInto(SDL_Texture* target, bool waitForDrawings);
    SDL_Renderer* Device() const { return _device; }

    // The two halves of a frame before it is drawn, for a host that times them apart: the list (PrepareFrame), and
    // its new pixels on their way to the graphics card.
    void Prepare(std::chrono::steady_clock::time_point deadline);
    void SendTextures();
    // Of the screen, what the list prepared last lacked of drawings still being rasterised.
    float MissingShare() const;

private:
    struct Page {
        std::weak_ptr<Texture> source;
        std::shared_ptr<SDL_Texture> texture;
    };

    void TakeOverAtlas();
    void Paint();
    Page MakePage(const std::shared_ptr<Texture>& source);
    void Submit();

    SDL_Renderer* _device;
    bool _premultiplied = true;  // the software renderer cannot blend that way
    std::unique_ptr<DrawList> _list;
    std::map<const Texture*, Page> _pages;
    int _framesHeld = 0;
};

}  // namespace engine
