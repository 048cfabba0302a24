// 300 animated figures, each with a tween: what a frame costs to update and to turn into batches.
#include <benchmark/benchmark.h>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame.h"
#include "support/dancing_figures.h"

namespace {

constexpr int kFigures = 300;

void RigsUpdate(benchmark::State& state) {
    support::PlantDancingFigures(kFigures);
    for (auto _ : state) engine::StepFrame();
    engine::EndRun();
}
BENCHMARK(RigsUpdate)->Unit(benchmark::kMicrosecond);

void RigsDrawList(benchmark::State& state) {
    support::PlantDancingFigures(kFigures);
    engine::DrawList list;
    engine::BuildDrawList(list);  // rasterises
    for (auto _ : state) engine::BuildDrawList(list);
    state.counters["batches"] = static_cast<double>(list.Batches().size());
    engine::EndRun();
}
BENCHMARK(RigsDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
