// disk saves-full, disk free: the players' saves take no more bytes, as on a phone whose storage has filled up, or
// the disk has room again. The databases that the game opens after a script's first `disk` step meet it, so a script
// says `disk free` before the first frame and fills the disk where it means to.
#include <memory>

#include "play/script.h"
#include "support/full_disk.h"

namespace play {
namespace {

std::unique_ptr<support::FullDisk>& Disk() {
    static std::unique_ptr<support::FullDisk> disk;
    return disk;
}

const Step kDisk("disk", 1, [](Driver& driver, const Arguments& args) {
    const std::string how = args.Text(0);
    if (how != "saves-full" && how != "free")
        throw StepFailed(fmt::format("\"{}\" is neither saves-full nor free", how));
    if (!Disk()) {
        if (driver.IsRunning()) throw StepFailed("the disk is put in place before the first frame: `disk free` there");
        Disk() = std::make_unique<support::FullDisk>();
    }
    if (how == "saves-full") Disk()->FillSaves();
    if (how == "free") Disk()->Free();
});

}  // namespace
}  // namespace play
