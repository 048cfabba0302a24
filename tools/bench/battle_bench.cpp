// A full lawn at double speed: 45 towers, one in every cell, against a crowd of pests that never thins, so that every
// frame has the work of the thickest moment of a battle. What a frame costs to update and to turn into batches.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string_view>
#include <vector>

#include "battle/enemies/enemy_controller.h"
#include "battle/towers/tower_controller.h"
#include "core/units/enemy.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame.h"
#include "engine/time/clock.h"
#include "support/battle_test.h"

namespace {

constexpr float kGameSpeed = 2;
constexpr float kEndless = 1e9f;  // health that no fight uses up
constexpr int kWarmUpFrames = 120;

constexpr std::array<std::string_view, 15> kTowers = {
    "TOWER_CATERPILLAR", "TOWER_MANTIS",         "TOWER_LADY_BUG",       "TOWER_DRAGON_FLY",   "TOWER_SHIELD_BUG",
    "TOWER_MILKWEED",    "TOWER_BUMBLEBEE",      "TOWER_GREEN_LACEWING", "TOWER_STAG_BEETLE",  "TOWER_SPIDER_WEAVER",
    "TOWER_ARMY_ANT",    "TOWER_CRICKET_SINGER", "TOWER_BUTTERFLY",      "TOWER_ROBBER_FLIES", "TOWER_SOLDIER_BEETLES",
};
constexpr std::array<std::string_view, 10> kPests = {
    "ENEMY_APHID",       "ENEMY_FIRE_ANT",        "ENEMY_HAWK_MOTH", "ENEMY_LOCUST",       "ENEMY_TICK",
    "ENEMY_ROVE_BEETLE", "ENEMY_JAPANESE_BEETLE", "ENEMY_WASP",      "ENEMY_TIGER_BEETLE", "ENEMY_CABBAGE_LOOPER",
};

// The fixture of the battle tests, used outside a test: it owns the game and its data folder.
class FullLawn : public support::BattleTest {
public:
    explicit FullLawn(int pests) {
        StartBattle();
        for (int cell = 0; cell < 45; ++cell) {
            const TowerRef tower = Deploy(kTowers[cell % kTowers.size()], cell % 9, cell / 9);
            tower->Data()->hp = kEndless;
            tower->HpDefault = kEndless;
        }
        for (int pest = 0; pest < pests; ++pest) {
            const EnemyRef enemy = Spawn(kPests[pest % kPests.size()], 5.5f + pest / 5 % 4, pest % 5);
            enemy->Data()->hp = kEndless;
            enemy->HpDefault = kEndless;
        }
        engine::SetTimeScale(kGameSpeed);
        for (int frame = 0; frame < kWarmUpFrames; ++frame) engine::StepFrame();
    }
    ~FullLawn() override { engine::SetTimeScale(1); }

    void TestBody() override {}
    static int Pests() { return static_cast<int>(Enemies().size()); }
};

// Also the slowest frames: the 99th percentile of the frames measured, in microseconds.
void BattleUpdate(benchmark::State& state) {
    FullLawn lawn(static_cast<int>(state.range(0)));
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine::StepFrame();
        frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(frames);
    // The fastest frame that 99 in a hundred are no slower than.
    state.counters["p99_us"] = frames[(frames.size() * 99 + 99) / 100 - 1];
    state.counters["pests"] = FullLawn::Pests();
}
BENCHMARK(BattleUpdate)->Arg(60)->Arg(240)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly();

void BattleDrawList(benchmark::State& state) {
    FullLawn lawn(60);
    engine::DrawList list;
    engine::BuildDrawList(list);  // rasterises
    for (auto _ : state) {
        engine::StepFrame();
        engine::BuildDrawList(list);
    }
    state.counters["batches"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(BattleDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
