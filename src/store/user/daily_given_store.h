// The record of what the game gives once a calendar day (a mini-game's free plays, the wheel's free spin), day by day:
// once given on a day, not again on that day, whatever day the device's clock showed in between. The latest days are
// kept, so a visit to an earlier day never pushes out the record of today.
//
// A mini-game's free plays are decided by this record alone: the card, the play's gate and the game's row in the save
// (`user_mini_game_local`, what the back end is sent) all go by it. A day's count runs from its first free play to the
// local midnight after it, as the zone then had it, and the record keeps that end with the day: the count that runs now
// is the one whose end is after now and within a day, and where none runs, today's date's (a date's plays come once,
// as when a flight west comes back into a date already played). A free play is charged to that one row alone. The
// game's row is written from the decision here and nowhere else, in the transaction of the play, so it never says
// otherwise.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game::DailyGivenStore {

inline constexpr int kDaysKept = 8;
inline constexpr std::string_view kDailySpin = "LUCKY_SPIN_FREE";  // the wheel's daily free spin, by its UTC day

// How many were given on `day` ("yyyy-MM-dd"); 0 while no save is open.
int CountOn(std::string_view givenCode, std::string_view day);
// One more given on `day`, inside the caller's transaction, so that it stands or falls with what was given.
void AddOneInTx(std::string_view givenCode, std::string_view day);

// The player's own day, by which a mini-game's free plays are given: the date of the wait clock in the device's time
// zone, and where it ends (its next local midnight, by the zone's offset at that midnight). One clock, read here alone,
// so that a run counts for one day only and a calendar set while the game runs moves no play to another day; each
// launch starts the wait clock from the calendar again, so a clock or a zone changed while the game was closed shows
// its own day.
struct PlayersDay {
    std::string date;        // "yyyy-MM-dd"
    std::int64_t endMs = 0;  // Unix ms
    std::int64_t nowMs = 0;  // the wait clock's time it was taken at
};
PlayersDay PlayersDayNow();

// The game's free plays used now: the running count's, else today's date's. Where the game's row says otherwise (a
// count ended, or the zone changed since it was written) the row is written again from the decision.
int FreePlaysUsed(std::string_view gameCode);
// One free play more, charged to the running count, else to today's date's (whose count then runs to the coming
// midnight), and the game's row written from the decision, inside the play's transaction.
void GiveFreePlayInTx(std::string_view gameCode);

// What the save's own rows say was given, taken into the record where it holds less: the day of the last daily free
// spin, and each mini-game's free plays counted on the day that their count runs to the end of, with that end. A save
// from before the record, or one whose rows the back end's snapshot replaced (it carries no record), so gives nothing
// twice. The mini-games' rows are then written from the record. As the save opens, and inside the transaction that
// takes the back end's snapshot.
void KeepWhatTheRowsGave();
void KeepWhatTheRowsGaveInTx();

}  // namespace game::DailyGivenStore
