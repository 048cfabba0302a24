// Whether the system's reason for a refused write is a disk that takes no more bytes: full, over the player's quota,
// or at the largest file it lets grow. The device's state, which the player can mend by making room, and no fault of
// the game's.
#pragma once

#include <cerrno>
#include <system_error>

namespace base {

inline bool IsDiskFull(std::error_code why) {
    return why == std::errc::no_space_on_device || why == std::errc::file_too_large || why.value() == EDQUOT;
}

}  // namespace base
