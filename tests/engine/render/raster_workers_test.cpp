#include "../widgets/widget_fixture.h"
#include "engine/assets/raster_cache.h"
#include "engine/assets/svg_drawing.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/repeatable_frames.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "engine/widgets/popup.h"

namespace engine {
namespace {

using Request = RasterCache::Request;

// On a display, a drawing met for the first time is rasterised by the workers. Here they have no threads unless a test
// gives them some, so that each job is made when the test says.
class RasterWorkersTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        AddContentRoot(std::filesystem::path(base::SourceDir()) / "tests/engine/render/content");
        workers.threads = 0;
        panel = "raster_probe_panel";
        drawing = panel.Drawing();
    }

    static void OnADisplay() { Atlas::Instance().animating = true; }

    // A frame whose deadline is far off: one that waits for the workers, which here make nothing, waits for all of it.
    static bool WaitsForTheWorkers(DrawList& list) {
        constexpr auto kFarOff = std::chrono::seconds(6);
        const auto began = RasterWorkers::Clock::now();
        PrepareFrame(list, began + kFarOff);
        return RasterWorkers::Clock::now() - began >= kFarOff / 2;
    }

    Image* AddPanel(Node* parent, const Picture& picture) {
        auto* image = Node::Create("Panel", parent)->Add<Image>();
        image->picture = picture;
        image->GetNode()->SetSize({300, 120});
        return image;
    }

    Ref<Popup> MakeVeil() {
        auto* veil = Node::Create("Veil", canvas)->Add<Popup>();
        veil->transition = Transition::Fade;
        veil->waitsForDrawings = true;
        veil->InstantShow();
        return veil;
    }

    RasterWorkers& workers = RasterWorkers::Instance();
    Picture panel;
    const SvgDrawing* drawing = nullptr;
};

TEST_F(RasterWorkersTest, WithoutADisplayACopyIsMadeAtOnceAndNothingIsQueued) {
    RasterCache cache;
    const RasterCache::Copy* copy = cache.Get(*drawing, {.scale = 2, .restingScale = 2});
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->slot.IsLive());
    EXPECT_EQ(copy->scale, 2);
    panel.Preload(3);
    EXPECT_EQ(workers.Pending(), 0);
    EXPECT_EQ(workers.Finished(), 0);
}

TEST_F(RasterWorkersTest, AMissingCopyIsQueuedOnceForEachSizeAndUsedOnceMade) {
    OnADisplay();
    RasterCache cache;
    EXPECT_EQ(cache.Get(*drawing, {.scale = 2, .restingScale = 2}), nullptr);
    EXPECT_EQ(cache.Get(*drawing, {.scale = 2.1f, .restingScale = 2}), nullptr) << "the queued copy will do";
    EXPECT_EQ(cache.Get(*drawing, {.scale = 2, .restingScale = 2, .grey = true}), nullptr);
    EXPECT_EQ(workers.PendingUrgent(), 2);

    while (workers.RunUrgentHere()) {
    }
    EXPECT_EQ(workers.Pending(), 0);
    const RasterCache::Copy* copy = cache.Get(*drawing, {.scale = 2.1f, .restingScale = 2});
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->slot.IsLive());
    EXPECT_FALSE(copy->grey);
    EXPECT_EQ(copy->scale, 2) << "made for the first size asked";
    EXPECT_TRUE(cache.Get(*drawing, {.scale = 2, .restingScale = 2, .grey = true})->grey);
    EXPECT_EQ(workers.Pending(), 0);
}

