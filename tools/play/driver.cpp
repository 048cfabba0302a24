#include "play/driver.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>

#include "app/game.h"
#include "base/random.h"
#include "base/strings.h"
#include "base/wait_clock.h"
#include "engine/assets/atlas.h"
#include "engine/assets/raster_workers.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/render/renderer.h"
#include "engine/render/repeatable_frames.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "platform/zone_database.h"
#include "play/target.h"
#include "store/user/save_copies.h"

namespace play {
namespace {

using engine::Vec2;
namespace Feed = engine::InputFeed;

constexpr char kDefaultNow[] = "2026-06-10T12:00:00Z";  // a Wednesday, far from any festival
constexpr int kDragFrames = 12;
constexpr int kRestFrames = 6;  // before a dragging finger lifts, so that it flings nothing
constexpr int kFramesBetweenLooks = 3;

int FramesIn(float seconds) {
    return base::RoundHalfAway(seconds / engine::kFrameSeconds);
}

}  // namespace

Driver::Driver() : now(*base::ParseTime(kDefaultNow)) {
    options = {.dataFolder = _folder.Path(), .width = 1920, .height = 1080};
}

Driver::~Driver() = default;

void Driver::BeforeFirstStart(base::Action prepare) {
    if (IsRunning()) throw StepFailed("the game has already started");
    _beforeFirstStart.push_back(std::move(prepare));
}

void Driver::BeforeEachStart(base::Action prepare) {
    if (IsRunning()) throw StepFailed("the game has already started");
    _beforeEachStart.push_back(std::move(prepare));
}

void Driver::Start(std::string_view firstScene) {
    if (IsRunning()) throw StepFailed("the game has already started");
    // A play in a folder of the caller's keeps no temporary one, which a kill would leave behind.
    if (const std::filesystem::path inside = options.dataFolder.lexically_relative(_folder.Path());
        inside.empty() || *inside.begin() == "..") {
        _folder.Remove();
    }
    _firstScene = std::string(firstScene);
    _failures.Listen();
    base::SeedRandom(seed);
    base::SetCalendarClock([this] { return now; });
    base::SetBootClock([this] { return bootMs; });
    _zone ? base::SetLocalZoneRules(*_zone) : base::SetLocalTimeZone({.id = "UTC"});
    engine::Screen::SetPixelSize(options.width, options.height);

    _game = std::make_unique<game::Game>(options);
    for (const base::Action& prepare : _beforeEachStart) prepare();
    for (const base::Action& prepare : std::exchange(_beforeFirstStart, {})) prepare();
    _firstScene.empty() ? _game->Start() : _game->Start(_firstScene);
    Frames();
}

void Driver::EnsureStarted() {
    if (!IsRunning()) Start(_firstScene);
}

void Driver::Quit() {
    _keptFinger.reset();
    _game.reset();
    ThrowOnFailures();
}

void Driver::Restart() {
    Quit();
    EnsureStarted();
}

void Driver::Minimise() {
    EnsureStarted();
    Feed::ReleaseAll();
    _keptFinger.reset();
    engine::SetApplicationFocused(false);
    engine::SetApplicationPaused(true);
    ThrowOnFailures();
}

void Driver::Restore() {
    EnsureStarted();
    engine::SetApplicationPaused(false);
    engine::SetApplicationFocused(true);
    Frames();
}

void Driver::AdvanceClock(double seconds) {
    if (seconds < 0) throw StepFailed("time runs only forward: setclock sets the device's clock back");
    _spareMilliseconds += seconds * 1000;
    const base::Milliseconds whole(std::llround(_spareMilliseconds));
    _spareMilliseconds -= static_cast<double>(whole.count());
    now += whole;
    bootMs += whole.count();
}

void Driver::SetClock(double seconds) {
    now += base::Milliseconds(std::llround(seconds * 1000));
}

void Driver::SetZone(std::string_view name) {
    auto zone = platform::FindZone(name);
    if (!zone) throw StepFailed(fmt::format("\"{}\" is no zone of the zone database", name));
    _zone = std::move(zone);
    if (IsRunning()) base::SetLocalZoneRules(*_zone);
}

void Driver::Finish() {
    Quit();
    if (const std::string unmet = _failures.UnmetAllowances(); !unmet.empty()) throw StepFailed(unmet);
}

void Driver::ThrowOnFailures() {
    if (const std::string failures = _failures.TakeUnexpected(); !failures.empty()) throw StepFailed(failures);
}

void Driver::Frames(int count) {
    EnsureStarted();
    for (int frame = 0; frame < count; ++frame) {
        AdvanceClock(engine::kFrameSeconds);
        if (engine::IsApplicationPaused() || engine::IsQuitRequested()) continue;
        onBeforeFrame.Raise();
        onFrameTimed ? TimedFrame() : engine::StepFrame();
        // A save's last good copy is made on a thread of its own while frames go on. On the virtual clock a frame
        // takes far less than a copy, so the player waits for it after the frame (off the clock of a timed one): a
        // script plays the same, and its copies hold the same, however fast the copies' thread is.
        if (!copiesRunFree) game::SaveCopies::FinishCopies();
        ThrowOnFailures();
    }
}

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<float, std::milli>;

// How long the main thread has waited, ready to run, for a core since it started (the kernel's schedstat): zero where
// the kernel does not tell. The file is kept open, since opening it can take longer than a frame on a busy machine.
std::chrono::nanoseconds RunQueueDelay() {
    static const int file = open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
    std::array<char, 96> text{};
    if (file < 0 || pread(file, text.data(), text.size() - 1, 0) <= 0) return {};
    long long running = 0, waiting = 0;
    return std::sscanf(text.data(), "%lld %lld", &running, &waiting) == 2 ? std::chrono::nanoseconds(waiting)
                                                                          : std::chrono::nanoseconds{};
}

}  // namespace

