#include "engine/render/screen_capture.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <stdexcept>

#include "base/global.h"
#include "engine/assets/atlas.h"
#include "engine/assets/raster_workers.h"
#include "engine/render/renderer.h"
#include "engine/render/repeatable_frames.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

constexpr int kMostFramesWaitingForDrawings = 60;  // then the picture is drawn, waiting for them in its frame
// Then reading the picture back waits for the graphics card. A software renderer at 1920x1080 takes 10 to 20 ms, and
// frames without a window follow each other faster than that.
constexpr std::chrono::milliseconds kMostWaitForTheCard{500};
constexpr int kPixelsReadAFrame = 1 << 19;  // 2 MB: a quarter of 1920x1080

// What OpenGL offers to hand the card its work and to learn, without waiting, whether it is done: null where the
// device draws otherwise, and then the card is taken to be done a frame later.
struct CardSync {
    void(APIENTRY* flush)() = nullptr;
    PFNGLFENCESYNCPROC fenceSync = nullptr;
    PFNGLCLIENTWAITSYNCPROC clientWaitSync = nullptr;
    PFNGLDELETESYNCPROC deleteSync = nullptr;

    // Just after a call on the device, which makes its context current.
    static CardSync Of(SDL_Renderer* device) {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(device, &info) != 0 || std::strcmp(info.name, "opengl") != 0 ||
            SDL_GL_GetCurrentContext() == nullptr) {
            return {};
        }
        CardSync gl;
        gl.flush = reinterpret_cast<void(APIENTRY*)()>(SDL_GL_GetProcAddress("glFlush"));
        if (SDL_GL_ExtensionSupported("GL_ARB_sync")) {
            gl.fenceSync = reinterpret_cast<PFNGLFENCESYNCPROC>(SDL_GL_GetProcAddress("glFenceSync"));
            gl.clientWaitSync = reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(SDL_GL_GetProcAddress("glClientWaitSync"));
            gl.deleteSync = reinterpret_cast<PFNGLDELETESYNCPROC>(SDL_GL_GetProcAddress("glDeleteSync"));
        }
        if (!gl.fenceSync || !gl.clientWaitSync || !gl.deleteSync) {
            gl.fenceSync = nullptr;
        }
        return gl;
    }
};

// One picture on its way, on the main thread: a step at the end of each frame, or all of them at once.
class PartCapture {
public:
    explicit PartCapture(Renderer& renderer) : _renderer(&renderer) {}
    ~PartCapture() { DropTarget(); }
    PartCapture(const PartCapture&) = delete;
    PartCapture& operator=(const PartCapture&) = delete;

    bool IsDone() const { return _stage == Stage::Done; }

    void StepAtTheEndOfAFrame() {
        try {
            Step(false);
        } catch (const std::exception& error) {
            _failure = error.what();
            DropTarget();
            _stage = Stage::Done;
        }
    }

    Bitmap Take() {
        if (!_failure.empty()) {
            throw std::runtime_error(_failure);
        }
        return std::move(_picture);
    }

    Bitmap TakeAtOnce() {
        while (!IsDone()) {
            Step(true);
        }
        return Take();
    }

private:
    enum class Stage { MakeTarget, Draw, WaitForTheCard, Read, Done };

    SDL_Renderer* Device() const {
        if (!_renderer) {
            throw std::runtime_error("the renderer has gone");
        }
        return _renderer->Device();
    }

    void Step(bool atOnce) {
        // A frame that lacks drawings waits for them for as long as it can, and has no time to spare for the picture,
        // which would wait for them as well. Where runs must repeat, the picture takes the frames that it takes with
        // no display: what it waits for is made where it is needed, off the clock.
        const bool repeatable = !atOnce && AreFramesRepeatable();
        const bool patient = !atOnce && !repeatable && _framesWaited < kMostFramesWaitingForDrawings;
        if (patient && RasterWorkers::Instance().PendingUrgent() > 0) {
            ++_framesWaited;
            return;
        }
        switch (_stage) {
            case Stage::MakeTarget:
                MakeTarget();
                _stage = Stage::Draw;
                return;
            case Stage::Draw:
                if (ScreenColumns() != _picture.width || ScreenRows() != _picture.height) {
                    DropTarget();
                    _stage = Stage::MakeTarget;  // the window has changed size meanwhile
                    return;
                }
                if (repeatable) {
                    const OffTheClock off;
                    FinishDrawingsOnScreen();
                }
                if (!_renderer->DrawInto(_target, !patient)) {
                    ++_framesWaited;  // it has met drawings that no frame had asked for yet
                    return;
                }
                SendToTheCard();
                _stage = Stage::WaitForTheCard;
                if (!atOnce) {
                    return;
                }
                [[fallthrough]];
            case Stage::WaitForTheCard:
                // Without a display the card is not asked, so that runs stay the same: reading waits for it instead.
                if (repeatable) {
                    const OffTheClock off;
                    WaitForTheCard();
                } else if (!atOnce && Atlas::Instance().animating && !CardIsDone() &&
                           std::chrono::steady_clock::now() < _sent + kMostWaitForTheCard) {
                    return;
                }
                _stage = Stage::Read;
                [[fallthrough]];
            case Stage::Read:
                ReadRows(atOnce ? _picture.height : std::max(1, kPixelsReadAFrame / _picture.width));
                if (std::ssize(_picture.pixels) == std::ptrdiff_t{_picture.width} * _picture.height) {
                    DropTarget();
                    _stage = Stage::Done;
                }
                return;
            case Stage::Done: return;
        }
    }

