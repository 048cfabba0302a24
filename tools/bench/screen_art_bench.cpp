// What the raster workers have to make, between them, the first time a screen shows: every drawing and glyph of the
// main menu of a returning player, rasterised from nothing on one thread.
#include <benchmark/benchmark.h>

#include "engine/assets/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "support/game_test.h"

namespace {

class MainMenu : public support::GameTest {
public:
    MainMenu() { Play("given level=30 away=0\nuntil BtnShop\ngone PopupLoading\nwait 1\n"); }

    void TestBody() override {}
};

void MainMenuArtFromCold(benchmark::State& state) {
    MainMenu menu;
    engine::DrawList list;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Atlas::Instance().Clear();
        state.ResumeTiming();
        engine::BuildDrawList(list);
    }
    state.counters["atlas_MB"] = static_cast<double>(engine::Atlas::Instance().Bytes()) / (1 << 20);
    state.counters["batches"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(MainMenuArtFromCold)->Unit(benchmark::kMillisecond);

}  // namespace
