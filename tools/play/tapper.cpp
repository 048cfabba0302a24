// "tapper SECONDS [SEED]": plays like a toddler for that many seconds of game time: taps whatever a finger can reach,
// taps and drags anywhere, holds, scrolls, types, presses back, minimises, moves the clock on and back and relaunches.
// Any failure the game reports fails the step, and so does a screen from which no way leads back to the main menu
// (tried every few minutes, and at the end), and so does a battle whose waves wait with no lesson on the screen to let
// them go. The last actions come with the failure, to find it again by. At its end it prints the scenes and the
// screens it reached.
#include <deque>
#include <random>
#include <set>

#include "base/strings.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "play/held_waves.h"
#include "play/script.h"
#include "play/target.h"

namespace play {
namespace {

using engine::Vec2;

constexpr float kSecondsBetweenWaysHome = 300;
constexpr int kMostStepsHome = 40;
constexpr std::size_t kActionsRemembered = 60;
constexpr float kLongestHeldWaves = 3;  // game seconds of a battle under way, with no wave and no lesson showing

// Words in the names of the controls that close, leave or accept, tried on the way home before anything else.
constexpr std::string_view kWaysOut[] = {"close", "back",   "home", "exit",  "leave", "ok",      "yes",     "continue",
                                         "skip",  "cancel", "no",   "later", "claim", "collect", "confirm", "guest"};

// "BtnClose_2" has the words "btn", "close" and "2".
std::vector<std::string> WordsOf(std::string_view name) {
    std::vector<std::string> words(1);
    for (std::size_t at = 0; at < name.size(); ++at) {
        const char letter = name[at];
        const bool startsWord = std::isupper(static_cast<unsigned char>(letter)) && at > 0 &&
                                std::islower(static_cast<unsigned char>(name[at - 1]));
        if (!std::isalnum(static_cast<unsigned char>(letter)) || startsWord) words.emplace_back();
        if (std::isalnum(static_cast<unsigned char>(letter))) {
            words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        }
    }
    std::erase(words, "");
    return words;
}

// Words in the names of the controls that lead on towards a battle, and in it.
constexpr std::string_view kWaysOn[] = {"play", "level", "next", "replay", "tower", "speed", "skip", "boss"};
constexpr double kWayOnWeight = 6;
// A control never tapped before comes up this much more often, so that an hour reaches the far screens (each game of
// the hub, each tab) rather than the near ones over and over.
constexpr double kNewControlWeight = 4;

// Screens whose reaching the tapper reports at its end, by a control that shows only on them, and how often they are
// looked for.
constexpr std::pair<std::string_view, std::string_view> kLandmarks[] = {
    {"shop", "PopupShop/Tabs"},           {"battle lesson", "TutorialOverlay/Skip"},
    {"menu lesson", "TutorialMenu/Skip"}, {"referral centre", "Referral/Back"},
    {"mini-games' hub", "MiniGame/Back"},
};
constexpr int kFramesBetweenLooks = 15;

class Tapper : public base::Tracked {
public:
    Tapper(Driver& driver, std::uint64_t seed) : _driver(driver), _chance(seed) {
        _driver.onBeforeFrame.Subscribe(this, [this] {
            ++_frames;
            WatchHeldWaves();
            if (_frames % kFramesBetweenLooks == 0) LookAround();
        });
    }

    // The scenes and the screens of kLandmarks that the play reached.
    std::string Reached() const { return base::Join(std::vector(_reached.begin(), _reached.end()), ", "); }

    void Play(float seconds) {
        const int frames = static_cast<int>(seconds / engine::kFrameSeconds);
        int nextWayHome = static_cast<int>(kSecondsBetweenWaysHome / engine::kFrameSeconds);
        _driver.Frames();
        while (_frames < frames) {
            if (_heldFrames > kLongestHeldWaves / engine::kFrameSeconds) {
                throw StepFailed("the battle's waves are held with no lesson on the screen to let them go");
            }
            Act();
            if (engine::IsQuitRequested()) Do("relaunch after quitting", [&] { _driver.Restart(); });
            if (_frames >= nextWayHome) {
                FindWayHome();
                nextWayHome = _frames + static_cast<int>(kSecondsBetweenWaysHome / engine::kFrameSeconds);
            }
        }
        FindWayHome();
    }

