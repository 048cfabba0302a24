/*
 * Checks how views, scenes and view loaders come and go. Views are driven by signals or through
 * their manager, scenes through the scene manager, and both finish over later frames, so the tests
 * wait before they look. Several checks hold a Ref to something that should disappear and then
 * test whether it still points to anything.
 */
#include "engine/scene/templates.h"
#include "support/game_test.h"
#include "ui/messages.h"
#include "ui/scenes/scene_manager.h"
#include "ui/views/ui_view_loader_manager.h"
#include "ui/views/view_loader.h"

namespace game {
namespace {

using BrekConstant::UIView;

class NavigationTest : public support::GameTest {
protected:
    void SetUp() override {
        AddContent("tests/ui/content");
        StartOnStage();
    }

    // Lists the views that are not hidden, in the manager's own order and each followed by a
    // space, once a second has let the transitions end.
    std::string ScreensAfterAMoment() {
        Wait(1);
        std::string names;
        for (const auto& view : BrekUIViewLoaderManager::Instance()->views) {
            if (!view->IsHidden()) names += view->Name() + " ";
        }
        return names;
    }
};

TEST_F(NavigationTest, ScreensTakeTurnsOthersShowOverThemAndTheFirstComesBack) {
    engine::Instantiate("ThreeScreens");
    const std::pair<const char*, const char*> kSteps[] = {
        {"Alchemy", "Alchemy "}, {"Gallery", "Gallery "}, {"Daily", "Gallery DailyRewards "}};
    for (const auto& [signal, screens] : kSteps) {
        engine::SendSignal("Test", signal);
        EXPECT_EQ(ScreensAfterAMoment(), screens);
    }
    // Alchemy and Gallery replaced what was there, while DailyRewards came up over Gallery. Hiding
    // Gallery therefore brings MainMenu back and leaves DailyRewards standing.
    BrekUIViewLoaderManager::Instance()->HideView(UIView::Gallery);
    EXPECT_EQ(ScreensAfterAMoment(), "MainMenu DailyRewards ");
}

TEST_F(NavigationTest, HidingAViewTellsTheMenuWhatToCheck) {
    engine::Instantiate("ThreeScreens");
    std::string heard;
    engine::MessageStream("MainMenuCheckRewatd").Subscribe(this, [&] { heard += "reward "; });
    engine::MessageStream("CheckTutorial").Subscribe(this, [&](const engine::Signal& signal) {
        heard += base::EnumName(signal.As<UIView>());
    });

    BrekUIViewLoaderManager& views = *BrekUIViewLoaderManager::Instance();
    views.ShowView(UIView::Mission, false, [&] { heard += "shown "; });
    // Hiding in the same frame overtakes the showing, so "shown" is never heard. The two hides
    // together send the menu one reward check and one tutorial check.
    views.HideView(UIView::Mission, false, [&] { heard += "hidden "; });
    views.HideView(UIView::DailyRewards);
    Wait(0.4f);
    EXPECT_EQ(heard, "hidden reward MainMenu");
    EXPECT_FALSE(views.CurrentView);
}

TEST_F(NavigationTest, AHeldBackLoadReportsProgressAndCompletesAfterItsManagerHasGone) {
    // This Ref does not keep the manager alive: it turns false when the manager is destroyed, as
    // the last check expects.
    const Ref<BrekSceneManager> manager = BrekSceneManager::Instance();
    float progress = 0;
    std::string loaded;
    engine::SetTimeScale(0);
    manager->LoadSceneSingle(
        "Scene1", false, [&](float share) { progress = share; }, [&](const std::string& name) { loaded = name; });
    // A held-back load stops at 0.9 and reports no name yet; it completes a moment later, even at
    // time scale 0.
    Until([&] { return progress >= 0.9f; });
    EXPECT_EQ(loaded, "");
    Wait(0.4f);
    EXPECT_EQ(loaded, "Scene1");
    EXPECT_FALSE(manager);
}

TEST_F(NavigationTest, AnAddedSceneComesAndGoes) {
    BrekSceneManager& scenes = *BrekSceneManager::Instance();
    scenes.LoadSceneAdditive("Scene1");
    Until([&] { return scenes.CurrentScene == "Scene1"; });
    EXPECT_TRUE(scenes.IsSceneActive("cene"));

    int completions = 0;
    // With no such scene to unload, the callback runs before the call returns, so the count is
    // read without waiting.
    scenes.UnloadSceneAdditive("Demo", "Nowhere", [&](auto&) { ++completions; });
    EXPECT_EQ(completions, 1);
    scenes.UnloadSceneAdditive("Scene1", "Stage", [&](auto&) { ++completions; });
    Until([&] { return completions == 2; });
    EXPECT_EQ(engine::ActiveScene(), "Stage");
    EXPECT_EQ(scenes.PreviousScene, "Scene1");
}

TEST_F(NavigationTest, AViewLoaderKeepsATemplatesContentRebuildsABundlesAndSurvivesAMissingOne) {
    auto* loader = engine::FindNode("Canvas")->Add<BrekViewLoader>();
    // Both sources have the same name, so only IsLoadByBundle decides which is used.
    loader->contentTemplate = loader->bundleKey = "SamplePanel";
    for (const bool byBundle : {false, true}) {
        loader->IsLoadByBundle = byBundle;
        loader->ShowView();
        Until("SamplePanel");
        const Ref<Node> first = loader->Content();
        loader->HideView();
        EXPECT_FALSE(Shows("SamplePanel"));
        loader->ShowView();
        Until("SamplePanel");
        // A template's content is hidden and shown again, so the first node lives on; a bundle's
        // is destroyed and built anew.
        EXPECT_EQ(static_cast<bool>(first), !byBundle);
    }
    Allow("BrekViewLoader/InitView");
    loader->bundleKey = "NoSuchView";
    loader->ShowView();
    Frames(2);
    EXPECT_FALSE(loader->IsInitView());
}

TEST_F(NavigationTest, TheSampleLeadsToItsSecondSceneAndBack) {
    engine::LoadScene("Demo");
    Play("until LoadView\ntap LoadView\nwait 1.2\ntap SampleView/Open\nuntil SamplePanel\ntap Open\nuntil LoadView");
}

}  // namespace
}  // namespace game
