// A pause as long as an hour starts the game again from its logo, and a shorter one never does. The pause is as long
// as the time that really passed while the game was away: the calendar clock set on or back, a new time zone or the
// start of summer time while it was minimised lengthen or shorten it not at all.
#include <gtest/gtest.h>

#include <functional>

#include "base/calendar.h"
#include "support/clock_moves.h"
#include "support/game_test.h"
#include "ui/messages.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr double kReloadSeconds = 3600;  // offline-authoritative, as shipped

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

// Each move lengthens the pause one way and shortens it the other: made while a minute short of the hour passes, it
// must not start the game again, and made while the full hour passes, it must.
TEST_F(LongPauseTest, CountsTheTimeThatReallyPassedWhateverTheClockOrTheZoneDid) {
    for (const AwayMove& move : AwayMoves()) {
        SCOPED_TRACE(move.name);
        StartOnStage();
        reloads = 0;
        Signals::ReloadGame.Stream().Subscribe(this, [this] { ++reloads; });
        Wait(1);
        Away(kReloadSeconds - 60, move);
        EXPECT_EQ(reloads, 0) << "a pause a minute short of the hour started the game again";
        Away(kReloadSeconds, move);
        EXPECT_EQ(reloads, 1) << "an hour's pause did not start the game again";
        Signals::ReloadGame.Stream().Unsubscribe(this);
        Quit();
    }
}

}  // namespace
}  // namespace game
