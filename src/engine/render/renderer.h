// Turns the scene into pixels: in the host's window every frame, or off screen for a screenshot.
#pragma once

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

// What the game shows now, at Screen::PixelSize. Without a window it starts a renderer of its own, which needs no
// display. Throws when it cannot.
Bitmap CaptureScreen();

// May outlive a run. Destroy it before the SDL renderer that it was given.
class Renderer : public base::Tracked {
public:
    explicit Renderer(SDL_Renderer* device);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears and draws; the host presents.
    void DrawFrame();
    Bitmap Capture();

private:
    struct Page {
        std::weak_ptr<Texture> source;
        std::shared_ptr<SDL_Texture> texture;
    };

    void TakeOverAtlas();
    void Draw();
    void SendTextures();
    Page MakePage(const std::shared_ptr<Texture>& source);
    void Submit();

    SDL_Renderer* _device;
    bool _premultiplied = true;  // the software renderer cannot blend that way
    std::unique_ptr<DrawList> _list;
    std::map<const Texture*, Page> _pages;
};

}  // namespace engine
