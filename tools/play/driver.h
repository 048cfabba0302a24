// Plays the game without a window, on a virtual clock, reaching it only as a finger does. Scripts and tests both act
// through it; target.h says how to point at things. A step that cannot be done throws StepFailed, and so does any
// frame in which the game reports a failure that was not allowed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "base/calendar.h"
#include "core/text/language.h"
#include "engine/input/key.h"
#include "engine/types.h"
#include "play/failure_watch.h"
#include "play/temporary_folder.h"

namespace game {
class Game;
}

namespace play {

struct StepFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a timed frame cost, in milliseconds of the wall clock unless told, what was done off the clock left out
// (engine/render/repeatable_frames.h).
struct FrameCost {
    float update = 0;
    float drawList = 0;
    float processor = 0;  // of the two, the main thread's own processor time
    float offCore = 0;    // ready to run but given no core (the kernel's run-queue delay): a late wake, a core lost
    float workers = 0;    // waiting for the raster workers (for drawings, or a drawing's file), late wakes among it
    float missing = 0;    // the share of the screen that drawings still on their way would have covered
};

class Driver : public base::Tracked {
public:
    static constexpr float kPatienceSeconds = 30;

    Driver();
    ~Driver() override;

    // ---- Before the start ----
    game::LaunchOptions options;  // 1920x1080, in a new data folder of its own
    std::uint64_t seed = 1;
    base::DateTime now;                // the calendar clock, in UTC; frames move it on
    std::int64_t bootMs = 0;           // the device's boot clock; frames move it on, setting the calendar never does
    std::filesystem::path shotFolder;  // where a screenshot named without a folder goes; empty for the current one

    // These run once the settings, the data folder and the ports are in place, before the first scene.
    void BeforeFirstStart(base::Action prepare);  // to write a save
    void BeforeEachStart(base::Action prepare);   // to replace a port or add a content folder
    // Time stands still while a handler waits, for a reply from the back end, say.
    base::Event<> onBeforeFrame;
    // When set, every frame also builds its draw list as a window does, rasterising on worker threads, and this is told
    // what it cost. What the game would wait for over frames on the wall clock is finished where it waits, off the
    // clock, so that the run comes out as one without it does (engine/render/repeatable_frames.h).
    std::function<void(const FrameCost&)> onFrameTimed;
    float refreshHertz = 60;  // of the display that timed frames are built for
    // Left unset, the player waits after each frame for the saves' copies asked for in it; set, they are made on their
    // own thread as frames go on, as in a window, and whatever follows an ask may come before its copy is made.
    bool copiesRunFree = false;
    std::string currentStep;  // the script's line being played, for reports

    // ---- The world around the game. A step that needs the game starts it. ----
    void Start(std::string_view firstScene = {});  // at the logo unless told
    bool IsRunning() const { return _game != nullptr; }
    void Quit();
    void Restart();
    void Minimise();  // frames stop, the calendar goes on
    void Restore();
    void AdvanceClock(double seconds);  // time passes: the calendar and the boot clock both move on
    void SetClock(double seconds);      // the device's calendar clock is set on (or back); the boot clock stands still
    // The device's time zone, a zone of the system's database ("Asia/Tokyo"), from now on and at each launch: its
    // offset follows the zone's own rules at the calendar's time. UTC until set. Throws for a name it does not know.
    void SetZone(std::string_view name);
    void Allow(std::string failureText) { _failures.Allow(std::move(failureText)); }
    // Quits, and fails unless every allowed failure has happened.
    void Finish();

    // ---- Waiting ----
    void Frames(int count = 1);
    void Wait(float seconds);
    void Until(const std::function<bool()>& condition, float seconds = kPatienceSeconds,
               std::string_view what = "the condition");
    void Until(std::string_view target, float seconds = kPatienceSeconds);  // it shows, and has stopped sliding in
    // Until the first shows where a finger can reach it (true), or the second shows (false).
    bool UntilEither(std::string_view reachable, std::string_view other, float seconds = kPatienceSeconds);
    void Gone(std::string_view target, float seconds = kPatienceSeconds);

    // ---- Input ----
    void Tap(std::string_view target);
    void TapAt(engine::Vec2 screenPoint);
    void Drag(std::string_view from, std::string_view to);
    void DragBetween(engine::Vec2 from, engine::Vec2 to);
    void Hold(std::string_view target, float seconds);
    // A finger that stays down there over the steps that follow, until Lift.
    void PressAndKeep(std::string_view target);
    // The finger kept down slides there, as a drag, and stays down.
    void SlideKept(std::string_view target);
    void Lift();
    void Scroll(std::string_view target, float notches);  // the wheel; up is positive
    void Type(std::string text);
    void Press(engine::Key key);

    // ---- Looking ----
    bool Shows(std::string_view target);
    std::string TextOf(std::string_view target);  // the texts in it, one a line
    void Expect(std::string_view target, std::string_view text);
    void Shot(const std::filesystem::path& file);
    std::string Tree();

private:
    void EnsureStarted();
    void TimedFrame();
    void ThrowOnFailures();
    engine::Vec2 PlaceOf(std::string_view target, bool mustBeReachable);

    TemporaryFolder _folder;
    FailureWatch _failures;
    std::vector<base::Action> _beforeFirstStart;
    std::vector<base::Action> _beforeEachStart;
    std::string _firstScene;
    std::optional<engine::Vec2> _keptFinger;
    std::optional<base::ZoneRules> _zone;
    double _spareMilliseconds = 0;
    std::unique_ptr<game::Game> _game;
};

// Where a script's screenshots go unless told: under the build folder, beside the player, in a folder named after the
// script (as ctest's plays keep theirs), whichever folder the player was started in.
std::filesystem::path ShotFolderFor(std::string_view script);

// The device's language, which a new player's game takes, and the player's own choice.
void StartInLanguage(Driver& driver, game::Language language);

}  // namespace play