    std::string Recent() const { return base::Join(std::vector(_recent.begin(), _recent.end()), "\n    "); }

private:
    template <class F>
    void Do(std::string what, const F& action) {
        _recent.push_back(fmt::format("{:.1f} s: {}", _frames * engine::kFrameSeconds, what));
        if (_recent.size() > kActionsRemembered) _recent.pop_front();
        action();
    }

    int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(_chance); }
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_chance); }

    Vec2 AnyPlace() {
        const Vec2 window(_driver.options.width, _driver.options.height);
        return {Between(0, window.x), Between(0, window.y)};
    }
    Vec2 ToCanvas(Vec2 pixel) const { return engine::Screen::WindowToCanvas(pixel); }

    // A control a finger can reach, or a place anywhere when there is none. Those that lead on into a battle come up
    // more often, or a battle would hardly ever be reached, and so do those not yet tapped.
    std::pair<std::string, Vec2> AnyControl() {
        const std::vector<Spot> controls = ReachableControls();
        if (controls.empty()) {
            const Vec2 pixel = AnyPlace();
            return {fmt::format("{:.0f},{:.0f}", pixel.x, pixel.y), ToCanvas(pixel)};
        }
        std::vector<double> weights;
        for (const Spot& spot : controls) {
            const std::vector<std::string> words = WordsOf(spot.node->Name());
            const bool leadsOn =
                std::ranges::any_of(kWaysOn, [&](std::string_view on) { return std::ranges::count(words, on); });
            weights.push_back((leadsOn ? kWayOnWeight : 1) *
                              (_tapped.contains(spot.node->Path()) ? 1 : kNewControlWeight));
        }
        const Spot& spot = controls[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(_chance)];
        _tapped.insert(spot.node->Path());
        return {spot.node->Path(), spot.position};
    }

    void Act() {
        const int roll = Roll(1000);
        if (roll < 520) {
            const auto [name, place] = AnyControl();
            return Do("tap " + name, [&] { _driver.TapAt(place); });
        }
        if (roll < 620) {
            const Vec2 pixel = AnyPlace();
            return Do(fmt::format("tap {:.0f},{:.0f}", pixel.x, pixel.y), [&] { _driver.TapAt(ToCanvas(pixel)); });
        }
        if (roll < 720) {
            const auto [name, from] = AnyControl();
            const Vec2 pixel = AnyPlace();
            return Do(fmt::format("drag {} {:.0f},{:.0f}", name, pixel.x, pixel.y),
                      [&] { _driver.DragBetween(from, ToCanvas(pixel)); });
        }
        if (roll < 790) return Do("key Escape", [&] { _driver.Press(engine::Key::Escape); });
        if (roll < 880) {
            const float seconds = Between(0.2f, 6);
            return Do(fmt::format("wait {:.1f}", seconds), [&] { _driver.Wait(seconds); });
        }
        if (roll < 900) {
            const auto [name, place] = AnyControl();
            return Do("hold " + name, [&] {
                engine::InputFeed::FingerDown(place);
                _driver.Wait(Between(0.5f, 2));
                engine::InputFeed::FingerUp(place);
                _driver.Frames(2);
            });
        }
        if (roll < 915) {
            const Vec2 pixel = AnyPlace();
            const float notches = Between(-5, 5);
            return Do(fmt::format("scroll {:.0f},{:.0f} {:.1f}", pixel.x, pixel.y, notches), [&] {
                engine::InputFeed::FingerMove(ToCanvas(pixel));
                engine::InputFeed::Wheel({0, notches});
                _driver.Frames(2);
            });
        }
        if (roll < 935) {
            if (!engine::Input::TextInputField()) return;
            constexpr std::string_view kTexts[] = {
                "Ann", "ee", "  ", "\xe0\xb8\x81\xe0\xb8\xb2", "1234567890123456789", "%s{}'\";--", "E", "V"};
            const std::string text(kTexts[Roll(static_cast<int>(std::size(kTexts)))]);
            return Do("type " + text, [&] { _driver.Type(text); });
        }
        if (roll < 960) {
            const double away = Between(1, 4 * 3600);
            return Do(fmt::format("minimise for {:.0f} s", away), [&] {
                _driver.Minimise();
                _driver.AdvanceClock(away);
                _driver.Restore();
            });
        }
        if (roll < 990) {
            // Mostly on, now and then a little back, as a player who sets the device's clock does.
            const double jump = Roll(5) == 0 ? -Between(60, 3 * 3600) : Between(60, 26 * 3600);
            return Do(fmt::format("setclock {:+.0f}", jump), [&] { _driver.SetClock(jump); });
        }
        return Do("restart", [&] { _driver.Restart(); });
    }

    void LookAround() {
        for (const std::string& scene : engine::LoadedScenes()) _reached.insert("scene " + scene);
        for (const auto& [name, landmark] : kLandmarks) {
            if (!_reached.contains(std::string(name)) && !FindSpots(landmark).empty())
                _reached.insert(std::string(name));
        }
    }

    void WatchHeldWaves() {
        if (!AreWavesHeldWithNoLesson()) {
            _heldFrames = 0;
        } else if (engine::TimeScale() > 0) {
            ++_heldFrames;
        }
    }

    bool IsHome() {
        const std::vector<Spot> play = FindSpots("MainMenu/BtnPlay");
        return std::ranges::any_of(play, [](const Spot& spot) { return !spot.IsCovered() && spot.IsSettled(); });
    }

    // A control whose name says it closes or leaves, else any.
    std::pair<std::string, Vec2> WayOut() {
        std::vector<Spot> outs;
        for (const Spot& spot : ReachableControls()) {
            const std::vector<std::string> words = WordsOf(spot.node->Name());
            if (std::ranges::any_of(kWaysOut, [&](std::string_view out) { return std::ranges::count(words, out); })) {
                outs.push_back(spot);
            }
        }
        if (outs.empty()) return AnyControl();
        const Spot& spot = outs[Roll(static_cast<int>(outs.size()))];
        return {spot.node->Path(), spot.position};
    }

    void FindWayHome() {
        for (int step = 0; step < kMostStepsHome; ++step) {
            _driver.Wait(1.5f);
            if (IsHome()) return;
            if (engine::IsQuitRequested()) Do("relaunch after quitting", [&] { _driver.Restart(); });
            // Two taps between presses of the back key, so that a "Leave?" that a tap opens can be answered.
            if (step % 3 == 0) {
                Do("on the way home: key Escape", [&] { _driver.Press(engine::Key::Escape); });
            } else {
                const auto [name, place] = WayOut();
                Do("on the way home: tap " + name, [&] { _driver.TapAt(place); });
            }
        }
        throw StepFailed(fmt::format("no way leads back to the main menu from this screen:\n{}", DescribeScreen()));
    }

    Driver& _driver;
    std::mt19937_64 _chance;
    int _frames = 0;
    int _heldFrames = 0;
    std::deque<std::string> _recent;
    std::set<std::string> _reached;
    std::set<std::string> _tapped;  // the controls that AnyControl has given
};

void PlayAtRandom(Driver& driver, const Arguments& args) {
    Tapper tapper(driver, static_cast<std::uint64_t>(args.NumberOr(1, 1)));
    try {
        tapper.Play(args.Number(0));
        fmt::print("tapper: reached {}\n", tapper.Reached());
    } catch (const std::exception& error) {
        throw StepFailed(fmt::format("{}\n  after:\n    {}", error.what(), tapper.Recent()));
    }
}

const Step kTapper("tapper", 2, PlayAtRandom);

}  // namespace
}  // namespace play
