#include "store/user/daily_given_store.h"

#include <cstdlib>
#include <set>

#include "base/calendar.h"
#include "base/wait_clock.h"
#include "store/logic/tolerate.h"
#include "store/sql/row_mapping.h"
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

// A day's end already kept stays: the first free play of the day fixed it.
void AtLeastInTx(std::string_view givenCode, const std::string& day, int count,
                 std::optional<std::int64_t> endsAt = std::nullopt) {
    SqlConnection& connection = SnapshotStore::RequireOpen();
    const std::string code(givenCode);
    const int changed = connection.Execute(
        "INSERT INTO user_daily_given_local (given_code, day, count, ends_at) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (given_code, day) DO UPDATE SET count = max(count, excluded.count), "
        "ends_at = coalesce(ends_at, excluded.ends_at) "
        "WHERE excluded.count > count OR (ends_at IS NULL AND excluded.ends_at IS NOT NULL);",
        {code, day, count, endsAt});
    if (changed > 0) KeepLatestDays(connection, code, day);
}

std::int64_t ZoneOffsetMsAt(std::int64_t ms) {
    const auto offset = base::LocalTimeZoneAt(base::FromUnixMs(ms)).offset;
    return std::chrono::duration_cast<std::chrono::milliseconds>(offset).count();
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

// A count runs from its day's first free play to the local midnight after it: never more than a day from now, or a
// day and an hour where summer time ends on it. One that ends further ahead was begun by a clock ahead of this one, and
// so is one of a date still to come that ends more than a day ahead: that date has not begun yet, not even in today's
// last hour, where its end is less than a day and an hour away.
constexpr std::int64_t kLongestDayMs = kDayMs + kHourMs;

bool Runs(const UserDailyGivenLocal& given, const PlayersDay& day) {
    if (!given.EndsAt || day.nowMs >= *given.EndsAt) return false;
    return *given.EndsAt - day.nowMs <= (given.Day > day.date ? kDayMs : kLongestDayMs);
}

// What the record decides of a mini-game's free plays now: the count that runs (its day's row, whose end is after now
// and within a day), else today's date's; and the row that a free play now is charged to.
struct Decision {
    int used = 0;
    std::optional<UserDailyGivenLocal> running;
    std::optional<UserDailyGivenLocal> today;
    UserDailyGivenLocal charged;  // a free play now, with its count as it is
    PlayersDay day;

    // The row in the save says this: the plays used, counting to where the running count ends where they are its, or
    // else to where today's would (the coming midnight), or no count at all. So the row, taken into the record as the
    // save opens, charges its plays to the date that gave them alone.
    std::optional<std::int64_t> RowEnd() const {
        if (running && running->Count >= used) return running->EndsAt;
        return used > 0 ? std::optional(day.endMs) : std::nullopt;
    }
};

Decision Decide(const std::string& code) {
    Decision decision{.day = PlayersDayNow()};
    for (UserDailyGivenLocal& given : SelectRows<UserDailyGivenLocal>(
             SnapshotStore::RequireOpen(), "SELECT * FROM user_daily_given_local WHERE given_code = ?;", {code})) {
        const bool runs = Runs(given, decision.day);
        // Two at once only where one was begun with the clock ahead: the one that ends first runs, the other after it.
        if (runs && (!decision.running || *given.EndsAt < *decision.running->EndsAt)) decision.running = given;
        if (given.Day == decision.day.date) decision.today = std::move(given);
    }
    if (decision.running && decision.today && decision.running->Day == decision.today->Day) decision.today.reset();
    // Where a count runs and today's date gave plays too (one of them begun by a clock that was ahead), the larger is
    // used, and a play is charged to the row it was taken from: neither date gives a play twice, and each keeps the
    // plays it did not give for when it decides alone.
    const int running = decision.running ? decision.running->Count : 0;
    const int today = decision.today ? decision.today->Count : 0;
    decision.used = std::max(running, today);
    if (decision.running && running < today)
        decision.charged = *decision.today;
    else if (decision.running)
        decision.charged = *decision.running;
    else if (decision.today)
        decision.charged = *decision.today;
    else
        decision.charged = {.GivenCode = code, .Day = decision.day.date};
    // Today's count, where none runs, runs from this play to the coming midnight.
    if (!decision.running) decision.charged.EndsAt = decision.day.endMs;
    return decision;
}

void KeepDayInTx(const UserDailyGivenLocal& given) {
    SqlConnection& connection = SnapshotStore::RequireOpen();
    connection.Execute(
        "INSERT INTO user_daily_given_local (given_code, day, count, ends_at) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (given_code, day) DO UPDATE SET count = excluded.count, ends_at = excluded.ends_at;",
        {given.GivenCode, given.Day, given.Count, given.EndsAt});
    KeepLatestDays(connection, given.GivenCode, given.Day);
}

// The only writer of a mini-game's row, from the decision. A row that already says so, as the row is read (a count
// runs until its reset time), is left as it is.
void WriteRowFromDecisionInTx(const std::string& code, const Decision& decision) {
    const auto row = SnapshotStore::FindMiniGame(code);
    const auto end = decision.RowEnd();
    const bool rowRuns = row && row->DailyResetAt && decision.day.nowMs < *row->DailyResetAt;
    const int rowSays = rowRuns ? row->FreePlaysConsumedToday : 0;
    if (rowSays == decision.used && (decision.used == 0 || row->DailyResetAt == end)) return;
    SnapshotStore::MutateMiniGame(FreePlaysRowWriter::Key(), code, [&](UserMiniGameLocal& kept) {
        kept.FreePlaysConsumedToday = decision.used;
        kept.DailyResetAt = end;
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
    const std::int64_t offset = ZoneOffsetMsAt(now);
    const base::DateTime local = base::FromUnixMs(now + offset);
    const std::int64_t tomorrow = base::ToUnixMs(base::DateOf(local) + std::chrono::days(1));
    // The midnight by the zone's offset at that midnight, which summer time beginning or ending that night moves.
    const std::int64_t midnight = tomorrow - ZoneOffsetMsAt(tomorrow - offset);
    return {.date = base::DateText(local), .endMs = midnight, .nowMs = now};
}

int FreePlaysUsed(std::string_view gameCode) {
    if (!SnapshotStore::IsOpen()) return 0;
    const std::string code(gameCode);
    int used = 0;
    Tolerate("[DailyGivenStore] the free plays could not be read from the record: ", [&] {
        SnapshotStore::RunInTransaction([&] {
            const Decision decision = Decide(code);
            used = decision.used;
            WriteRowFromDecisionInTx(code, decision);
        });
    });
    return used;
}

void GiveFreePlayInTx(std::string_view gameCode) {
    const std::string code(gameCode);
    UserDailyGivenLocal charged = Decide(code).charged;
    ++charged.Count;
    KeepDayInTx(charged);
    WriteRowFromDecisionInTx(code, Decide(code));
}

void KeepWhatTheRowsGaveInTx() {
    const auto spin = SnapshotStore::ReadSingleton<UserLuckySpinLocal>();
    if (spin && spin->LastFreeSpinAt)
        AtLeastInTx(kDailySpin, base::DateText(base::FromUnixMs(*spin->LastFreeSpinAt)), 1);
    // A mini-game's count still running is of the day whose end it runs to, in whichever zone it was played in, and it
    // runs there to that end: one begun before summer time began, or before a flight east, is the day before's, and
    // gives the new day nothing once it ends. A day the record kept without its end (a build before it) takes it here.
    const std::int64_t now = PlayersDayNow().nowMs;
    const std::int64_t zoneOffset = ZoneOffsetMsAt(now);
    // A count the record already ends there is that day's (the row was written from it).
    const std::vector<UserDailyGivenLocal> record = SnapshotStore::ReadAll<UserDailyGivenLocal>();
    const auto dayOf = [&](const UserMiniGameLocal& game) {
        for (const UserDailyGivenLocal& given : record)
            if (given.GivenCode == game.GameCode && given.EndsAt == game.DailyResetAt) return given.Day;
        return DayEndingAt(*game.DailyResetAt, zoneOffset);
    };
    std::set<std::string> codes;
    for (const UserMiniGameLocal& game : SnapshotStore::ReadAll<UserMiniGameLocal>()) {
        codes.insert(game.GameCode);
        if (game.DailyResetAt && now < *game.DailyResetAt && game.FreePlaysConsumedToday > 0)
            AtLeastInTx(game.GameCode, dayOf(game), game.FreePlaysConsumedToday, game.DailyResetAt);
    }
    for (const UserDailyGivenLocal& given : record)
        if (given.GivenCode != kDailySpin) codes.insert(given.GivenCode);
    for (const std::string& code : codes) WriteRowFromDecisionInTx(code, Decide(code));
}

void KeepWhatTheRowsGave() {
    if (!SnapshotStore::IsOpen()) return;
    Tolerate("[DailyGivenStore] what the save gave could not be kept in the record of days given: ",
             [] { SnapshotStore::RunInTransaction(KeepWhatTheRowsGaveInTx); });
}

}  // namespace DailyGivenStore
}  // namespace game
