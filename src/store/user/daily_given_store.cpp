#include "store/user/daily_given_store.h"

#include <cstdlib>
#include <set>

#include "base/calendar.h"
#include "base/wait_clock.h"
#include "store/logic/tolerate.h"
#include "store/user/snapshot_store.h"

namespace game {

struct FreePlaysRowWriter {
    static FreePlaysRowKey Key() { return {}; }
};

namespace DailyGivenStore {
namespace {

constexpr std::int64_t kDayMs = 86'400'000;
constexpr std::int64_t kHourMs = 3'600'000;
// The zones of the earth lie from 12 hours west of UTC to 14 hours east of it.
constexpr std::int64_t kWestMostMs = -12 * kHourMs;
constexpr std::int64_t kEastMostMs = 14 * kHourMs;

// The day given on is kept whatever its date, so that a day earlier than the latest ones is not forgotten as it is
// given on (the clock set back a year would have free plays without end).
void KeepLatestDays(SqlConnection& connection, const std::string& code, const std::string& givenOn) {
    connection.Execute(
        "DELETE FROM user_daily_given_local WHERE given_code = ? AND day <> ? AND day NOT IN "
        "(SELECT day FROM user_daily_given_local WHERE given_code = ? ORDER BY day DESC LIMIT ?);",
        {code, givenOn, code, kDaysKept});
}

void AtLeastInTx(std::string_view givenCode, const std::string& day, int count) {
    SqlConnection& connection = SnapshotStore::RequireOpen();
    const std::string code(givenCode);
    const int changed = connection.Execute(
        "INSERT INTO user_daily_given_local (given_code, day, count) VALUES (?, ?, ?) "
        "ON CONFLICT (given_code, day) DO UPDATE SET count = excluded.count WHERE excluded.count > count;",
        {code, day, count});
    if (changed > 0) KeepLatestDays(connection, code, day);
}

std::int64_t ZoneOffsetMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(base::LocalTimeZone().offset).count();
}

// The day whose end is `endMs`: the date whose midnight it is in a zone of the earth, the zone nearer the device's own
// where there are two. A count of free plays ends at its day's midnight in the zone it was played in, so this is the
// day it was played on, wherever the save is opened afterwards.
std::string DayEndingAt(std::int64_t endMs, std::int64_t zoneOffsetMs) {
    std::int64_t east = (kDayMs - endMs % kDayMs) % kDayMs;  // the zone, 0 to 24 hours east, where it is midnight
    const std::int64_t west = east - kDayMs;
    const bool westNearer = west >= kWestMostMs && std::abs(west - zoneOffsetMs) < std::abs(east - zoneOffsetMs);
    if (east > kEastMostMs || westNearer) east = west;
    return base::DateText(base::FromUnixMs(endMs + east - kDayMs));
}

// The only writer of a mini-game's row: the free plays given on the player's day, counting to its end, or no count
// where none were given. A row that already says so is left as it is.
void WriteRowFromRecordInTx(const std::string& code, const PlayersDay& day) {
    const int given = CountOn(code, day.date);
    const auto row = SnapshotStore::FindMiniGame(code);
    const bool running = row && row->DailyResetAt && day.nowMs < *row->DailyResetAt;
    const int counted = running ? row->FreePlaysConsumedToday : 0;
    if (counted == given && (given == 0 || row->DailyResetAt == day.endMs)) return;
    SnapshotStore::MutateMiniGame(FreePlaysRowWriter::Key(), code, [&](UserMiniGameLocal& kept) {
        kept.FreePlaysConsumedToday = given;
        kept.DailyResetAt = given > 0 ? std::optional(day.endMs) : std::nullopt;
    });
}

}  // namespace

int CountOn(std::string_view givenCode, std::string_view day) {
    if (!SnapshotStore::IsOpen()) return 0;
    const auto row = SelectRow<UserDailyGivenLocal>(
        SnapshotStore::RequireOpen(), "SELECT * FROM user_daily_given_local WHERE given_code = ? AND day = ?;",
        {std::string(givenCode), std::string(day)});
    return row ? row->Count : 0;
}

void AddOneInTx(std::string_view givenCode, std::string_view day) {
    SqlConnection& connection = SnapshotStore::RequireOpen();
    const std::string code(givenCode);
    connection.Execute(
        "INSERT INTO user_daily_given_local (given_code, day, count) VALUES (?, ?, 1) "
        "ON CONFLICT (given_code, day) DO UPDATE SET count = count + 1;",
        {code, std::string(day)});
    KeepLatestDays(connection, code, std::string(day));
}

PlayersDay PlayersDayNow() {
    const std::int64_t now = base::WaitNowMs();
    const std::int64_t offset = ZoneOffsetMs();
    const base::DateTime local = base::FromUnixMs(now + offset);
    const base::DateTime tomorrow = base::DateOf(local) + std::chrono::days(1);
    return {.date = base::DateText(local), .endMs = base::ToUnixMs(tomorrow) - offset, .nowMs = now};
}

int FreePlaysGivenToday(std::string_view gameCode) {
    if (!SnapshotStore::IsOpen()) return 0;
    const std::string code(gameCode);
    const PlayersDay day = PlayersDayNow();
    Tolerate("[DailyGivenStore] the free plays' row could not be written from the record: ",
             [&] { SnapshotStore::RunInTransaction([&] { WriteRowFromRecordInTx(code, day); }); });
    return CountOn(code, day.date);
}

void GiveFreePlayInTx(std::string_view gameCode) {
    const std::string code(gameCode);
    const PlayersDay day = PlayersDayNow();
    AddOneInTx(code, day.date);
    WriteRowFromRecordInTx(code, day);
}

void KeepWhatTheRowsGaveInTx() {
    const auto spin = SnapshotStore::ReadSingleton<UserLuckySpinLocal>();
    if (spin && spin->LastFreeSpinAt)
        AtLeastInTx(kDailySpin, base::DateText(base::FromUnixMs(*spin->LastFreeSpinAt)), 1);
    // A mini-game's count still running is of the day whose end it runs to, in whichever zone it was played in: one
    // begun before summer time began, or before a flight east, is the day before's, and gives the new day nothing.
    const PlayersDay day = PlayersDayNow();
    const std::int64_t zoneOffset = ZoneOffsetMs();
    std::set<std::string> codes;
    for (const UserMiniGameLocal& game : SnapshotStore::ReadAll<UserMiniGameLocal>()) {
        codes.insert(game.GameCode);
        if (game.DailyResetAt && day.nowMs < *game.DailyResetAt && game.FreePlaysConsumedToday > 0)
            AtLeastInTx(game.GameCode, DayEndingAt(*game.DailyResetAt, zoneOffset), game.FreePlaysConsumedToday);
    }
    for (const UserDailyGivenLocal& given : SnapshotStore::ReadAll<UserDailyGivenLocal>())
        if (given.GivenCode != kDailySpin) codes.insert(given.GivenCode);
    for (const std::string& code : codes) WriteRowFromRecordInTx(code, day);
}

void KeepWhatTheRowsGave() {
    if (!SnapshotStore::IsOpen()) return;
    Tolerate("[DailyGivenStore] what the save gave could not be kept in the record of days given: ",
             [] { SnapshotStore::RunInTransaction(KeepWhatTheRowsGaveInTx); });
}

}  // namespace DailyGivenStore
}  // namespace game