// A frame that meets a large drawing waits at most for a small copy, quick to make, which stands in while the whole
// is made; what is held unseen until it is whole, and a picture of the screen, wait for the whole.
TEST_F(RasterWorkersTest, ALargeDrawingMetForTheFirstTimeIsFirstMadeSmall) {
    OnADisplay();
    const SvgDrawing& backdrop = *Picture("raster_probe_backdrop").Drawing();
    const Request whole{.scale = 1.5f, .restingScale = 1.5f};
    RasterCache cache;
    EXPECT_EQ(cache.Get(backdrop, whole), nullptr);
    EXPECT_EQ(workers.PendingUrgent(), 1) << "the small copy";
    EXPECT_EQ(workers.Pending(), 2);
    workers.RunUrgentHere();
    const RasterCache::Copy* small = cache.Get(backdrop, whole);
    ASSERT_NE(small, nullptr);
    EXPECT_LT(small->scale * backdrop.Width(), 300);
    EXPECT_EQ(workers.PendingUrgent(), 0) << "no frame waits for the whole";

    Atlas::Instance().wholePicture = true;
    EXPECT_EQ(cache.Get(backdrop, whole), nullptr) << "a picture of the screen shows no stand-in";
    EXPECT_EQ(workers.PendingUrgent(), 1);
    Atlas::Instance().wholePicture = false;
    while (workers.RunUrgentHere()) {
    }
    EXPECT_EQ(cache.Get(backdrop, whole)->scale, 1.5f);

    RasterCache held;
    EXPECT_EQ(held.Get(backdrop, {.scale = 1.5f, .restingScale = 1.5f, .smallFirst = false}), nullptr);
    EXPECT_EQ(workers.PendingUrgent(), 1);
    EXPECT_EQ(workers.Pending(), 1) << "held unseen, it is made whole at once";
}

// Met while it is still small on its way to its resting size, it is still made whole, at the size it grows into, ahead
// of need: not only a copy that suits the size of the moment.
TEST_F(RasterWorkersTest, ALargeDrawingMetSmallOnItsWayToItsRestingSizeIsMadeWholeAheadToo) {
    OnADisplay();
    const SvgDrawing& backdrop = *Picture("raster_probe_backdrop").Drawing();
    RasterCache cache;
    EXPECT_EQ(cache.Get(backdrop, {.scale = 0.28f, .restingScale = 1.5f}), nullptr);
    EXPECT_EQ(workers.PendingUrgent(), 1) << "the small copy";
    EXPECT_EQ(workers.Pending(), 2) << "and the whole";
    while (workers.RunUrgentHere()) {
    }
    workers.FinishAll();
    const RasterCache::Copy* grown = cache.Get(backdrop, {.scale = 1.4f, .restingScale = 1.5f});
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown->scale, 1.4f);
    EXPECT_EQ(workers.Pending(), 0);
}

TEST_F(RasterWorkersTest, TheNearestCopyStandsInWhileASharperOneIsMade) {
    OnADisplay();
    RasterCache cache;
    cache.Get(*drawing, {.scale = 1, .restingScale = 1});
    workers.RunUrgentHere();
    ASSERT_NE(cache.Get(*drawing, {.scale = 1, .restingScale = 1}), nullptr);

    // A size that stays for a few frames is worth a copy of its own.
    for (int frame = 0; frame < 4; ++frame) {
        Atlas::Instance().NextFrame(SIZE_MAX);
        const RasterCache::Copy* shown = cache.Get(*drawing, {.scale = 3, .restingScale = 1});
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->scale, 1);
    }
    EXPECT_EQ(workers.PendingUrgent(), 1);
    workers.RunUrgentHere();
    EXPECT_GE(cache.Get(*drawing, {.scale = 3, .restingScale = 1})->scale, 3);
}

TEST_F(RasterWorkersTest, APreloadIsMadeAfterWhatFramesLackUnlessAFrameComesToLackItToo) {
    OnADisplay();
    panel.Preload(4);
    EXPECT_EQ(workers.Pending(), 1);
    EXPECT_FALSE(workers.RunUrgentHere()) << "it was made ahead of need";
    RasterCache& cache = panel.Rasters();
    EXPECT_EQ(cache.Get(*drawing, {.scale = 4, .restingScale = 4}), nullptr);
    EXPECT_EQ(workers.PendingUrgent(), 1) << "the same job, hastened";
    EXPECT_TRUE(workers.RunUrgentHere());
    EXPECT_EQ(workers.Pending(), 0);
    EXPECT_EQ(cache.Get(*drawing, {.scale = 4, .restingScale = 4})->scale, 4);
}

