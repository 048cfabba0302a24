#include "core/text/texts.h"
#include "engine/input/input_feed.h"
#include "minigames/hub/framework/controller_manager.h"
#include "minigames/hub/framework/panel_host.h"
#include "minigames/stingfall/sf_misc.h"
#include "support/game_test.h"

namespace game::stingfall {
namespace {

using StingfallMisc = support::GameTest;

// A preloader fetches its template as its object starts and holds the load; a name the catalogue lacks ends the load
// with its error.
TEST_F(StingfallMisc, APreloaderHoldsTheLoadOfItsTemplate) {
    StartOnStage();
    auto* queen = Node::Create("Queen")->Add<SFPrefabLoader>();
    queen->prefabName = "QueenHornet";
    auto* missing = Node::Create("Missing")->Add<SFPrefabLoader>();
    missing->prefabName = "NoSuchCreep";
    EXPECT_FALSE(queen->LoadHandle());
    Frames(3);
    ASSERT_TRUE(queen->LoadHandle());
    EXPECT_TRUE(queen->LoadHandle()->isDone);
    EXPECT_TRUE(queen->LoadHandle()->succeeded);
    ASSERT_TRUE(missing->LoadHandle());
    EXPECT_TRUE(missing->LoadHandle()->isDone);
    EXPECT_FALSE(missing->LoadHandle()->succeeded);
    EXPECT_NE(missing->LoadHandle()->error.find("NoSuchCreep"), std::string::npos);
}

// The message panel of the scene: it keeps the texts it is shown with.
struct Messages : minigame::MiniGamePanel {
    void OnProperties(const std::any& properties) override { shown.push_back(std::any_cast<std::string>(properties)); }
    std::vector<std::string> shown;
};

// Stingfall's controller messages are its texts, in the player's language.
TEST_F(StingfallMisc, AControllerThatComesAndGoesIsToldInThePlayersLanguage) {
    StartOnStage();
    SetTextLanguage(Language::Vietnamese);
    Node* host = Node::Create("Panels");
    host->Add<minigame::UIManager>();
    auto* messages = Node::Create(std::string(minigame::ControllerManager::kMessagePanel), host)->Add<Messages>();
    auto* controllers = Node::Create("Controllers")->Add<minigame::ControllerManager>();
    controllers->connectedKey = "SF_CONTROLLER_CONNECTED";
    controllers->disconnectedKey = "SF_CONTROLLER_DISCONNECTED";
    Frames(3);
    engine::InputFeed::GamepadsConnected({"Pad {1}"});
    Frames(2);
    engine::InputFeed::GamepadsConnected({});
    Frames(2);
    EXPECT_EQ(messages->shown, (std::vector<std::string>{"Đã kết nối tay cầm: Pad {1}.", "Đã ngắt kết nối tay cầm."}));
    SetTextLanguage(Language::English);
}

}  // namespace
}  // namespace game::stingfall
