#include "engine/render/renderer.h"

#include <SDL.h>

#include <set>

#include "base/global.h"
#include "base/log.h"
#include "engine/assets/picture.h"
#include "engine/assets/raster_workers.h"
#include "engine/host/loaded_libraries.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"
#include "engine/render/frame_wait.h"
#include "engine/render/repeatable_frames.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// Texture memory that is kept although idle, in screens' worth of pixels: about 80 MB at 1920x1080.
constexpr float kBudgetScreens = 10;
constexpr float kLeastBudgetBytes = 48 << 20;
constexpr int kMostRoundsForAPicture = 4;   // a second list can meet drawings that the first did not
constexpr float kMostMissingShare = 0.25f;  // of the screen, still being rasterised, before a frame is held back
constexpr int kMostFramesHeld = 30;
constexpr float kLetterboxFadeShare = 0.06f;  // of a portrait view's width, at each side
constexpr int kLetterboxFadeSteps = 16;

struct Veils {
    std::set<const void*> up;
    std::set<const void*> whole;  // of those, the ones that are fully shown
};

// What the list built last lacked of the parts drawn ahead.
struct AheadReport {
    std::int64_t frame = -1;  // the atlas's
    bool missing = false;
};

Ref<Renderer>& CurrentRenderer() {
    return base::Global<Ref<Renderer>>();
}

template <class T>
T* Required(T* made, std::string_view what) {
    if (made == nullptr) {
        throw std::runtime_error(fmt::format("cannot create {}: {}", what, SDL_GetError()));
    }
    return made;
}

class OffscreenRenderer {
public:
    OffscreenRenderer() {
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(fmt::format("cannot draw off screen: {}", SDL_GetError()));
        }
        _window = Required(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN), "a hidden window");
        _device = Required(SDL_CreateRenderer(_window, -1, SDL_RENDERER_TARGETTEXTURE), "a renderer");
        KeepLoadedLibraries();
        _renderer.emplace(_device);
    }

    ~OffscreenRenderer() {
        _renderer.reset();
        SDL_DestroyRenderer(_device);
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    Renderer& Get() { return *_renderer; }

private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _device = nullptr;
    std::optional<Renderer> _renderer;
};

// For the software renderer, which does not filter triangles and so cannot darken their edges either.
void Unmultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel.a != 0) {
            const auto straight = [&pixel](int channel) { return static_cast<Uint8>(channel * 255 / pixel.a); };
            pixel = {straight(pixel.r), straight(pixel.g), straight(pixel.b), pixel.a};
        }
    }
}

// The nearest that ordinary blending gets: added light becomes a veil of its colour.
SDL_Color Unmultiplied(Pixel color) {
    const int strength = std::max({color.r, color.g, color.b, color.a, Uint8{1}});
    const auto straight = [strength](int channel) { return static_cast<Uint8>(channel * 255 / strength); };
    return {straight(color.r), straight(color.g), straight(color.b), color.a != 0 ? color.a : Uint8(strength / 2)};
}

DrawList::State ScreenState() {
    const base::Transform toPixels = Screen::CanvasToWindowTransform();
    return {.toPixels = toPixels,
            .worldToPixels = toPixels,
            .clip = Screen::Viewport(),
            .restingPixelsPerUnit = Screen::PixelsPerUnit()};
}

// Behind a portrait view, the whole window: the drawing keeps its shape, and the window crops it.
Rect LetterboxRect(const Picture& picture) {
    const Vec2 art = picture.Size();
    if (art.x <= 0 || art.y <= 0) return {};
    const Vec2 corner = Screen::WindowToCanvas({0, 0}), opposite = Screen::WindowToCanvas(Screen::PixelSize());
    const Rect window{glm::min(corner, opposite), glm::max(corner, opposite)};
    const Vec2 size = art * std::max(window.Size().x / art.x, window.Size().y / art.y);
    return {window.Center() - size * 0.5f, window.Center() + size * 0.5f};
}

void DrawLetterbox(DrawList& list, const DrawList::State& screen) {
    const Picture picture(Screen::Letterbox());
    const Rect rect = LetterboxRect(picture);
    if (rect.Size().x <= 0) return;
    list.CurrentState() = screen;
    list.CurrentState().clip = {{0, 0}, Screen::PixelSize()};
    list.Draw(picture, rect);
}