TEST_F(RasterWorkersTest, ThreadsMakeTheJobsAndAFrameCanWaitForThem) {
    OnADisplay();
    workers.threads = 2;
    RasterCache caches[8];
    for (int index = 0; index < 8; ++index) {
        EXPECT_EQ(caches[index].Get(*drawing, {.scale = index + 1.0f, .restingScale = 1}), nullptr);
    }
    workers.WaitForUrgent(RasterWorkers::Clock::time_point::max());
    EXPECT_EQ(workers.Pending(), 0);
    EXPECT_EQ(workers.Finished(), 8);
    for (RasterCache& cache : caches) {
        EXPECT_NE(cache.Get(*drawing, {.scale = 1, .restingScale = 1}), nullptr);
    }
}

// The window makes the workers before the game has read a picture, so they are older than the drawings, and the
// globals go the youngest first. Tearing the game down while they are busy must not leave them reading drawings that
// have gone: under the sanitizers that is a report, and without them a crash now and then.
TEST_F(RasterWorkersTest, TearingTheGameDownWhileTheWorkersAreBusyWaitsForThemBeforeTheDrawingsGo) {
    OnADisplay();
    workers.threads = 3;
    for (const float scale : {8.0f, 16.0f, 32.0f, 64.0f}) {
        for (const bool grey : {false, true}) {
            panel.Rasters().Get(*drawing, {.scale = scale, .restingScale = scale, .grey = grey});
        }
    }
    EXPECT_GT(workers.Pending(), 0) << "busy as the game ends";
    EndRun();
}

// A sliced panel that is still being rasterised must not show as a plain block of colour.
TEST_F(RasterWorkersTest, APictureOnItsWayDrawsNothingUntilItComes) {
    OnADisplay();
    auto* image = Node::Create("Panel", canvas)->Add<Image>();
    image->picture = panel;
    image->GetNode()->SetSize({300, 120});
    Frames();
    DrawList list;
    PrepareFrame(list, RasterWorkers::Clock::now());
    EXPECT_EQ(list.Vertices().size(), 0u);
    EXPECT_EQ(workers.PendingUrgent(), 1);
    const Rect pixels = Screen::CanvasToWindowTransform().Apply(image->GetNode()->WorldRect());
    EXPECT_NEAR(list.MissingPixels(), pixels.Size().x * pixels.Size().y, 1) << "what a window would hold back for";

    workers.RunUrgentHere();
    PrepareFrame(list, RasterWorkers::Clock::now());
    EXPECT_EQ(list.Vertices().size(), 9u * 4) << "nine slices";
    EXPECT_EQ(list.MissingPixels(), 0);
}

// A job queued while a list is built goes to the threads with the others once the list is done, and one that cannot
// wait is taken back and made where it is needed.
TEST_F(RasterWorkersTest, APictureNamedOnADisplayIsReadByAWorkerAndMadeHereIfItCannotWait) {
    OnADisplay();
    const Picture badge = "raster_probe_badge";
    EXPECT_EQ(workers.Pending(), 1) << "read ahead";
    EXPECT_FALSE(workers.RunUrgentHere()) << "nothing lacks it yet";
    EXPECT_EQ(badge.Size(), Vec2(40, 30));
    EXPECT_EQ(workers.Pending(), 0);
    EXPECT_EQ(workers.Finished(), 1) << "the same job, made here";
    EXPECT_EQ(Picture("raster_probe_badge").Size(), Vec2(40, 30));
    EXPECT_EQ(workers.Finished(), 1) << "read once";

    workers.threads = 2;
    const Picture unsized = "raster_probe_unsized";
    workers.Send();
    EXPECT_EQ(unsized.Drawing(), nullptr);
    ASSERT_EQ(failures.size(), 1u) << "reported where it is used, as if it had been read there";
    EXPECT_NE(std::exchange(failures, {})[0].find("art/raster_probe_unsized: no <svg> element"), std::string::npos);
}

