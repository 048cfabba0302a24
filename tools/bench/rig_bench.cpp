// 300 animated figures, each with a tween: what a frame costs to update and to turn into batches.
#include <benchmark/benchmark.h>

#include "engine/assets/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/rig/rig.h"
#include "engine/scene/frame.h"
#include "engine/tween/tweens.h"

namespace {

constexpr int kFigures = 300;

void FillTheGarden() {
    std::vector<std::string> rigs = engine::RigData::List();
    std::erase_if(rigs, [](const std::string& name) { return !engine::RigData::Load(name).FindClip("Dance"); });
    for (int i = 0; i < kFigures; ++i) {
        engine::Node* node = engine::Node::Create("Figure");
        node->SetPosition({i % 20 * 0.9f - 9, i / 20 * 0.6f - 4.5f});
        auto* rig = node->Add<engine::Rig>();
        rig->SetRig(rigs[i % rigs.size()]);
        rig->Play("Dance", true);
        engine::TweenMoveX(node, node->Position().x + 0.5f, 1).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void RigsUpdate(benchmark::State& state) {
    FillTheGarden();
    for (auto _ : state) engine::StepFrame();
    engine::EndRun();
}
BENCHMARK(RigsUpdate)->Unit(benchmark::kMillisecond);

void RigsDrawList(benchmark::State& state) {
    FillTheGarden();
    engine::DrawList list;
    engine::BuildDrawList(list);  // rasterises
    for (auto _ : state) engine::BuildDrawList(list);
    state.counters["batches"] = static_cast<double>(list.Batches().size());
    engine::EndRun();
}
BENCHMARK(RigsDrawList)->Unit(benchmark::kMillisecond);

}  // namespace
