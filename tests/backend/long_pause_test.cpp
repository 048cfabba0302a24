// A pause as long as an hour (half an hour online) starts the game again from its logo, and a shorter one never does.
// The pause is as long as the time that really passed while the game was away: the calendar clock set on or back, a
// new time zone or the start of summer time while it was minimised lengthen or shorten it not at all.
#include <gtest/gtest.h>

#include <functional>

#include "backend/session/relogin_manager.h"
#include "base/calendar.h"
#include "core/player/offline_mode_gate.h"
#include "engine/scene/frame.h"
#include "support/clock_moves.h"
#include "support/game_test.h"
#include "ui/messages.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// The device the authority, as shipped, and the back end.
struct Mode {
    const char* name;
    bool deviceIsAuthority;
    double reloadSeconds;
};
constexpr Mode kModes[] = {{"offline-authoritative", true, 3600}, {"online", false, 1800}};

// Something the device does while the game is minimised, and how it is put right again while the game runs.
struct AwayMove {
    std::string name;
    std::function<void(play::Driver&)> change;
    std::function<void(play::Driver&)> putRight;
};

std::vector<AwayMove> AwayMoves() {
    std::vector<AwayMove> moves;
    for (const support::ClockMove& move : support::kClockMoves) {
        if (move.betweenLaunches) continue;  // a quit ends the pause
        const double by = static_cast<double>(move.byMs) / 1000;
        moves.push_back(
            {move.Name(), [by](play::Driver& d) { d.SetClock(by); }, [by](play::Driver& d) { d.SetClock(-by); }});
    }
    const auto zone = [](base::TimeZone to) { return [to](play::Driver&) { base::SetLocalTimeZone(to); }; };
    const auto utc = zone({.id = "UTC"});
    moves.push_back({"summer time begins", zone({"Europe/London", 1h}), utc});
    moves.push_back({"a flight east", zone({"Pacific/Kiritimati", 14h}), utc});
    moves.push_back({"a flight west", zone({"America/Los_Angeles", -8h}), utc});
    return moves;
}

class LongPauseTest : public support::GameTest {
protected:
    void Launch(const Mode& mode) {
        options.settings.offlineMode = mode.deviceIsAuthority;
        StartOnStage();
        BrekOfflineModeGate::SetIsEnabled(mode.deviceIsAuthority);
        reloads = 0;
        Signals::ReloadGame.Stream().Subscribe(this, [this] { ++reloads; });
        Wait(1);
    }
    void Close() {
        Signals::ReloadGame.Stream().Unsubscribe(this);
        Quit();
    }
    // Minimised while `move` happens and `seconds` really pass; back, a second for the game to answer, and put right.
    void Away(double seconds, const AwayMove& move) {
        Minimise();
        move.change(*this);
        AdvanceClock(seconds);
        Restore();
        Wait(1);
        move.putRight(*this);
    }
    int reloads = 0;
};

// Each move lengthens the pause one way and shortens it the other: made while a minute short of the limit passes, it
// must not start the game again, and made while the full limit passes, it must, once.
TEST_F(LongPauseTest, CountsTheTimeThatReallyPassedWhateverTheClockOrTheZoneDid) {
    for (const Mode& mode : kModes) {
        for (const AwayMove& move : AwayMoves()) {
            SCOPED_TRACE(std::string(mode.name) + ", " + move.name);
            Launch(mode);
            Away(mode.reloadSeconds - 60, move);
            EXPECT_EQ(reloads, 0) << "a pause a minute short of the limit started the game again";
            Away(mode.reloadSeconds, move);
            EXPECT_EQ(reloads, 1) << "a pause as long as the limit did not start the game again, or did twice";
            Close();
        }
    }
}

// The focus that comes back long after a short pause was over is no return from a long pause: the game does not say
// that it is starting again (the main menu would leave its own return undone), and does not.
TEST_F(LongPauseTest, AFocusBackLongAfterAShortPauseIsNoReturnFromALongOne) {
    const AwayMove still{"nothing", [](play::Driver&) {}, [](play::Driver&) {}};
    for (const Mode& mode : kModes) {
        SCOPED_TRACE(mode.name);
        Launch(mode);
        Away(60, still);
        AdvanceClock(mode.reloadSeconds + 60);  // the game left open, or played on
        Wait(1);
        engine::SetApplicationFocused(false);
        engine::SetApplicationFocused(true);
        EXPECT_FALSE(BrekReloginManager::Instance()->WillReloadOnResume());
        Wait(1);
        EXPECT_EQ(reloads, 0);
        Away(mode.reloadSeconds, still);
        EXPECT_EQ(reloads, 1) << "the next long pause no longer starts the game again";
        Close();
    }
}

}  // namespace
}  // namespace game
