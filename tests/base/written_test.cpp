// A file of the player's that the system refused to write, told by the system's reason: a disk that takes no more is
// full, a folder that the game may not write is the player's to make writable, and anything else is a failing disk.
#include "base/written.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "base/files.h"
#include "play/temporary_folder.h"

namespace base {
namespace {

int refusal = 0;  // the system's error that the next draft meets

struct Refused {
    int error;
    DiskTrouble told;
};

TEST(Written, ARefusedWriteIsToldByTheSystemsReason) {
    const play::TemporaryFolder folder;
    SetDraftFault([](const std::filesystem::path&) { return refusal; });
    for (const Refused& refused :
         {Refused{ENOSPC, DiskTrouble::Full}, Refused{EDQUOT, DiskTrouble::Full}, Refused{EFBIG, DiskTrouble::Full},
          Refused{EROFS, DiskTrouble::ReadOnly}, Refused{EACCES, DiskTrouble::ReadOnly},
          Refused{EPERM, DiskTrouble::ReadOnly}, Refused{EIO, DiskTrouble::Failing}}) {
        SCOPED_TRACE(std::strerror(refused.error));
        refusal = refused.error;
        try {
            ReplaceFile(folder.Path() / "preferences.json", "{}");
            ADD_FAILURE() << "the write was not refused";
        } catch (const std::filesystem::filesystem_error& error) {
            EXPECT_EQ(TroubleOf(error.code()), refused.told);
        }
    }
    SetDraftFault(nullptr);
}

}  // namespace
}  // namespace base