// A frame that meets a drawing whose file a worker has yet to read does not read it itself: it waits for the worker as
// for a copy being rasterised, and draws the drawing once both have come.
TEST_F(RasterWorkersTest, AFrameDoesNotStopToReadAFileThatAWorkerIsReading) {
    OnADisplay();
    AddPanel(canvas, "raster_probe_badge");
    Frames();
    DrawList list;
    PrepareFrame(list, RasterWorkers::Clock::now());
    EXPECT_EQ(workers.Finished(), 0) << "not read here";
    EXPECT_EQ(workers.PendingUrgent(), 1) << "the reading, hastened";
    EXPECT_GT(list.MissingPixels(), 0) << "what the frame would wait for";

    while (workers.RunUrgentHere()) {
    }
    PrepareFrame(list, RasterWorkers::Clock::now());
    EXPECT_EQ(workers.PendingUrgent(), 1) << "its copy";
    workers.RunUrgentHere();
    PrepareFrame(list, RasterWorkers::Clock::now());
    EXPECT_EQ(list.MissingPixels(), 0);
    EXPECT_EQ(list.Vertices().size(), 4u);
}

// A text shows whole or not at all, so that it never spells itself out one letter at a time.
TEST_F(RasterWorkersTest, ATextsGlyphsAreRasterisedByTheWorkersAndTheLastSizeStandsInForANewOne) {
    OnADisplay();
    auto* label = Node::Create("Label", canvas)->Add<Label>();
    label->SetText("Garden");
    label->GetNode()->SetSize({300, 80});
    Frames();
    DrawList list;
    PrepareFrame(list, RasterWorkers::Clock::now());
    EXPECT_EQ(list.Vertices().size(), 0u);
    EXPECT_GT(list.MissingPixels(), 0);
    EXPECT_EQ(workers.PendingUrgent(), 1) << "the glyphs go together";

    workers.RunUrgentHere();
    PrepareFrame(list, RasterWorkers::Clock::now());
    EXPECT_EQ(list.MissingPixels(), 0);
    EXPECT_EQ(list.Vertices().size(), 6u * 4 * 2) << "six letters and their outlines";
    const auto uvWidth = [&list] { return list.Vertices()[1].uv.x - list.Vertices()[0].uv.x; };
    const float small = uvWidth();

    label->GetNode()->SetScale(2);
    Frames();
    PrepareFrame(list, RasterWorkers::Clock::now());
    EXPECT_EQ(list.Vertices().size(), 6u * 4 * 2);
    EXPECT_EQ(uvWidth(), small) << "the smaller glyphs, stretched";
    EXPECT_EQ(workers.PendingUrgent(), 1);
    workers.RunUrgentHere();
    PrepareFrame(list, RasterWorkers::Clock::now());
    EXPECT_GT(uvWidth(), 1.5f * small);
}

TEST(FrameWaitsForDrawings, LeavesTheSameShareOfAFrameOnAnyDisplay) {
    using std::chrono::microseconds;
    const auto until = [](float hertz) {
        return std::chrono::duration_cast<microseconds>(FrameWaitsForDrawingsFor(hertz));
    };
    EXPECT_EQ(until(60), microseconds(12000));
    EXPECT_EQ(until(120), microseconds(6000));
    EXPECT_EQ(until(144), microseconds(5000));
    EXPECT_EQ(until(0), microseconds(12000)) << "a display that does not tell is taken for 60 Hz";
}

