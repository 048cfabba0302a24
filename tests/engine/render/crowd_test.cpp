#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/rig/rig.h"
#include "support/dancing_figures.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Crowd : public support::EngineTest {};

// The battle draws a few hundred figures at once; each batch is a call to the graphics card.
TEST_F(Crowd, ThreeHundredDancingFiguresDrawInAtMostTenBatches) {
    support::PlantDancingFigures(300);
    Frames(20);
    DrawList list;
    BuildDrawList(list);
    Frames(20);
    BuildDrawList(list);

    EXPECT_GE(list.Vertices().size(), 300u * 4 * 3) << "every figure shows several parts";
    EXPECT_LE(list.Batches().size(), 10u);
}

}  // namespace
}  // namespace engine
