/*
 * Turns a failed write's system error into what the player is told, and ranks the kinds of write.
 * Both events live in one Listeners behind Global, so whoever raises them and whoever hears them
 * must come through these accessors.
 */
#include "base/written.h"

#include "base/disk_full.h"
#include "base/global.h"

namespace base {
namespace {

struct Listeners {
    Event<WriteRefusal> refused;
    Event<> kept;
};

}  // namespace

DiskTrouble TroubleOf(std::error_code why) {
    if (IsDiskFull(why)) return DiskTrouble::Full;
    if (why == std::errc::read_only_file_system || why == std::errc::permission_denied ||
        why == std::errc::operation_not_permitted)
        return DiskTrouble::ReadOnly;
    // Whatever neither test matches counts as Failing.
    return DiskTrouble::Failing;
}

int WeightOf(WriteKind kind) {
    switch (kind) {
        case WriteKind::PaidOrder: return 2;
        case WriteKind::PlayersAction: return 1;
        case WriteKind::Aside: break;
    }
    return 0;
}

Event<WriteRefusal>& OnWriteRefused() {
    return Global<Listeners>().refused;
}

Event<>& OnWriteKept() {
    return Global<Listeners>().kept;
}

}  // namespace base