    static int ScreenColumns() { return static_cast<int>(Screen::PixelSize().x); }
    static int ScreenRows() { return static_cast<int>(Screen::PixelSize().y); }

    void MakeTarget() {
        _picture.width = ScreenColumns();
        _picture.height = ScreenRows();
        _target = SDL_CreateTexture(Device(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, _picture.width,
                                    _picture.height);
        if (_target == nullptr) {
            throw std::runtime_error(fmt::format("cannot create a screenshot: {}", SDL_GetError()));
        }
        // Its pages are touched only as the rows come, a band a frame.
        _picture.pixels.clear();
        _picture.pixels.reserve(static_cast<std::size_t>(_picture.width) * _picture.height);
    }

    void SendToTheCard() {
        _sent = std::chrono::steady_clock::now();
        _sync = CardSync::Of(Device());
        if (_sync.fenceSync) {
            _fence = _sync.fenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        }
        if (_sync.flush) {
            _sync.flush();
        }
    }

    void WaitForTheCard() const {
        if (_fence) {
            const auto most = std::chrono::duration_cast<std::chrono::nanoseconds>(kMostWaitForTheCard).count();
            _sync.clientWaitSync(_fence, GL_SYNC_FLUSH_COMMANDS_BIT, static_cast<GLuint64>(most));
        }
    }

    bool CardIsDone() const {
        if (!_fence) {
            return true;
        }
        const GLenum status = _sync.clientWaitSync(_fence, 0, 0);
        return status != GL_TIMEOUT_EXPIRED;
    }

    void ReadRows(int most) {
        SDL_Renderer* device = Device();
        const int rowsRead = static_cast<int>(std::ssize(_picture.pixels) / _picture.width);
        const SDL_Rect band{0, rowsRead, _picture.width, std::min(most, _picture.height - rowsRead)};
        const std::size_t first = _picture.pixels.size();
        _picture.pixels.resize(first + static_cast<std::size_t>(band.w) * band.h);
        SDL_Texture* const shown = SDL_GetRenderTarget(device);
        SDL_SetRenderTarget(device, _target);
        const int result = SDL_RenderReadPixels(device, &band, SDL_PIXELFORMAT_RGBA32, &_picture.pixels[first],
                                                band.w * int{sizeof(Pixel)});
        SDL_SetRenderTarget(device, shown);
        if (result != 0) {
            throw std::runtime_error(fmt::format("cannot read the screen: {}", SDL_GetError()));
        }
    }

    // A renderer that has gone has taken its device's textures and fences with it.
    void DropTarget() {
        if (_target != nullptr && _renderer) {
            SDL_DestroyTexture(_target);
            if (_fence) {
                _sync.deleteSync(_fence);
            }
        }
        _target = nullptr;
        _fence = nullptr;
    }

    Ref<Renderer> _renderer;
    Stage _stage = Stage::MakeTarget;
    SDL_Texture* _target = nullptr;
    CardSync _sync;
    GLsync _fence = nullptr;
    std::chrono::steady_clock::time_point _sent;
    int _framesWaited = 0;
    Bitmap _picture;
    std::string _failure;
};

struct PendingCaptures {
    std::vector<std::weak_ptr<PartCapture>> all;  // each kept by the routine that waits for it
};

void StepCaptures() {
    std::vector<std::weak_ptr<PartCapture>>& pending = base::Global<PendingCaptures>().all;
    std::erase_if(pending, [](const std::weak_ptr<PartCapture>& capture) {
        const std::shared_ptr<PartCapture> live = capture.lock();
        if (live) {
            live->StepAtTheEndOfAFrame();
        }
        return !live || live->IsDone();
    });
}

// Once the frame is laid out, after everything else.
const FrameSystem kCaptureSystem(Phase::Layout, &StepCaptures, 100);

}  // namespace

Bitmap CaptureScreen() {
    return PartCapture(CurrentOrOffscreenRenderer()).TakeAtOnce();
}

Task<Bitmap> CaptureScreenInParts() {
    const auto capture = std::make_shared<PartCapture>(CurrentOrOffscreenRenderer());
    base::Global<PendingCaptures>().all.push_back(capture);
    co_await Until([capture] { return capture->IsDone(); });
    co_return capture->Take();
}

Task<void> SaveJpegAside(Bitmap picture, std::filesystem::path file) {
    if (!Atlas::Instance().animating || AreFramesRepeatable()) {
        std::optional<OffTheClock> off;  // where runs must repeat: a window writes it on a thread
        if (AreFramesRepeatable()) off.emplace();
        picture.SaveJpeg(file);
        co_return;
    }
    // The thread has the pixels to itself, and frees them. Destroying the future waits for the thread.
    std::future<void> writing = std::async(std::launch::async, [picture = std::move(picture), file]() mutable {
        // SDL keeps an error text for each thread, and frees it by itself only for threads of its own.
        struct ForgetsErrors {
            ~ForgetsErrors() { SDL_TLSCleanup(); }
        } forgets;
        const Bitmap pixels = std::move(picture);
        pixels.SaveJpeg(file);
    });
    while (writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        co_await NextFrame();
    }
    writing.get();
}

}  // namespace engine
