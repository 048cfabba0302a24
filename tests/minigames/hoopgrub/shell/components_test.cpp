#include <gtest/gtest.h>

#include "engine/input/input_feed.h"
#include "engine/input/screen_keyboard.h"
#include "engine/rig/rig.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "minigames/hoopgrub/shell/item_tiles.h"
#include "minigames/hoopgrub/shell/item_windows.h"
#include "minigames/hoopgrub/shell/scroll_list.h"
#include "minigames/hoopgrub/shell/test_change_skin.h"
#include "minigames/hub/framework/tv_back_navigation.h"
#include "platform/device.h"
#include "support/engine_test.h"

namespace game::hoopgrub {
namespace {

using HoopgrubShellParts = support::EngineTest;

TEST(HoopgrubShellTexts, PricesAndProgressReadAsTheShopShowsThem) {
    EXPECT_EQ(NectarText(5, Language::English), "05");
    EXPECT_EQ(NectarText(150, Language::English), "150");
    EXPECT_EQ(NectarText(4000, Language::English), "4,000");
    EXPECT_EQ(NectarText(1234567, Language::English), "1,234,567");
    // The mini-game's shop groups a price as the game's own shop does: 4,000 would read as four in Portuguese.
    EXPECT_EQ(NectarText(4000, Language::Portuguese), "4.000");
    EXPECT_EQ(NectarText(4000, Language::Russian), "4000");
    EXPECT_EQ(NectarText(12000, Language::Russian), "12\u00a0000");
    EXPECT_EQ(AdsProgressText(2, 5), "2/5");
    EXPECT_EQ(getItemTypeFromIndex(2), ItemType::Background);
    EXPECT_EQ(getItemTypeFromIndex(7), ItemType::OutFit);
    EXPECT_EQ(getItemTypeFromIndex(-1), ItemType::OutFit);
    EXPECT_EQ(getIndexFromItemType(ItemType::Music), 3);
}

// The test component runs out after its third skin: a fourth call leaves both figures as they are.
TEST_F(HoopgrubShellParts, ChangingSkinsStopsWhenTheListsRunOut) {
    Node* node = Node::Create("Skins");
    auto* thrower = Node::Create("Thrower", node)->Add<engine::Rig>();
    auto* ball = Node::Create("Ball", node)->Add<engine::Rig>();
    thrower->SetRig("hg_thrower");
    ball->SetRig("hg_ball");
    auto* tool = node->Add<TestChangeSkin>();
    tool->character = thrower;
    tool->ball = ball;
    tool->characterSkins = {"Basic", "Cool", "King"};
    tool->ballSkins = {"Berry", "Pea", "Acorn"};
    tool->animation = "ThrowScore";
    for (int call = 0; call < 4; ++call) tool->ChangeSkin();
    EXPECT_EQ(thrower->Skin(), "King");
    EXPECT_EQ(ball->Skin(), "Acorn");
    EXPECT_EQ(tool->Index(), 3);
}

// With five entries or more the buttons show only where there is more to see; with fewer they are left alone.
TEST_F(HoopgrubShellParts, AScrollListShowsItsButtonsOnlyWithFiveEntriesOrMore) {
    for (const int entries : {4, 5}) {
        Node* list = engine::Instantiate("ScrollColumn");
        Node* content = list->Find("Content");
        for (int i = 0; i < entries; ++i) Node::Create("Entry", content)->SetSize({400, 300});
        auto* up = Node::Create("Up", list)->Add<engine::Button>();
        auto* down = Node::Create("Down", list)->Add<engine::Button>();
        auto* scroller = list->Add<ScrollList>();
        scroller->scrollRect = list->Get<engine::ScrollView>();
        scroller->upBtn = up;
        scroller->downBtn = down;
        Frames(2);
        EXPECT_EQ(up->GetNode()->IsActiveSelf(), entries < 5) << entries;  // at the top: nothing above
        EXPECT_TRUE(down->GetNode()->IsActiveSelf()) << entries;
        down->Click();
        Wait(0.6f);
        down->Click();
        Wait(0.6f);
        EXPECT_FLOAT_EQ(scroller->scrollPoint, 0) << entries;
        EXPECT_TRUE(up->GetNode()->IsActiveSelf()) << entries;
        EXPECT_EQ(down->GetNode()->IsActiveSelf(), entries < 5) << entries;
        list->Destroy();
        Frames(1);
    }
}

// Hoopgrub steps down the back chain before it runs the action, so an action that opens the next panel adds its
// successor after the chain has moved on; with the chain empty the back key quits.
TEST_F(HoopgrubShellParts, TheBackKeyStepsDownBeforeTheActionRuns) {
    platform::Device().kind = platform::DeviceKind::Tv;
    auto* back = Node::Create("Back")->Add<minigame::TvBackNavigationManager>();
    back->popBeforeRunning = true;
    back->escapeOnly = true;
    Frames(1);
    back->EnterGame(engine::ActiveScene());

    std::vector<std::string> ran;
    back->AddState([&] { ran.push_back("pause"); });
    back->AddState([&, back] {
        ran.push_back("quit question");
        // The chain has moved on already: the action that opens the next panel comes after the pause's.
        back->AddState([&] { ran.push_back("yes"); });
    });
    const auto press = [&] {
        engine::InputFeed::KeyDown(engine::Key::Escape);
        Frames(1);
        engine::InputFeed::KeyUp(engine::Key::Escape);
        back->ReleaseBackLock();
        Frames(1);
    };
    press();
    press();
    press();
    EXPECT_EQ(ran, (std::vector<std::string>{"quit question", "yes", "pause"}));
    EXPECT_FALSE(engine::IsQuitRequested());
    press();  // an empty chain quits
    EXPECT_TRUE(engine::IsQuitRequested());
    EXPECT_FALSE(back->IsLocked());
    platform::Device().kind = platform::DeviceKind::Phone;
}

}  // namespace
}  // namespace game::hoopgrub
