// What became of a write that the player may be told of. Every write of the save, the preferences and the store's
// orders says what it is to the player as it is made, and only where its outcome is known (its commit, or its refusal)
// is that outcome raised here: the notice that tells the player hears these two and nothing else.
#pragma once

#include <system_error>

#include "base/event.h"

namespace base {

// Why the disk would not keep what the game wrote.
enum class DiskTrouble { Full, ReadOnly, Failing };

// The system's reason for a refused write, as the player is told of it.
DiskTrouble TroubleOf(std::error_code why);

// What a write is to the player, which decides what they are told when the disk refuses it.
enum class WriteKind {
    // What the player did: refused, nothing of it happens, and they are told that it is not saved.
    PlayersAction,
    // A write that follows an action already kept, or one that the player never asked for (events for the back end, a
    // lesson's mark, the scores' retries, the preferences, which keep every change for the next save). Its refusal
    // loses nothing done, and the full disk is told once, until a write goes through again.
    Aside,
    // The crediting of an order that the store has been paid for and keeps until it is credited. Refused, the purchase
    // is still the player's: they are told that it comes in once the game can save, and never to buy it again.
    PaidOrder,
};

// Which of two kinds tells more of what the player would lose: a paid order's crediting (told that the purchase is
// kept, lest the player buy it again), then the player's action, then a write aside. A transaction that holds writes of
// several kinds is told as the weightiest, and so is a frame in which several were refused.
int WeightOf(WriteKind kind);

struct WriteRefusal {
    DiskTrouble trouble;
    WriteKind kind;

    bool operator==(const WriteRefusal&) const = default;
};

// Raised once for each write that the disk refused, where its outcome is known, whatever its caller does with the
// error afterwards.
Event<WriteRefusal>& OnWriteRefused();
// Raised as a write goes through to the disk.
Event<>& OnWriteKept();

}  // namespace base
