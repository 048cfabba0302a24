// memory: prints the process's resident size now, beside the script's line, to follow it over many battles. Of the
// resident size, the private pages are the game's own (heap, textures, sounds, and the software renderer's copies of
// the textures); the rest is mostly the code of shared libraries and the files they map.
#include <unistd.h>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

#include "engine/assets/atlas.h"
#include "play/script.h"

namespace play {
namespace {

constexpr double kKilobytesInAMegabyte = 1024;

// In kB, from /proc/self/smaps_rollup; none where the kernel has no such file.
std::optional<long> PrivateDirtyKilobytes() {
    std::ifstream rollup("/proc/self/smaps_rollup");
    for (std::string name; rollup >> name;) {
        long kilobytes = 0;
        if (name == "Private_Dirty:" && rollup >> kilobytes) return kilobytes;
        rollup.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return std::nullopt;
}

const Step kMemory("memory", 0, [](Driver& driver, const Arguments&) {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) throw StepFailed("the resident size cannot be read here");
    const double megabytes = static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
    const std::optional<long> own = PrivateDirtyKilobytes();
    const std::string ownText =
        own ? fmt::format(", {:.1f} MB of it private", static_cast<double>(*own) / kKilobytesInAMegabyte) : "";
    const double atlas = static_cast<double>(engine::Atlas::Instance().Bytes()) / (1 << 20);
    fmt::print("resident {:.1f} MB{}, atlas pages {:.0f} MB, at {}\n", megabytes, ownText, atlas, driver.currentStep);
});

}  // namespace
}  // namespace play
