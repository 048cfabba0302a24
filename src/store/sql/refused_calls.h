// The database reaches the disk through a thin layer of its own, which keeps the system's error of every call to a
// file that the disk refused (a write, a sync, a cut, an opening...), as the call gave it. The database itself keeps
// the system's error only on some of its ways to a failure, and asks it of the system long after the call, when it
// may be a later call's or none: judged so, a disk over the player's quota was told as a failing one.
#pragma once

#include <cstdint>

namespace game {

// The name of that layer, for a database to be opened with. Every file of the database goes through it to the layer
// that is the database's default as the file is opened.
const char* RefusedCallsLayer();

// The calls that the disk refuses on this thread from its making on. The database calls the disk on the thread that
// runs its statement, so these are the statement's own.
class RefusedCalls {
public:
    RefusedCalls();

    // The system's error of the refused call that gave the database's `code` (an extended result code), the latest
    // if several did; 0 if none did. A failure that no call kept here gave (a lock's, or one the database made itself)
    // has none, whatever other call of its kind was refused on the way: it is not that call's.
    int SystemErrorOf(int code) const;

private:
    std::uint64_t _since;
};

}  // namespace game
