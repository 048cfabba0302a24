// The last good copy of each save, kept beside it ("NAME.db.last-good"): what brings a garden back when its save is
// damaged or lost. It is made from a save that has just passed its check, at a clean sign-in and after each won
// level, so it is never more than a won level behind. A copy is made on a thread of its own, so that neither the
// sign-in nor the victory waits for it; whatever reads, moves or removes a save's files first lets its copy end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "store/sql/sql_connection.h"

namespace game {

namespace SaveCopies {

// The endings of what is kept beside a save ("NAME.db" + ending): its last good copy, the mark of a garden that has yet
// to be weighed against the back end's copy, and the notice of a garden that came back, until the player has read it.
// Each is written under a draft name of its own, ending in ".new".
inline constexpr std::string_view kCopyEnding = ".last-good";
inline constexpr std::string_view kNewGardenEnding = ".new-garden";
inline constexpr std::string_view kNoticeEnding = ".came-back";

// What the last opening of a save had to do, for the player to be told once.
struct Recovery {
    std::optional<std::int64_t> copyTakenAt;  // Unix ms of the copy that came back; none when a new garden began
    std::filesystem::path setAsideAs;         // the damaged save's new name; empty when it was missing
    // The copy's file was dated later than the clock when it came back, by a clock that was ahead when it was taken:
    // its date says nothing, and `copyTakenAt` is when it came back.
    bool copyUndated = false;
    // What stood at the copy's name and held no garden of this game (another database, an empty one), moved to a name
    // of its own as the new garden began; empty when nothing was.
    std::filesystem::path copySetAsideAs;
};

// The last good copy, which a save that cannot be opened needs now, cannot be read: it may be all that is left of the
// garden, so it is left as it is, and so is the save, until the game may read it.
class CopyUnreadable : public StoreError {
public:
    CopyUnreadable(std::filesystem::path copy, std::error_code why);

    std::filesystem::path copy;
    std::error_code why;  // the system's
};

std::filesystem::path CopyPath(const std::string& dbName);

// Opens the save of this name, migrated. One that is damaged (empty, unreadable, failing its check, another kind of
// database, or something else in its place) is set aside with its journal, and its last good copy takes its place, or a
// new save when there is none; so does a missing one that was made (as the device's records say, or its copy shows).
// A copy that holds no garden of this game goes aside under a name of its own as the new garden begins. Throws
// StoreError when the disk refuses; and, before anything is moved, MadeByNewerVersion for a save, or the copy that it
// needs, that a newer version laid out, and CopyUnreadable for a copy that it needs and cannot read.
std::unique_ptr<SqlConnection> OpenOrRecover(const std::string& dbName, bool wasMade);

// Copies the save beside it, on the copies' thread, when it passes its check: with the database's own backup, from a
// connection of its own, which checks and copies one state of the save while the game goes on writing. The copy is
// written under a draft name and is on the disk before it takes the copy's. A copy that cannot be made leaves the
// earlier one, and the log is told on the main thread, as the next frame begins. A copy that cannot be read is never
// written over, and what holds no copy of this version's first goes aside under a name of its own.
void Keep(const std::string& dbName);
// Waits until every copy asked for has been made or has failed: a save is opened, moved and the game ends only then.
// Answers whether the last copy that ended since the log was last told was made.
bool FinishCopies();
// A save about to be removed: its copy waiting is dropped, and the one being made stops at once, its draft removed.
void CancelCopy(const std::string& dbName);

// Where a copy being made stands: its save checked, a step of its pages copied, its draft whole and about to take
// the copy's name. A test holds a copy there (the hook runs on the copies' thread); none at first.
enum class CopyStage { Checked, Stepped, Drafted };
void OnCopyStage(std::function<void(CopyStage)> hook);

// For the tests, which run where every file can be read: the system's error that reading a copy meets (0 for none).
using ReadFault = int (*)(const std::filesystem::path& copy);
void SetReadFault(ReadFault fault);

// What the last opening recovered, once.
std::optional<Recovery> TakeRecovery();
// The recovery that waits to be told, for the sign-in to add what the back end gave; null when none does.
Recovery* PendingRecovery();
// The same, made when none waits: a garden begun in an earlier launch that gives way to the back end's copy now.
Recovery& RecoveryToTell();

// The notice of what came back is due until the player has read it, kept beside the save ("NAME.db.came-back") and
// on the disk before the garden is put in place, so that a launch quit or killed at the notice, or before it, tells
// it again. `Tell` keeps it due as the recovery now stands; `TakeNoticeDue` gives the one due for the save, taking
// this opening's recovery with it; `NoticeRead` ends it once the player has tapped it.
std::filesystem::path NoticePath(const std::string& dbName);
void Tell(const std::string& dbName, const Recovery& recovery);
std::optional<Recovery> TakeNoticeDue(const std::string& dbName);
void NoticeRead(const std::string& dbName);

// A garden that began anew, as no copy was left on the device, or came back from its last good copy, which may be a won
// level behind, has yet to be weighed against the back end's copy: until a sign-in has seen what the back end holds,
// the garden is not sent to it, for it would go over one that may be newer. Kept as "NAME.db.new-garden" beside the
// save, holding the time of the copy that came back (nothing for a new garden), on the disk before the garden is put in
// place, so that no kill leaves one without it. A mark already there stays: the garden is unweighed since that loss.
std::filesystem::path NewGardenMarkPath(const std::string& dbName);
bool AwaitsBackEndCopy(const std::string& dbName);
// Unix ms of the copy that the unweighed garden came back from; none for a garden begun anew, or one whose copy's date
// says nothing.
std::optional<std::int64_t> AwaitedCopyTakenAt(const std::string& dbName);
// The unweighed garden came back from a copy dated later than the clock when it came back.
bool AwaitedCopyIsUndated(const std::string& dbName);
// The back end's copy has been seen (and taken, when it had progress): the garden goes to the back end again.
void BackEndCopySeen(const std::string& dbName);

}  // namespace SaveCopies
}  // namespace game