// As the window does, the frame's list is built with the raster workers and the wait that a frame allows them, and
// its new pixels go on to a renderer, which here is the one that takes the screenshots.
// A frame long on the wall clock is told apart by what it spent the time on: the main thread's processor, a wait for
// a core, a wait for the raster workers, or another wait (the disk, a lock).
void Driver::TimedFrame() {
    engine::Renderer& renderer = engine::CurrentOrOffscreenRenderer();
    engine::Atlas::Instance().animating = true;
    engine::SetFramesRepeatable(true);
    engine::RasterWorkers& workers = engine::RasterWorkers::Instance();
    engine::OffTheClock::Take();
    const std::chrono::nanoseconds queuedAtStart = RunQueueDelay();
    const std::chrono::nanoseconds processorAtStart = engine::ThreadProcessorTime();
    const Clock::duration waitedAtStart = workers.Waited();
    const Clock::time_point start = Clock::now();
    engine::StepFrame();
    const Clock::time_point updated = Clock::now();
    const engine::OffTheClock::Spent off = engine::OffTheClock::Take();
    // The deadline moves on by what was done off the clock, as if it had been done before the frame.
    renderer.Prepare(start + off.wall + engine::FrameWaitsForDrawingsFor(refreshHertz));
    const Clock::time_point prepared = Clock::now();
    FrameCost cost{.update = Milliseconds(updated - start - off.wall).count(),
                   .drawList = Milliseconds(prepared - updated).count(),
                   .processor = Milliseconds(engine::ThreadProcessorTime() - processorAtStart - off.processor).count(),
                   .offCore = Milliseconds(RunQueueDelay() - queuedAtStart).count(),
                   .workers = Milliseconds(workers.Waited() - waitedAtStart - off.workers).count()};
    renderer.SendTextures();
    cost.missing = renderer.MissingShare();
    onFrameTimed(cost);
    // Off the clock: a popup held unseen while its drawings come shows in the next frame whatever the workers managed
    // in this one, as it does with no display.
    engine::FinishDrawingsAhead();
}

void Driver::Wait(float seconds) {
    Frames(FramesIn(seconds));
}

void Driver::Until(const std::function<bool()>& condition, float seconds, std::string_view what) {
    EnsureStarted();
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) throw StepFailed(fmt::format("waited {} s in vain for {}", seconds, what));
        Frames();
    }
}

void Driver::Until(std::string_view target, float seconds) {
    // Searching costs more than a frame does.
    int looks = 0;
    const auto settled = [&] {
        return looks++ % kFramesBetweenLooks == 0 && std::ranges::any_of(FindSpots(target), &Spot::IsSettled);
    };
    Until(settled, seconds, target);
}

bool Driver::UntilEither(std::string_view reachable, std::string_view other, float seconds) {
    int looks = 0;
    bool first = false;
    const auto either = [&] {
        if (looks++ % kFramesBetweenLooks != 0) return false;
        first = std::ranges::any_of(FindSpots(reachable),
                                    [](const Spot& spot) { return spot.IsSettled() && !spot.IsCovered(); });
        return first || std::ranges::any_of(FindSpots(other), &Spot::IsSettled);
    };
    Until(either, seconds, fmt::format("{} or {}", reachable, other));
    return first;
}

void Driver::Gone(std::string_view target, float seconds) {
    Until([&] { return !Shows(target); }, seconds, fmt::format("{} to go", target));
}

