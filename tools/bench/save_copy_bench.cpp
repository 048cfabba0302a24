// The save's last good copy, made as a clean sign-in and every won level make it: of a late garden's save (every level
// won, the towers raised), and of one ten times as large (a player long offline, whose battles wait in the save to be
// sent). What the copies' thread spends on it, from the ask to the copy on the disk under its own name, what the ask
// costs the frame that makes it, and what the launch's check of the save costs the sign-in.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "engine/render/repeatable_frames.h"
#include "store/schema/schema_bootstrap.h"
#include "store/sql/sql_connection.h"
#include "store/user/offline_event_queue.h"
#include "store/user/save_copies.h"
#include "store/user/snapshot_store.h"
#include "support/game_test.h"

namespace {

using namespace game;
using Milliseconds = std::chrono::duration<double, std::milli>;

// The processor time of every thread of the process.
std::chrono::nanoseconds ProcessProcessorTime() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

constexpr int kBattleRecordBytes = 2048;  // a battle's history as it waits to be sent

std::int64_t SaveBytes() {
    SqlConnection& save = SnapshotStore::RequireOpen();
    return save.Scalar("PRAGMA page_count;").AsInt64() * save.Scalar("PRAGMA page_size;").AsInt64();
}

class LateGarden : public support::GameTest {
public:
    explicit LateGarden(int times) {
        Play("given level=100 towerLevel=10 away=0\nuntil BtnShop\ngone PopupLoading\nwait 1\n");
        const std::int64_t wanted = SaveBytes() * times;
        for (int battle = 0; SaveBytes() < wanted; ++battle) {
            SnapshotStore::RunInTransaction(WriteKind::PlayersAction, [&] {
                for (int more = 0; more < 50; ++more, ++battle) {
                    OfflineEventQueue::Enqueue(
                        OfflineEventTypes::EndgameHistory,
                        fmt::format("{{\"battle\":{},\"log\":\"{}\"}}", battle, std::string(kBattleRecordBytes, 'w')));
                }
            });
        }
        SaveCopies::FinishCopies();
    }

    void TestBody() override {}
    static double SaveMegabytes() { return static_cast<double>(SaveBytes()) / (1 << 20); }
};

// The time is the wall clock's from the ask to the copy in place, most of it the disk's flushes; `ask_ms` is what the
// main thread spends asking, and `copy_cpu_ms` what the copies' thread spends on the processor.
void SaveCopy(benchmark::State& state) {
    LateGarden garden(static_cast<int>(state.range(0)));
    std::chrono::nanoseconds asking{}, mainThread{};
    const std::chrono::nanoseconds processAtStart = ProcessProcessorTime();
    for (auto _ : state) {
        const std::chrono::nanoseconds start = engine::ThreadProcessorTime();
        SnapshotStore::KeepGoodCopy();
        asking += engine::ThreadProcessorTime() - start;
        if (!SaveCopies::FinishCopies()) state.SkipWithError("the copy was not made");
        mainThread += engine::ThreadProcessorTime() - start;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["save_MB"] = LateGarden::SaveMegabytes();
    state.counters["ask_ms"] = Milliseconds(asking).count() / iterations;
    state.counters["copy_cpu_ms"] =
        Milliseconds(ProcessProcessorTime() - processAtStart - mainThread).count() / iterations;
}
BENCHMARK(SaveCopy)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// The launch's check, on a connection of its own, before the save is opened for play.
void SaveLaunchCheck(benchmark::State& state) {
    LateGarden garden(static_cast<int>(state.range(0)));
    SnapshotStore::RequireOpen().PutOnDisk();
    const std::filesystem::path file = SchemaBootstrap::UserDbPath(SnapshotStore::OpenDbName());
    for (auto _ : state) {
        SqlConnection check(file);
        if (!SchemaBootstrap::IsWhole(check)) state.SkipWithError("the save fails its check");
    }
    state.counters["save_MB"] = LateGarden::SaveMegabytes();
}
BENCHMARK(SaveLaunchCheck)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