// A copy that stands in, and what a veil covers, are drawn as they are: only what would show nothing is waited for.
TEST_F(RasterWorkersTest, AFrameWaitsOnlyForDrawingsThatWouldShowNothing) {
    OnADisplay();
    Image* image = AddPanel(canvas, panel);
    Frames();
    DrawList list;
    PrepareFrame(list, RasterWorkers::Clock::now());
    workers.RunUrgentHere();
    for (int frame = 0; frame < 4; ++frame) {
        image->GetNode()->SetScale(3);
        Frames();
        PrepareFrame(list, RasterWorkers::Clock::now());
    }
    ASSERT_EQ(workers.PendingUrgent(), 1) << "a sharper copy";
    EXPECT_FALSE(WaitsForTheWorkers(list));
    EXPECT_EQ(list.Vertices().size(), 9u * 4) << "the smaller copy, stretched";

    auto* badge = Node::Create("Badge", canvas)->Add<Image>();
    badge->picture = "raster_probe_badge";
    badge->GetNode()->SetSize({80, 60});
    auto* veil = Node::Create("Veil", canvas)->Add<Popup>();
    veil->waitsForDrawings = true;
    veil->InstantShow();
    Frames();
    EXPECT_FALSE(WaitsForTheWorkers(list)) << "under the veil";
    EXPECT_GT(list.MissingPixels(), 0);
}

// A popup that is about to show asks for its drawings while it is still wholly transparent, and shows once they have
// come: no frame lacks them, so none waits. One whose drawings do not come shows anyway, a quarter of a second later.
TEST_F(RasterWorkersTest, APopupAboutToShowIsRasterisedAheadAndShowsOnceItsDrawingsHaveCome) {
    OnADisplay();
    DrawList list;
    const auto open = [this, &list](const Picture& picture) {
        auto* popup = Node::Create("Popup", canvas)->Add<Popup>();
        AddPanel(popup->GetNode(), picture);
        popup->Show();
        Frames();
        PrepareFrame(list, RasterWorkers::Clock::now());
        return Ref<Popup>(popup);
    };
    const auto opacity = [](const Ref<Popup>& popup) { return popup->Get<CanvasGroup>()->alpha; };
    const Ref<Popup> popup = open(panel);
    const float first = opacity(popup);
    for (int frame = 0; frame < 5; ++frame) {
        Frames();
        EXPECT_FALSE(WaitsForTheWorkers(list));
    }
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_EQ(opacity(popup), first) << "held";
    EXPECT_EQ(list.Vertices().size(), 0u);
    EXPECT_EQ(list.MissingPixels(), 0) << "nothing that shows lacks it";
    EXPECT_GT(list.MissingAheadPixels(), 0);
    EXPECT_EQ(workers.PendingUrgent(), 1);

    workers.RunUrgentHere();
    for (int frame = 0; frame < 3; ++frame) {
        Frames();
        PrepareFrame(list, RasterWorkers::Clock::now());
    }
    EXPECT_GT(opacity(popup), first);
    EXPECT_EQ(list.Vertices().size(), 9u * 4) << "whole from its first frame";
    EXPECT_EQ(list.MissingAheadPixels(), 0);
    Frames(30);
    EXPECT_TRUE(popup->IsVisible());

    popup->InstantHide();
    Frames();
    const Ref<Popup> patient = open("raster_probe_badge");
    const float before = opacity(patient);
    const int held = base::CeilToInt(Container::kMostHeldSeconds / kFrameSeconds);
    Frames(held - 1);
    EXPECT_EQ(opacity(patient), before);
    Frames(2);
    EXPECT_GT(opacity(patient), before) << "it waited long enough";
    EXPECT_EQ(workers.PendingUrgent(), 1);
}

