// Whether the system's reason for a refused write is a disk that takes no more bytes: full, over the player's quota,
// or at the largest file it lets grow. The device's state, which the player can mend by making room, and no fault of
// the game's.
#pragma once

#include <cerrno>
#include <exception>
#include <system_error>

namespace base {

inline bool IsDiskFull(std::error_code why) {
    return why == std::errc::no_space_on_device || why == std::errc::file_too_large || why.value() == EDQUOT;
}

// Mixed into an error that a disk may have given (the store's), which knows whether the disk was full.
class MayBeRefusedByAFullDisk {
public:
    virtual ~MayBeRefusedByAFullDisk() = default;
    virtual bool IsByAFullDisk() const = 0;
};

// Whether an error is one that a disk which takes no more bytes gave: the device's state, which the player is told of
// and can mend by making room, so it is logged as a warning and never as a fault of the game's. The system's own
// errors (a file's making, writing or flushing refused) carry the reason the system gave.
inline bool IsRefusedByAFullDisk(const std::exception& error) {
    if (const auto* refused = dynamic_cast<const MayBeRefusedByAFullDisk*>(&error)) return refused->IsByAFullDisk();
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    if (!system) return false;
    const std::error_category& kind = system->code().category();
    return (kind == std::generic_category() || kind == std::system_category()) && IsDiskFull(system->code());
}

// While one lives, a refusal that a full disk gave is being answered away from the error itself (the store gave its
// work up, and its caller is told once it has): whatever is reported meanwhile is the disk's, as within a catch of its
// error. An error caught and handled within it is judged by itself.
class AnsweringAFullDisk {
public:
    AnsweringAFullDisk() { ++Depth(); }
    ~AnsweringAFullDisk() { --Depth(); }
    AnsweringAFullDisk(const AnsweringAFullDisk&) = delete;
    AnsweringAFullDisk& operator=(const AnsweringAFullDisk&) = delete;

    static bool IsAnswering() { return Depth() > 0; }

private:
    static int& Depth() {
        thread_local int depth = 0;  // of the thread that answers
        return depth;
    }
};

}  // namespace base
