// memory: prints the process's resident size now, beside the script's line, to follow it over many battles.
#include <unistd.h>
#include <fstream>

#include "play/script.h"

namespace play {
namespace {

const Step kMemory("memory", 0, [](Driver& driver, const Arguments&) {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) throw StepFailed("the resident size cannot be read here");
    const double megabytes = static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
    fmt::print("resident {:.1f} MB at {}\n", megabytes, driver.currentStep);
});

}  // namespace
}  // namespace play
