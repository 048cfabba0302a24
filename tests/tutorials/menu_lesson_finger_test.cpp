// The lessons point at what a player must press, and stay on it; in the loadout nothing else takes a tap meanwhile.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <tuple>
#include <utility>
#include <vector>

#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/tutorials/menu/tutorial_menu.h"
#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/hit_test.h"
#include "engine/widgets/popup.h"
#include "play/target.h"
#include "support/game_test.h"

namespace game {
namespace {

class MenuLessonFingerTest : public support::GameTest {
protected:
    MenuLessonFingerTest() { AddContent("tests/tutorials/content"); }  // the menu lessons switched on

    static Vec2 CentreOf(std::string_view path) {
        const auto spots = play::FindSpots(path);
        return spots.empty() ? Vec2{-1, -1} : spots.front().position;
    }

    // On the screen, of a node that must be there: an empty rectangle, which overlaps nothing, would prove nothing.
    static base::Rect RectOf(std::string_view path) {
        const auto spots = play::FindSpots(path);
        EXPECT_FALSE(spots.empty()) << path;
        return spots.empty() ? base::Rect{} : engine::ScreenRect(*spots.front().node);
    }

    // From the main menu to level 7's loadout, where the lesson shows the way to the medicine's skill tree.
    void ToLevelSevensSkillTreeLesson(std::string_view launch) {
        Play(std::string(launch) + "\ngiven level=7 away=0 flower=100");
        Until("MainMenu");
        Gone("PopupLoading");
        Tap("BtnPlay");
        Until("LevelNormal_7");
        Wait(1);
        Tap("LevelNormal_7");
        Play("include steps/level_detail_to_loadout.steps");
        Until("text:TUTORIAL_V2_L7_POWERUP_SKILL_TREE");
        Wait(1.5f);
    }