// Over the world of a portrait view, near its sides, the drawing behind it comes back in steps, so that a cloud or a
// hill that crosses a side melts into the bars rather than being cut off there. The view's controls are drawn after.
void SoftenLetterboxSides(DrawList& list, const DrawList::State& screen) {
    const Picture picture(Screen::Letterbox());
    const Rect rect = LetterboxRect(picture);
    const Rect view = screen.clip;
    if (rect.Size().x <= 0 || view.Size().x <= 0) return;
    const float band = std::min(kLetterboxFadeShare * view.Size().x, view.Size().x / 2);
    for (int step = 0; step < kLetterboxFadeSteps; ++step) {
        const float from = band * step / kLetterboxFadeSteps, to = band * (step + 1) / kLetterboxFadeSteps;
        const float opacity = 1 - (step + 0.5f) / kLetterboxFadeSteps;
        for (const auto& [left, right] :
             {std::pair{view.min.x + from, view.min.x + to}, std::pair{view.max.x - to, view.max.x - from}}) {
            list.CurrentState() = screen;
            list.CurrentState().clip = {{std::floor(left), view.min.y}, {std::floor(right), view.max.y}};
            list.CurrentState().opacity = opacity;
            list.Draw(picture, rect);
        }
    }
}

}  // namespace

std::chrono::steady_clock::duration FrameWaitsForDrawingsFor(float hertz) {
    constexpr double kShareOfAFrame = 0.72;
    const double seconds = kShareOfAFrame / (hertz > 0 ? hertz : kUsualRefreshHertz);
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

void BuildDrawList(DrawList& list) {
    list.Clear();
    const DrawList::State screen = ScreenState();
    const bool letterboxed = Screen::IsPortrait() && !Screen::Letterbox().empty();
    if (letterboxed) DrawLetterbox(list, screen);
    base::Transform worldToPixels = screen.toPixels * Camera::MainView();
    if (const Camera* camera = Camera::Main()) {
        worldToPixels.origin -= worldToPixels.ApplyToVector(camera->ShakeOffset());
        list.CurrentState() = screen;
        list.Fill({{}, Screen::CanvasSize()}, camera->background);
    }

    UnreadPictures* const unread = UnreadPictures::Current();
    bool sidesSoftened = !letterboxed;
    for (const DrawItem& item : CollectDrawOrder()) {
        Drawable& drawable = *item.drawable;
        if (!sidesSoftened && !item.inWorld) {
            SoftenLetterboxSides(list, screen);
            sidesSoftened = true;
        }
        // A part held back is only asked for, whatever its opacity (Container): its drawings come, and nothing shows.
        const bool ahead = item.ahead;
        if ((item.opacity <= 0 && !ahead) || drawable.dissolve >= 1 || item.clip.Size().x <= 0 ||
            item.clip.Size().y <= 0) {
            continue;
        }
        DrawList::State& state = list.CurrentState();
        const Rect clip = screen.toPixels.Apply(item.clip);
        state.worldToPixels = item.inWorld ? worldToPixels : screen.toPixels;
        state.toPixels = state.worldToPixels * drawable.GetNode()->WorldTransform();
        state.clip = {glm::max(clip.min, screen.clip.min), glm::min(clip.max, screen.clip.max)};
        state.opacity = ahead ? 1 : item.opacity;
        state.ahead = ahead;
        state.artScale = item.inCanvas ? 1 : 1 / kArtUnitsPerWorldUnit;
        state.restingPixelsPerUnit =
            state.worldToPixels.xAxis.x / (item.inWorld && item.inCanvas ? kArtUnitsPerWorldUnit : 1);
        state.effects = drawable;
        const int unreadBefore = unread ? unread->Count() : 0;
        try {
            drawable.Draw(list);
            if (unread && unread->Count() > unreadBefore) list.CountUnread();
        } catch (const std::exception& error) {
            base::ReportFailure(drawable.GetNode()->Path(), error.what());
        }
    }
    if (!sidesSoftened) SoftenLetterboxSides(list, screen);
    RasterWorkers::Instance().Send();
    base::Global<AheadReport>() = {Atlas::Instance().Frame(), list.MissingAheadPixels() > 0};
}

bool DrawingsComingAhead(std::int64_t since) {
    return !ListBuiltSince(since) || base::Global<AheadReport>().missing;
}

bool ListBuiltSince(std::int64_t since) {
    return base::Global<AheadReport>().frame > since;
}

namespace {

// Until the list lacks nothing of what `lacks` looks at: a drawing read in one round is rasterised in the next.
template <class Lacks>
void FinishDrawings(const Lacks& lacks) {
    constexpr int kMostRounds = 4;
    RasterWorkers& workers = RasterWorkers::Instance();
    DrawList list;
    BuildDrawList(list);
    for (int round = 0; round < kMostRounds && (lacks(list) || workers.PendingUrgent() > 0); ++round) {
        while (workers.RunUrgentHere()) {
        }
        workers.WaitForUrgent(std::chrono::steady_clock::time_point::max());
        BuildDrawList(list);
    }
}

}  // namespace

void FinishDrawingsAhead() {
    if (!base::Global<AheadReport>().missing) return;
    FinishDrawings([](const DrawList& list) { return list.MissingAheadPixels() > 0; });
}

void FinishDrawingsOnScreen() {
    FinishDrawings([](const DrawList& list) { return list.MissingPixels() > 0 || list.MissingAheadPixels() > 0; });
}

void SetVeil(const void* veil, bool covers, bool whole) {
    Veils& veils = base::Global<Veils>();
    covers ? void(veils.up.insert(veil)) : void(veils.up.erase(veil));
    covers&& whole ? void(veils.whole.insert(veil)) : void(veils.whole.erase(veil));
}

bool IsScreenVeiled() {
    return !base::Global<Veils>().whole.empty();
}

void PrepareFrame(DrawList& list, std::chrono::steady_clock::time_point deadline) {
    const float screenBytes = Screen::PixelSize().x * Screen::PixelSize().y * sizeof(Pixel);
    Atlas::Instance().NextFrame(static_cast<std::size_t>(std::max(kLeastBudgetBytes, kBudgetScreens * screenBytes)));
    using Clock = std::chrono::steady_clock;
    RasterWorkers& workers = RasterWorkers::Instance();
    std::int64_t finished = workers.Finished();
    const bool whole = deadline == Clock::time_point::max();
    // A frame does not stop to read a file that a worker is reading either: it waits for it as for the rest.
    std::optional<UnreadPictures> unread;
    if (!whole && Atlas::Instance().animating) unread.emplace();
    const Clock::time_point started = Clock::now();
    Atlas::Instance().wholePicture = whole;
    const struct ListsForAFrame {
        ~ListsForAFrame() { Atlas::Instance().wholePicture = false; }
    } afterwards;
    BuildDrawList(list);
    // Building it again takes about as long as it took now.
    const Clock::duration building = Clock::now() - started;
    // A picture of the screen waits for all of it, and lends a hand; a frame builds its list once more at most, and
    // only for what would otherwise show nothing: a sharper copy on its way leaves the one that stands in, and under a
    // veil nothing shows. What the list lacks may have come while the rest of it was built, and then it is built again
    // without waiting.
    const bool veiled = !base::Global<Veils>().up.empty();
    const auto lacking = [&] {
        return whole ? workers.PendingUrgent() > 0 || list.MissingPixels() > 0 : !veiled && list.MissingPixels() > 0;
    };
    for (int round = 0; round < (whole ? kMostRoundsForAPicture : 1) && lacking(); ++round) {
        if (whole) {
            while (workers.RunUrgentHere()) {
            }
            workers.WaitForUrgent(deadline);
        } else {
            FrameWait& wait = base::Global<FrameWait>();
            const Clock::time_point began = Clock::now();
            const Clock::time_point until = wait.Until(deadline, building);
            // Late either way: after the wait ran out, or after the last of what it waited for came.
            const bool came = workers.WaitForUrgent(until);
            wait.Woke(began, came ? workers.LastFinishedAt() : until, Clock::now());
            if (!FrameWait::RoomToBuildAgain(Clock::now(), building, deadline)) {
                return;
            }
        }
        if (workers.Finished() == finished) {
            return;
        }
        finished = workers.Finished();
        BuildDrawList(list);
    }
}

Renderer& CurrentOrOffscreenRenderer() {
    return CurrentRenderer() ? *CurrentRenderer() : base::Global<OffscreenRenderer>().Get();
}

Renderer::Renderer(SDL_Renderer* device) : _device(device), _list(std::make_unique<DrawList>()) {}

Renderer::~Renderer() = default;

bool Renderer::DrawFrame(std::chrono::steady_clock::time_point updatesBegan, float refreshHertz) {
    Atlas::Instance().animating = true;
    Prepare(updatesBegan + FrameWaitsForDrawingsFor(refreshHertz));
    SendTextures();
    // A screen that opens shows whole, a frame or two late, rather than in pieces.
    const float screen = Screen::PixelSize().x * Screen::PixelSize().y;
    const bool veiled = !base::Global<Veils>().up.empty();
    if (!veiled && _list->MissingPixels() > kMostMissingShare * screen && _framesHeld < kMostFramesHeld) {
        ++_framesHeld;
        return false;
    }
    _framesHeld = 0;
    Paint();
    return true;
}

bool Renderer::DrawInto(SDL_Texture* target, bool waitForDrawings) {
    SDL_Texture* const shown = SDL_GetRenderTarget(_device);
    Prepare(waitForDrawings ? std::chrono::steady_clock::time_point::max() : std::chrono::steady_clock::now());
    const bool whole =
        waitForDrawings || (RasterWorkers::Instance().PendingUrgent() == 0 && _list->MissingPixels() == 0);
    if (whole) {
        // Where runs must repeat, the graphics card's part is off the clock, as it is in every frame there.
        std::optional<OffTheClock> card;
        if (AreFramesRepeatable()) card.emplace();
        SendTextures();
        SDL_SetRenderTarget(_device, target);
        Paint();
        SDL_SetRenderTarget(_device, shown);
    }
    return whole;
}

// The atlas keeps no pixels that it has handed over, so a new renderer starts it afresh.
void Renderer::TakeOverAtlas() {
    if (CurrentRenderer().Get() != this) {
        CurrentRenderer() = this;
        Atlas::Instance().Clear();
    }
}

void Renderer::Prepare(std::chrono::steady_clock::time_point deadline) {
    TakeOverAtlas();
    PrepareFrame(*_list, deadline);
}

float Renderer::MissingShare() const {
    const float screen = Screen::PixelSize().x * Screen::PixelSize().y;
    return screen > 0 ? _list->MissingPixels() / screen : 0;
}

void Renderer::Paint() {
    SDL_SetRenderDrawColor(_device, 0, 0, 0, 255);
    SDL_RenderClear(_device);
    Submit();
}

void Renderer::SendTextures() {
    std::erase_if(_pages, [](const auto& entry) { return entry.second.source.expired(); });
    for (const std::shared_ptr<Texture>& source : Atlas::Instance().Textures()) {
        if (!_pages.contains(source.get())) {
            _pages[source.get()] = MakePage(source);
        }
        for (Texture::Upload& upload : std::exchange(source->uploads, {})) {
            if (!_premultiplied) {
                Unmultiply(upload.bitmap);
            }
            const SDL_Rect place{upload.x, upload.y, upload.bitmap.width, upload.bitmap.height};
            SDL_UpdateTexture(_pages[source.get()].texture.get(), &place, upload.bitmap.pixels.data(),
                              place.w * int{sizeof(Pixel)});
        }
    }
}

Renderer::Page Renderer::MakePage(const std::shared_ptr<Texture>& source) {
    SDL_Texture* texture = Required(
        SDL_CreateTexture(_device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, source->width, source->height),
        "a texture");
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    _premultiplied = SDL_SetTextureBlendMode(texture, premultiplied) == 0;
    if (!_premultiplied) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return {source, {texture, SDL_DestroyTexture}};
}

void Renderer::Submit() {
    constexpr int kStride = sizeof(DrawList::PackedVertex);
    const auto& vertices = _list->Vertices();
    const auto& indices = _list->Indices();
    const auto& batches = _list->Batches();
    std::vector<SDL_Color> straight;
    if (!_premultiplied) {
        for (const DrawList::PackedVertex& vertex : vertices) {
            straight.push_back(Unmultiplied(vertex.color));
        }
    }
    const DrawList::Batch end{nullptr, static_cast<int>(vertices.size()), static_cast<int>(indices.size())};
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const DrawList::Batch& batch = batches[i];
        const DrawList::Batch& next = i + 1 < batches.size() ? batches[i + 1] : end;
        const DrawList::PackedVertex& first = vertices[batch.firstVertex];
        const SDL_Color* colors =
            _premultiplied ? reinterpret_cast<const SDL_Color*>(&first.color) : &straight[batch.firstVertex];
        SDL_RenderGeometryRaw(_device, _pages.at(batch.texture).texture.get(), &first.position.x, kStride, colors,
                              _premultiplied ? kStride : int{sizeof(SDL_Color)}, &first.uv.x, kStride,
                              next.firstVertex - batch.firstVertex, &indices[batch.firstIndex],
                              next.firstIndex - batch.firstIndex, sizeof(int));
    }
}

}  // namespace engine
