/*
 * Puts shared interface widgets through their paces inside a running game. The fixture starts the
 * stage and keeps its Canvas node; a test then builds its own widget, pushes it with signals,
 * simulated fingers or direct calls, and reads back node positions, text or counts. Where a widget
 * works over time, game time must pass between the push and the check.
 */
#include "base/files.h"
#include "engine/input/input_feed.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/text/label.h"
#include "engine/widgets/scroll_view.h"
#include "support/game_test.h"
#include "ui/currency/currency_vfx_comp.h"
#include "ui/currency/currency_vfx_view.h"
#include "ui/log_text_manager.h"
#include "ui/messages.h"
#include "ui/motion/moving_object.h"
#include "ui/widgets/loading_text_dots_animator.h"
#include "ui/widgets/resolution_scaler.h"

namespace game {
namespace {

class SharedWidgetsTest : public support::GameTest {
protected:
    void SetUp() override {
        AddContent("tests/ui/content");
        StartOnStage();
        canvas = engine::FindNode("Canvas");
    }

    Ref<Node> canvas;
};

TEST_F(SharedWidgetsTest, AtMostTenIconsFlyAndTheCountersRefreshOnceAllHaveLanded) {
    constexpr int kNectar = 1;
    constexpr int kPollen = 5;
    engine::Instantiate("CountersWithFlights", canvas.Get());
    int refreshes = 0;
    Signals::BalancesChanged.Stream().Subscribe(this, [&] { ++refreshes; });
    // Rows are currency, amount sent and icons expected in flight: 25 is capped at ten, 3 gives
    // three, and pollen flies none.
    for (const auto [currency, amount, icons] : {std::array{kNectar, 25, 10}, {kNectar, 3, 3}, {kPollen, 3, 0}}) {
        Signals::CurrencyVfx.Send(CurrencyDataSender{currency, amount});
        Wait(0.5f);
        EXPECT_EQ(engine::FindComponents<CurrencyVFXComp>().size(), icons);
        EXPECT_EQ(refreshes, 0);
        Wait(2);
        // Ten icons still give a single refresh, since the count must equal 1 or 0. The exchange
        // zeroes it for the next row.
        EXPECT_EQ(std::exchange(refreshes, 0), icons > 0);
    }
}

TEST_F(SharedWidgetsTest, AnIconTooFastToHitItsCounterStillArrives) {
    bool arrived = false;
    Node::Create("Icon", canvas.Get())->Add<CurrencyVFXComp>()->Init({0.2f, 0}, {-30000, 9000}, 20, [&] {
        arrived = true;
    });
    Until([&] { return arrived; }, 3);
}

TEST_F(SharedWidgetsTest, ZoomingKeepsThePointUnderTheFingersAndStaysWithinItsBounds) {
    Node* map = engine::Instantiate("ZoomedMap", canvas.Get())->Find("Map");
    const auto* scroll = map->GetInParents<engine::ScrollView>();
    Frames();
    // The map's own coordinates of the point are taken before zooming, so that mapping them back
    // afterwards shows any drift.
    const Vec2 held = map->ToLocal({500, 540});
    Scroll("500,540", 30);
    EXPECT_EQ(map->Scale().x, 2);
    EXPECT_LT(glm::distance(map->ToWorld(held), Vec2(500, 540)), 0.1f);

    engine::InputFeed::FingerDown({400, 540}, 1);
    engine::InputFeed::FingerDown({1400, 540}, 2);
    Frames(2);
    // The fingers close from 1000 apart to 100. A tenth of scale 2 would be 0.2, so the expected 1
    // is the lower bound holding.
    engine::InputFeed::FingerMove({500, 540}, 2);
    Frames(2);
    EXPECT_EQ(map->Scale().x, 1);
    EXPECT_FALSE(scroll->horizontal);

    engine::InputFeed::FingerDown({900, 540}, 3);
    Frames(2);
    EXPECT_TRUE(scroll->horizontal);
    EXPECT_FALSE(scroll->vertical);
}

TEST_F(SharedWidgetsTest, LoadingDotsCountFromOneToThree) {
    auto* label = canvas->Add<engine::Label>();
    label->SetText("Wait... ");
    canvas->Add<LoadingTextDotsAnimator>();
    // The label's own dots and trailing space must go before counting starts. One dot is expected
    // before any wait, and the fourth text proves the wrap.
    for (const char* text : {"Wait.", "Wait..", "Wait...", "Wait."}) {
        EXPECT_EQ(label->Text(), text);
        Wait(0.22f);
    }
}

TEST_F(SharedWidgetsTest, AResolutionScalerBlendsTheCanvasScaleOnlyWhileEnabled) {
    engine::Screen::SetPixelSize(2560, 1080);
    canvas->Add<CanvasScaler>();
    auto* scaler = canvas->Add<ResolutionScaler>();
    Frames();
    // (2560 / 1920) to the power 0.88 is about 1.288, short of the full width ratio of 1.333.
    EXPECT_NEAR(canvas->Scale().x, std::pow(2560 / 1920.0f, 1 - 0.12f), 1e-3f);
    EXPECT_NEAR(canvas->WorldRect().Size().x, 2560, 0.1f);
    scaler->SetEnabled(false);
    Frames();
    EXPECT_EQ(canvas->Size(), Vec2(2560, 1080));
}

TEST_F(SharedWidgetsTest, AMovingObjectTakesTwoSecondsOverASideOfTen) {
    auto* mover = Node::Create("Mover")->Add<MovingObject>();
    for (const Vec2 corner : {Vec2(0, 0), Vec2(10, 0), Vec2(10, 10), Vec2(0, 10)}) {
        mover->points.emplace_back(Node::Create("Corner"))->SetPosition(corner);
    }
    // Two seconds cover the first side and the third covers half of the next, hence (10, 5).
    Wait(3);
    EXPECT_LT(glm::distance(mover->GetNode()->Position(), Vec2(10, 5)), 0.2f);
}

TEST_F(SharedWidgetsTest, TheLogFileIsReplacedUnlessToldToGrow) {
    LogTextManager::WriteLogToFile("one");
    LogTextManager::WriteLogToFile("two");
    LogTextManager::IsRewrite() = false;
    LogTextManager::WriteLogToFile("three");
    const std::string stamp = "\n2026-06-10 12:00:00 PRODUCTION\n";
    const std::string rule(42, '=');
    // "two" has replaced "one", while "three" follows it. An entry ends without a newline because
    // the next stamp opens with one.
    EXPECT_EQ(base::ReadFile(options.dataFolder / "LogFile.txt"), stamp + "two\n" + rule + stamp + "three\n" + rule);
}

}  // namespace
}  // namespace game
