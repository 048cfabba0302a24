// The record of the wheel's daily free spin, by its UTC day: once given on a day, not again on that day, whatever day
// the device's clock showed in between. The latest days are kept, so a visit to an earlier day never pushes out the
// record of today. (A mini-game's free plays go by their windows: store/user/free_play_windows.h.)
#pragma once

#include <string_view>

namespace game::DailyGivenStore {

inline constexpr int kDaysKept = 8;
inline constexpr std::string_view kDailySpin = "LUCKY_SPIN_FREE";  // the wheel's daily free spin, by its UTC day

// How many were given on `day` ("yyyy-MM-dd"); 0 while no save is open.
int CountOn(std::string_view givenCode, std::string_view day);
// One more given on `day`, inside the caller's transaction, so that it stands or falls with what was given.
void AddOneInTx(std::string_view givenCode, std::string_view day);

// The day of the last daily free spin that the save's own row tells of, taken into the record where it holds less: a
// save from before the record, or one whose row the back end's snapshot replaced (it carries no record), so gives
// nothing twice. As the save opens, and inside the transaction that takes the back end's snapshot.
void KeepWhatTheRowsGave();
void KeepWhatTheRowsGaveInTx();

}  // namespace game::DailyGivenStore