Vec2 Driver::PlaceOf(std::string_view target, bool mustBeReachable) {
    EnsureStarted();
    const std::vector<Spot> spots = FindSpots(target);
    if (spots.empty()) throw StepFailed(fmt::format("{} is not on screen", target));
    const auto free = std::ranges::find_if_not(spots, &Spot::IsCovered);
    if (free != spots.end()) return free->position;
    if (mustBeReachable) throw StepFailed(fmt::format("{} is covered{}", target, spots.front().DescribeCover()));
    return spots.front().position;
}

void Driver::Tap(std::string_view target) {
    TapAt(PlaceOf(target, true));
}

void Driver::TapAt(Vec2 screenPoint) {
    EnsureStarted();
    Feed::FingerDown(screenPoint);
    Feed::FingerUp(screenPoint);
    Frames(3);
}

void Driver::Drag(std::string_view from, std::string_view to) {
    const Vec2 start = PlaceOf(from, true);
    DragBetween(start, PlaceOf(to, false));
}

void Driver::DragBetween(Vec2 from, Vec2 to) {
    EnsureStarted();
    Feed::FingerDown(from);
    Frames();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Feed::FingerMove(base::Lerp(from, to, static_cast<float>(frame) / kDragFrames));
        Frames();
    }
    Frames(kRestFrames);
    Feed::FingerUp(to);
    Frames(2);
}

void Driver::Hold(std::string_view target, float seconds) {
    const Vec2 place = PlaceOf(target, true);
    Feed::FingerDown(place);
    Wait(seconds);
    Feed::FingerUp(place);
    Frames(2);
}

void Driver::PressAndKeep(std::string_view target) {
    if (_keptFinger) throw StepFailed("a finger is already down: lift it first");
    const Vec2 place = PlaceOf(target, true);
    Feed::FingerDown(place);
    _keptFinger = place;
    Frames(2);
}

void Driver::SlideKept(std::string_view target) {
    if (!_keptFinger) throw StepFailed("no finger is down");
    const Vec2 from = *_keptFinger, to = PlaceOf(target, false);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Feed::FingerMove(base::Lerp(from, to, static_cast<float>(frame) / kDragFrames));
        Frames();
    }
    _keptFinger = to;
    Frames(2);
}

void Driver::Lift() {
    if (!_keptFinger) throw StepFailed("no finger is down");
    Feed::FingerUp(*std::exchange(_keptFinger, std::nullopt));
    Frames(2);
}

void Driver::Scroll(std::string_view target, float notches) {
    Feed::FingerMove(PlaceOf(target, true));
    Feed::Wheel({0, notches});
    Frames(2);
}

void Driver::Type(std::string text) {
    EnsureStarted();
    if (!engine::Input::TextInputField()) throw StepFailed("no text field has the focus");
    Feed::Text(std::move(text));
    Frames(2);
}

void Driver::Press(engine::Key key) {
    EnsureStarted();
    Feed::KeyDown(key);
    Feed::KeyUp(key);
    Frames(3);
}

bool Driver::Shows(std::string_view target) {
    EnsureStarted();
    return !FindSpots(target).empty();
}

std::string Driver::TextOf(std::string_view target) {
    EnsureStarted();
    const std::vector<Spot> spots = FindSpots(target);
    if (spots.empty() || !spots.front().node) throw StepFailed(fmt::format("{} is not on screen", target));
    const auto free = std::ranges::find_if_not(spots, &Spot::IsCovered);
    return base::Join(TextsIn(*(free == spots.end() ? spots.front() : *free).node), "\n");
}

void Driver::Expect(std::string_view target, std::string_view text) {
    EnsureStarted();
    for (const Spot& spot : FindSpots(target)) {
        if (spot.node && std::ranges::count(TextsIn(*spot.node), text) > 0) return;
    }
    throw StepFailed(fmt::format("{} shows \"{}\", not \"{}\"", target, TextOf(target), text));
}

void Driver::Shot(const std::filesystem::path& file) {
    EnsureStarted();
    const std::filesystem::path path = file.is_absolute() ? file : shotFolder / file;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    engine::CaptureScreen().SavePng(path);
    ThrowOnFailures();
}

std::filesystem::path ShotFolderFor(std::string_view script) {
    std::error_code missing;
    const std::filesystem::path player = std::filesystem::read_symlink("/proc/self/exe", missing);
    const std::filesystem::path build = missing ? std::filesystem::current_path() : player.parent_path();
    return build / "journeys" / (script == "-" ? std::string("stdin") : std::filesystem::path(script).stem().string());
}

std::string Driver::Tree() {
    EnsureStarted();
    return DescribeScreen();
}

}  // namespace play