    // What Upgrade costs stays readable while the lesson points at it: the finger presses Upgrade to the right of the
    // price, its glove hanging down and right from the tip, and neither the words nor the ring that closes in on the
    // press stands on the price.
    static void ExpectUpgradesPriceInView() {
        const base::Rect price = RectOf("PopupPowerUpSkillTree/Panel/Body/Offer/Learn/Price");
        const Vec2 tip = CentreOf("lesson:tap");
        EXPECT_TRUE(RectOf("PopupPowerUpSkillTree/Panel/Body/Offer/Learn").Contains(tip));
        EXPECT_GT(tip.x, price.max.x);
        for (const char* mark : {"TutorialOverlay/Content/Box", "TutorialOverlay/Content/Highlight"}) {
            EXPECT_FALSE(RectOf(mark).Overlaps(price)) << mark;
        }
    }
};

// The first lesson presses Arsyn's card to the right of its price, so that neither the finger nor the ring that
// closes in on the press stands on the pollen that the card costs.
TEST_F(MenuLessonFingerTest, TheFirstLessonLeavesArsynsPriceInView) {
    Play(
        "until Login/Guest\ngone BootOverlay\ntap Login/Guest\nuntil MainMenu\ngone PopupLoading\n"
        "until text:TUTORIAL_MENU_L1_PLAY 10\nwait 1\ntap lesson:tap\nuntil text:TUTORIAL_V2_L1_SELECT_TOWER\nwait "
        "1.5");
    const Node* card = TutorialV2Manager::Instance()->GetTarget("L1_SELECT_TOWER");
    ASSERT_TRUE(card && card->Find("Cost"));
    const base::Rect price = engine::ScreenRect(*card->Find("Cost"));
    const Vec2 tip = CentreOf("lesson:tap");
    EXPECT_TRUE(engine::ScreenRect(*card).Contains(tip));
    EXPECT_GT(tip.x, price.max.x);
    for (const char* mark : {"TutorialOverlay/Content/Box", "TutorialOverlay/Content/Highlight"}) {
        EXPECT_FALSE(RectOf(mark).Overlaps(price)) << mark;
    }
}

// Level 3's loadout in a language and a shape of screen: the boost's tail points at Boost, where the finger presses,
// rather than at its neighbours Level up and Skills.
class BoostLessonTest : public MenuLessonFingerTest,
                        public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(BoostLessonTest, ItsTailPointsAtBoost) {
    const auto [language, size] = GetParam();
    Play(fmt::format("language {}\nsize {}\ngiven level=3 away=0", language, size));
    Until("MainMenu");
    Gone("PopupLoading");
    Tap("BtnPlay");
    Until("LevelNormal_3");
    Wait(1);
    Tap("LevelNormal_3");
    Play("include steps/level_detail_to_loadout.steps");
    Until("text:TUTORIAL_V2_L3_BOOST_BUTTON");
    Wait(1.5f);
    const base::Rect boost = RectOf("OwnedTowers/Info/Buttons/Boost");
    EXPECT_TRUE(boost.Contains(CentreOf("lesson:tap")));
    // The tip of the tail on show: at the corner or the middle of the side that it stands on.
    std::optional<Vec2> tip;
    for (const char* side :
         {"TailBottomLeft", "TailBottomRight", "TailTopLeft", "TailTopRight", "TailLeft", "TailRight"}) {
        const auto spots = play::FindSpots(fmt::format("TutorialOverlay/Content/Box/{}", side));
        if (spots.empty()) continue;
        const base::Rect tail = engine::ScreenRect(*spots.front().node);
        const std::string_view name(side);
        const float x = name.ends_with("Left") ? tail.min.x : tail.max.x;
        const float y = name.starts_with("TailBottom") ? tail.min.y
                        : name.starts_with("TailTop")  ? tail.max.y
                                                       : tail.Center().y;
        tip = Vec2{x, y};
    }
    ASSERT_TRUE(tip) << "no tail on show";
    const float toBoost = glm::length(boost.Center() - *tip);
    for (const char* neighbour : {"OwnedTowers/Info/Buttons/LevelUp", "OwnedTowers/Info/Buttons/Skills"}) {
        EXPECT_LT(toBoost, glm::length(RectOf(neighbour).Center() - *tip)) << neighbour;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BoostLessonTest,
                         testing::Values(std::pair{"English", "1920x1080"}, std::pair{"Russian", "1024x768"},
                                         std::pair{"Thai", "1920x822"}));

// The new game's lesson points at its card's Play, leaves it in view, and a tap there ends the lesson and starts the
// game; its text keeps clear of the card.
TEST_F(MenuLessonFingerTest, TheNewGamesLessonShowsItsPlayAndATapThereStartsIt) {
    Play("given away=0 level=31");
    Until("text:TUTORIAL_MENU_MINIGAME_OPEN", 10);
    Wait(1);
    Tap("lesson:tap");
    Until("text:TUTORIAL_MENU_MINIGAME_CARD", 10);
    Wait(1.5f);
    const auto pointed = TutorialMenu::Instance()->PointedAt();
    ASSERT_TRUE(pointed);
    const Vec2 play = CentreOf("MINI_HOOPGRUB/TimePlayed/Play");
    EXPECT_NEAR(pointed->x, play.x, 1);
    EXPECT_NEAR(pointed->y, play.y, 1);
    EXPECT_FALSE(engine::FindNode("TutorialMenu/DescGuide")
                     ->WorldRect()
                     .Overlaps(engine::FindNode("MINI_HOOPGRUB/TimePlayed/Play")->WorldRect()));
    // Skip stands clear of every card, their badges too.
    const base::Rect skip = engine::FindNode("TutorialMenu/Skip")->WorldRect();
    for (const char* card : {"MINI_STINGFALL", "MINI_HOOPGRUB", "MINI_CYCLOPUFF"}) {
        EXPECT_FALSE(skip.Overlaps(engine::FindNode(card)->WorldRect())) << card;
    }
    Tap("lesson:tap");
    EXPECT_FALSE(TutorialMenu::Instance() && TutorialMenu::Instance()->IsTutorialActive());
    Until("StartBonus/Panel/Skip", 10);  // Hoopgrub's run begins
}

// Level 7 in Russian: the finger stands on Навыки, whose neighbour Купить spends nectar; a tap just beside the button,
// on Купить, buys nothing, and a tap where the finger points opens the skill tree.
TEST_F(MenuLessonFingerTest, TheSkillTreeLessonLetsOnlyItsButtonBePressed) {
    ToLevelSevensSkillTreeLesson("language Russian");
    const auto skills = play::FindSpots("OwnedPowerUps/Pane/Info/Buttons/Skills");
    ASSERT_FALSE(skills.empty());
    const Vec2 pointed = play::FindSpots("lesson:tap").front().position;
    EXPECT_TRUE(engine::ScreenRect(*skills.front().node).Contains(pointed));
    const std::string nectar = play::TextsIn(*play::FindSpots("TopUI/Balances/Nectar/Amount").front().node).front();
    const auto buy = play::FindSpots("OwnedPowerUps/Pane/Info/Buttons/BuyUses");
    ASSERT_FALSE(buy.empty());
    EXPECT_TRUE(buy.front().IsCovered());
    TapAt(buy.front().position);
    Wait(1);
    EXPECT_EQ(play::TextsIn(*play::FindSpots("TopUI/Balances/Nectar/Amount").front().node).front(), nectar);
    EXPECT_TRUE(play::FindSpots("PopupBuyPowerUpUsage").empty());
    Tap("lesson:tap");
    Until("text:TUTORIAL_V2_L7_POWERUP_UPGRADE_BUTTON");
}

// Level 7 in Russian at 4:3, where the popup and the panels leave least room: over the skill tree the words keep clear
// of the chosen skill's name and what it does, and the lesson's marks of Upgrade's price; in the loadout the words keep
// clear of the details of the power-up that the player takes along.
TEST_F(MenuLessonFingerTest, LevelSevensWordsLeaveWhatTheyTeachInView) {
    ToLevelSevensSkillTreeLesson("language Russian\nsize 1024x768");
    Tap("lesson:tap");
    for (const char* step : {"text:TUTORIAL_V2_L7_POWERUP_UPGRADE_BUTTON", "text:TUTORIAL_V2_L7_POWERUP_BACK_BUTTON"}) {
        Until(step);
        Wait(1);
        for (const char* words :
             {"PopupPowerUpSkillTree/Panel/Body/Offer/SkillName", "PopupPowerUpSkillTree/Panel/Body/Offer/SkillText"}) {
            EXPECT_FALSE(RectOf("TutorialOverlay/Content/Box").Overlaps(RectOf(words))) << step << " " << words;
        }
        if (std::string_view(step).ends_with("UPGRADE_BUTTON")) ExpectUpgradesPriceInView();
        Tap("lesson:tap");
    }
    Until("text:TUTORIAL_V2_L7_PLAY_BUTTON");
    Wait(1);
    EXPECT_FALSE(RectOf("TutorialOverlay/Content/Box").Overlaps(RectOf("OwnedPowerUps/Pane/Info")));
}

// The third game's lesson, at 4:3 where the cards are narrowest: its words stand on that card, over its Play, so that
// their tail points down at what the finger shows rather than at the card beside it.
TEST_F(MenuLessonFingerTest, TheThirdGamesWordsStandOnItsCard) {
    Play("size 1024x768\ngiven away=0 level=52");
    Until("text:TUTORIAL_MENU_MINIGAME_OPEN", 10);
    Wait(1);
    Tap("lesson:tap");
    Until("text:TUTORIAL_MENU_MINIGAME_CARD", 10);
    Wait(1.5f);
    const base::Rect words = engine::FindNode("TutorialMenu/DescGuide")->WorldRect();
    const base::Rect card = engine::FindNode("MINI_CYCLOPUFF")->WorldRect();
    const base::Rect play = engine::FindNode("MINI_CYCLOPUFF/TimePlayed/Play")->WorldRect();
    EXPECT_GE(words.min.x, card.min.x);
    EXPECT_LE(words.max.x, card.max.x);
    EXPECT_GT(words.min.y, play.max.y);  // above it
    EXPECT_FALSE(words.Overlaps(engine::FindNode("MINI_CYCLOPUFF/TimePlayed/Plays")->WorldRect()));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// On every shape of screen the lessons' own marks cover nothing that the player reads or presses meanwhile: over the
// loadout, Skip leaves the lesson's words, what it points at, the cards, the buttons and the balances (the energy most
// of all, which Play spends); at the alchemist's, the guide's words leave her title ribbon and the balances.
class LessonMarks : public MenuLessonFingerTest {
protected:
    // What Skip stands on: every shown text and control but its own and the screen-wide blockers, and over a popup
    // only the popup's and the lesson's, the rest being dimmed and out of play.
    static void ExpectSkipCoversNothing(std::string_view step) {
        const Node* skip = engine::FindNode("TutorialOverlay/Content/Skip");
        ASSERT_TRUE(skip && engine::IsShown(*skip)) << step;
        const base::Rect seat = engine::ScreenRect(*skip);
        const engine::Popup* popup = engine::Popup::Topmost();
        const Node* overlay = engine::FindNode("TutorialOverlay");
        const base::Rect screen{{0, 0}, engine::Screen::CanvasSize()};
        const auto inPlay = [&](const Node& node) {
            if (node.IsInside(skip) || skip->IsInside(&node)) return false;
            return !popup || node.IsInside(popup->GetNode()) || node.IsInside(overlay);
        };
        for (const engine::VisibleText& shown : engine::VisibleTexts()) {
            if (inPlay(*shown.node)) EXPECT_FALSE(seat.Overlaps(shown.rect)) << step << ": " << shown.node->Path();
        }
        for (engine::Node* node : play::ShownControls()) {
            const base::Rect rect = engine::ScreenRect(*node);
            if (!inPlay(*node) || rect.Size().x >= screen.Size().x / 2) continue;  // a blocker or a page, not a control
            EXPECT_FALSE(seat.Overlaps(rect)) << step << ": " << node->Path();
        }
        for (const char* mark :
             {"TutorialOverlay/Content/Box", "TutorialOverlay/Content/Highlight", "TutorialOverlay/Content/Finger"}) {
            for (const play::Spot& spot : play::FindSpots(mark)) {
                EXPECT_FALSE(seat.Overlaps(engine::ScreenRect(*spot.node))) << step << ": " << mark;
            }
        }
    }
};

// Each loadout lesson, step by step: the words that show, and what goes on to the next.
struct LoadoutLesson {
    int level;
    const char* given;
    std::vector<std::pair<const char*, const char*>> steps;  // the step's text, then the tap that ends it

    friend void PrintTo(const LoadoutLesson& lesson, std::ostream* out) { *out << "level " << lesson.level; }
};

const LoadoutLesson kLoadoutLessons[] = {
    {1, "", {{"TUTORIAL_V2_L1_SELECT_TOWER", "lesson:tap"}, {"TUTORIAL_V2_L1_PLAY_BUTTON", ""}}},
    {2, "genes=100 flower=100", {{"TUTORIAL_V2_L2_UPGRADE_BUTTON", "lesson:tap"}, {"TUTORIAL_V2_L2_PLAY_BUTTON", ""}}},
    {3, "", {{"TUTORIAL_V2_L3_BOOST_BUTTON", "lesson:tap"}, {"TUTORIAL_V2_L3_PLAY_BUTTON", ""}}},
    {4, "", {{"TUTORIAL_V2_L4_INTRO", ""}}},
    {5, "", {{"TUTORIAL_V2_L5_INTRO", ""}}},
    {6, "", {{"TUTORIAL_V2_L6_UNLOCK_POWERUP", ""}, {"TUTORIAL_V2_L6_INTRO", ""}}},
    {7,
     "flower=100",
     {{"TUTORIAL_V2_L7_POWERUP_SKILL_TREE", "lesson:tap"},
      {"TUTORIAL_V2_L7_POWERUP_UPGRADE_BUTTON", "lesson:tap"},
      {"TUTORIAL_V2_L7_POWERUP_BACK_BUTTON", "lesson:tap"},
      {"TUTORIAL_V2_L7_PLAY_BUTTON", ""}}},
    {11, "", {{"TUTORIAL_V2_L11_INTRO", ""}}},
    {13, "", {{"TUTORIAL_V2_L13_INTRO", "TutorialOverlay/TapToNext"}, {"TUTORIAL_V2_L13_OPEN_POWERUP_TAB", ""}}},
    {27, "", {{"TUTORIAL_V2_L27_INTRO", "TutorialOverlay/TapToNext"}, {"TUTORIAL_V2_L27_BLOCK_TOWER_BOX", ""}}},
    {30, "", {{"TUTORIAL_V2_L30_INTRO", "TutorialOverlay/TapToNext"}, {"TUTORIAL_V2_L30_SELECT_SECOND_TOWER", ""}}},
};

class SkipOverTheLoadoutTest : public LessonMarks,
                               public testing::WithParamInterface<std::tuple<LoadoutLesson, const char*>> {};

TEST_P(SkipOverTheLoadoutTest, CoversNothingThatALessonShowsOrAsksFor) {
    const auto& [lesson, size] = GetParam();
    Play(fmt::format("size {}\ngiven level={} away=0 {}", size, lesson.level, lesson.given));
    Until("MainMenu");
    Gone("PopupLoading");
    if (!play::FindSpots("TutorialMenu/Skip").empty()) Tap("TutorialMenu/Skip");  // a menu lesson due meanwhile
    Tap("BtnPlay");
    Until(fmt::format("LevelNormal_{}", lesson.level));
    Wait(1);
    Tap(fmt::format("LevelNormal_{}", lesson.level));
    Play("include steps/level_detail_to_loadout.steps");
    for (const auto& [words, next] : lesson.steps) {
        Until(fmt::format("text:{}", words), 10);
        Wait(1.5f);
        ExpectSkipCoversNothing(words);
        if (*next) Tap(next);
    }
}

INSTANTIATE_TEST_SUITE_P(LessonsAndShapes, SkipOverTheLoadoutTest,
                         testing::Combine(testing::ValuesIn(kLoadoutLessons),
                                          testing::Values("1920x1080", "1600x900", "1024x768", "1440x1080",
                                                          "2560x1080")),
                         [](const auto& info) {
                             return fmt::format("Level{}At{}", std::get<0>(info.param).level, std::get<1>(info.param));
                         });

class LessonMarksTest : public LessonMarks, public testing::WithParamInterface<const char*> {};

// At each of her lessons, the hurry's popup too when it shows, the guide's words and portrait leave every control of
// the alchemist's screen, her title and the balances.
TEST_P(LessonMarksTest, TheAlchemistsGuideCoversNothingOfHerScreen) {
    Play(fmt::format("size {}\ngiven level=19 flower=100 amber=10 away=0", GetParam()));
    Until("MainMenu");
    Gone("PopupLoading");
    Until("TutorialMenu/Desc/Text");
    Wait(1.5f);
    Tap("TutorialMenu/Blocker");
    Gone("PopupUnlockMinigame");
    Until("TutorialMenu/DescGuide/Text");
    Wait(1);
    Tap("TutorialMenu/ButtonPassthrough");
    Until("Alchemy");
    const base::Rect screen{{0, 0}, engine::Screen::CanvasSize()};
    for (const auto& [words, press, done] :
         {std::tuple{"TUTORIAL_MENU_ALCHEMIST_BREW", "Pot0/Brew", "Pot0/Skip"},
          std::tuple{"TUTORIAL_MENU_ALCHEMIST_SPEED_UP", "Pot0/Skip", "Pot0/Collect"},
          std::tuple{"TUTORIAL_MENU_ALCHEMIST_COLLECT", "", ""}}) {
        Until(fmt::format("text:{}", words));
        Wait(1);
        const Node* guide = engine::FindNode("TutorialMenu/DescGuide");
        const std::vector<base::Rect> marks = {RectOf("TutorialMenu/DescGuide"),
                                               RectOf("TutorialMenu/DescGuide/Guide")};
        std::vector<std::string> covered;
        for (const char* named : {"Alchemy/Title", "Alchemy/Balances", "TutorialMenu/Skip"}) {
            for (const base::Rect& mark : marks) {
                if (mark.Overlaps(RectOf(named))) covered.emplace_back(named);
            }
        }
        for (engine::Node* control : play::ShownControls()) {
            const base::Rect rect = engine::ScreenRect(*control);
            if (control->IsInside(guide) || rect.Size().x >= screen.Size().x / 2) continue;  // a blocker, not a control
            if (control->Path().find("TutorialMenu/") != std::string::npos) continue;        // the lesson's own
            for (const base::Rect& mark : marks) {
                if (mark.Overlaps(rect)) covered.push_back(control->Path());
            }
        }
        // The pots look alike: her words' tail points at the one that the finger is on, not at its neighbour. A
        // tail at a side points along the row, one below the box at the pot under it.
        const Node* pots = engine::FindNode("Alchemy/Body/Pots/Viewport/Content");
        ASSERT_TRUE(pots);
        std::vector<const Node*> tails;
        for (const Node* tail : guide->Children()) {
            if (tail->Name().starts_with("Tail") && tail->IsActive()) tails.push_back(tail);
        }
        ASSERT_EQ(tails.size(), 1u) << words;
        const std::string side = tails.front()->Name();
        const base::Rect tail = tails.front()->WorldRect();
        const Node* pointedAt = nullptr;
        for (const Node* pot : pots->Children()) {
            const base::Rect column = pot->WorldRect();
            const bool ahead = side == "TailLeft" ? column.max.x <= tail.min.x
                               : side == "TailRight"
                                   ? column.min.x >= tail.max.x
                                   : column.min.x <= tail.Center().x && tail.Center().x < column.max.x;
            if (!ahead || !pot->IsActive()) continue;
            const float by = std::abs(column.Center().x - tail.Center().x);
            if (!pointedAt || by < std::abs(pointedAt->WorldRect().Center().x - tail.Center().x)) pointedAt = pot;
        }
        EXPECT_EQ(pointedAt ? pointedAt->Name() : "nothing", "Pot0") << words << ": " << side;
        EXPECT_TRUE(covered.empty()) << words << " covers " << fmt::format("{}", fmt::join(covered, ", "));
        if (*press) {
            Tap(press);
            Until(done);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, LessonMarksTest,
                         testing::Values("1920x1080", "1600x900", "1024x768", "1440x1080", "2560x1080"));

}  // namespace
}  // namespace game