// The scripted player's runs must not depend on how fast the workers are, nor on whether it rasterises at all: a popup
// held unseen while its drawings come, which the player finishes after each frame, moves as it does with no display,
// in the frame that shows it too.
TEST_F(RasterWorkersTest, AHeldPopupWhoseDrawingsAreFinishedAfterEachFrameMovesAsWithoutADisplay) {
    const auto opacities = [this](bool display) {
        Atlas::Instance().animating = display;
        DrawList list;
        auto* popup = Node::Create("Popup", canvas)->Add<Popup>();
        AddPanel(popup->GetNode(), panel);
        popup->Show();
        std::vector<float> seen;
        for (int frame = 0; frame < 3; ++frame) {
            Frames();
            seen.push_back(popup->Get<CanvasGroup>()->alpha);
            if (!display) continue;
            PrepareFrame(list, RasterWorkers::Clock::now());
            EXPECT_EQ(list.Vertices().size(), frame == 0 ? 0u : 9u * 4) << "unseen in its first frame only";
            FinishDrawingsAhead();
            EXPECT_EQ(workers.PendingUrgent(), 0);
        }
        popup->InstantHide();
        Frames();
        return seen;
    };
    const std::vector<float> plain = opacities(false);
    ASSERT_GT(plain.front(), 0) << "it moves in the frame that shows it";
    EXPECT_EQ(opacities(true), plain);
}

TEST_F(RasterWorkersTest, AWindowKeepsItsLastPictureWhileMostOfTheScreenIsOnItsWayButNotUnderAVeil) {
    Renderer& renderer = CurrentOrOffscreenRenderer();
    const auto late = RasterWorkers::Clock::now() - std::chrono::seconds(1);  // no time to wait for the workers
    auto* backdrop = Node::Create("Backdrop", canvas)->Add<Image>();
    backdrop->picture = panel;
    backdrop->GetNode()->SetSize(Screen::CanvasSize());
    Frames();
    EXPECT_FALSE(renderer.DrawFrame(late));

    auto* veil = Node::Create("Veil", canvas)->Add<Popup>();
    veil->waitsForDrawings = true;
    veil->InstantShow();
    EXPECT_TRUE(renderer.DrawFrame(late)) << "what is missing is under the veil";
    veil->InstantHide();
    Frames();

    int held = 0;
    while (!renderer.DrawFrame(late) && held < 100) {
        ++held;
    }
    EXPECT_EQ(held, 30) << "half a second at most";
    workers.RunUrgentHere();
    EXPECT_TRUE(renderer.DrawFrame(late));
}

TEST_F(RasterWorkersTest, AVeilStaysUntilWhatItCoversIsDrawnOrASecondHasPassed) {
    OnADisplay();
    const Ref<Popup> veil = MakeVeil();
    RasterCache cache;
    cache.Get(*drawing, {.scale = 2, .restingScale = 2});
    veil->Hide();
    Frames(30);
    ASSERT_TRUE(veil);
    EXPECT_TRUE(veil->IsHiding());
    EXPECT_EQ(veil->Get<CanvasGroup>()->alpha, 1) << "it has not begun to fade";
    workers.RunUrgentHere();
    Frames(30);
    EXPECT_FALSE(veil) << "gone once hidden";

    const Ref<Popup> patient = MakeVeil();
    RasterCache another;
    another.Get(*drawing, {.scale = 5, .restingScale = 5});
    patient->Hide();
    Frames(base::CeilToInt((Popup::kMostWaitForDrawings + patient->hideSeconds) / kFrameSeconds) + 5);
    EXPECT_FALSE(patient) << "a job that never ends does not keep the screen covered";
    EXPECT_EQ(workers.Pending(), 1);
}

TEST_F(RasterWorkersTest, WhereFramesMustRepeatAVeilLiftsAsWithNoDisplayWithWhatItCoversMadeOffTheClock) {
    OnADisplay();
    SetFramesRepeatable(true);
    const Ref<Popup> veil = MakeVeil();
    RasterCache cache;
    cache.Get(*drawing, {.scale = 2, .restingScale = 2});
    OffTheClock::Take();
    veil->Hide();
    Frames();
    EXPECT_LT(veil->Get<CanvasGroup>()->alpha, 1) << "it fades from the first frame";
    EXPECT_EQ(workers.Pending(), 0);
    EXPECT_GT(OffTheClock::Take().wall.count(), 0);
    SetFramesRepeatable(false);
}

}  // namespace
}  // namespace engine
