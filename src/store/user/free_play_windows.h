// A mini-game's free plays, by their windows alone. A free play made where no window counts opens one, which ends at
// the first instant of the local day after that play's (base::StartOfNextLocalDay); each free play while it counts is
// charged to it. A window counts until its end, however far ahead that end lies after the clock went back between
// launches, and where several windows' ends lie ahead (the clock set ahead and back), the one that ends first counts.
// No date decides: a window that has ended counts no more, whatever the date in the zone the device is in now. While
// the game runs the wait clock decides, which no setting of the calendar moves. Every window is kept, so no window that
// still counts is forgotten.
//
// The game's row in the save (`user_mini_game_local`, what the back end is sent) is written from the window that
// counts, and from here alone (only this record holds the key its writes ask for). It is read into the record only
// where the record lacks it: once, as a save of a build before the windows is brought forward (the migration does it),
// and as the back end's snapshot is taken.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game::FreePlayWindows {

// Where a window opened now would end: the first instant of the local day after that of `nowMs` (the wait clock's time
// it was taken at).
struct Opening {
    std::int64_t nowMs = 0;
    std::int64_t endMs = 0;
};
Opening OpeningNow();

// The free plays charged to the window that counts now; 0 where none counts or no save is open. Where the game's row
// says otherwise, it is written again from the window.
int Used(std::string_view gameCode);
// When some game's free plays next change by themselves, by the wait clock: the first end still ahead of a window,
// for it is the window that counts for its game, and the count changes as it ends. None where no window lies ahead or
// no save is open.
std::optional<std::int64_t> NextEndMs();
// One free play more, charged to the window that counts, else to a new one that ends at the coming midnight, and the
// game's row written from it, inside the play's transaction.
void GiveInTx(std::string_view gameCode);

// The windows that the back end's snapshot tells of in its mini-games' rows (another device's plays, or the back end's
// own), taken into the record where it holds less; and each game's row then written from the record, a row so written
// raising the save's revision, so that the back end is told of the runs it lacked. Inside the transaction that takes
// the snapshot, once it is marked as the back end's.
void TakeTheSnapshotsRowsInTx();

}  // namespace game::FreePlayWindows
