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

}  // namespace SaveCopies
}  // namespace game
