// The last good copy of each save, kept beside it ("NAME.db.last-good"): what brings a garden back when its save is
// damaged or lost. It is made from a save that has just passed its check, at a clean sign-in and after each won
// level, so it is never more than a won level behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace game {

class SqlConnection;

namespace SaveCopies {

// What the last opening of a save had to do, for the player to be told once.
struct Recovery {
    std::optional<std::int64_t> copyTakenAt;  // Unix ms of the copy that came back; none when a new garden began
    std::filesystem::path setAsideAs;         // the damaged save's new name; empty when it was missing
    bool fromBackEnd = false;                 // the back end's copy, newer, replaced the device's
};

std::filesystem::path CopyPath(const std::string& dbName);

// Opens the save of this name, migrated. One that is damaged (empty, unreadable, failing its check, or something else
// in its place) is set aside with its journal, and its last good copy takes its place, or a new save when there is
// none; so does a missing one that was made (as the device's records say, or its copy shows). Throws StoreError only
// when the disk refuses.
std::unique_ptr<SqlConnection> OpenOrRecover(const std::string& dbName, bool wasMade);

// Copies the open save beside it when it passes its check, with the database's own backup, under a draft name that
// is on the disk before it takes the copy's. A copy that cannot be made leaves the earlier one; answers whether it was.
bool Keep(SqlConnection& save, const std::string& dbName);

// What the last opening recovered, once.
std::optional<Recovery> TakeRecovery();
// The recovery that waits to be told, for the sign-in to add what the back end gave; null when none does.
Recovery* PendingRecovery();
// The same, made when none waits: a garden begun in an earlier launch that gives way to the back end's copy now.
Recovery& RecoveryToTell();

// A garden that began anew, as no copy was left on the device, has yet to be weighed against the back end's copy: until
// a sign-in has seen what the back end holds, the garden is not sent to it, for it would go over one that may have
// progress. Kept as "NAME.db.new-garden" beside the save, on the disk before the new garden is made, so that no kill
// leaves a new garden without it.
std::filesystem::path NewGardenMarkPath(const std::string& dbName);
bool AwaitsBackEndCopy(const std::string& dbName);
// The back end's copy has been seen (and taken, when it had progress): the garden goes to the back end again.
void BackEndCopySeen(const std::string& dbName);

}  // namespace SaveCopies
}  // namespace game
