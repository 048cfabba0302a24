/*
 * Plays the battle's top bar with simulated taps and drags, and checks what they cost, plant, pick
 * and leave behind. Most tests call Begin, which starts a battle and then sets the pollen; the
 * helpers turn a card's place and a world cell into finger input and wait a moment for the bar to
 * react. The outcome is read back from the battle, the pollen, the time scale and the bar's hold.
 * CarryCard leaves the finger down, so a test has to follow it with LetGoAt or a release.
 */
#include <gmock/gmock.h>

#include "battle/core/pollen_counter.h"
#include "battle/hud/ads/ads_flying_goblin_view.h"
#include "battle/hud/bar/top_ui_tower_item.h"
#include "battle/hud/game_play_top_view.h"
#include "battle/hud/random/random_grants.h"
#include "battle/hud/top_view_boss_health_bar.h"
#include "battle/towers/tower_controller.h"
#include "core/constants.h"
#include "core/player/data_manager.h"
#include "core/player/power_up_skill_tree_data.h"
#include "core/player/tower_data.h"
#include "core/saved_values.h"
#include "core/text/localization_manager.h"
#include "core/units/unit_config_manager.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/scene/signals.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "play/target.h"
#include "rewards/ads/ads_manager.h"
#include "support/battle_test.h"
#include "ui/views/ui_view_loader_manager.h"

namespace game {
namespace {

class TopBarTest : public support::BattleTest {
protected:
    TopBarTest() { loadout = {"TOWER_CATERPILLAR", "TOWER_MILKWEED", "TOWER_PILL_BUG", "TOWER_PHORID_FLY"}; }

    static GamePlayTopView& Bar() { return *Battle().GamePlayTopUI(); }
    static Vec2 OnScreen(Vec2 world) { return engine::Camera::Main()->WorldToScreen(world); }
    // A finger that is up is not enough: a tower or power-up still on its way from a press also
    // keeps the input taken.
    static bool IsInputFree() {
        const FingerHold& hold = Bar().Hold();
        return !hold.IsBusy() && hold.IsSettled(HeldItem::Tower) && hold.IsSettled(HeldItem::PowerUp);
    }

    void Begin(int pollen, std::string_view waveList = "{}") {
        StartBattle(waveList);
        BrekDataManager::Instance()->SetFeatureFlags(
            std::make_shared<FeatureFlags>(FeatureFlags{.enableAdmodAdsPlugin = true}));
        // Comes after StartBattle, so that the tests can reckon from this amount whatever the
        // level gave.
        CollectedPollen().Set(pollen);
        Wait(0.5f);
    }
    // A battle in which the firefly comes at once, offering pollen.
    void BeginWithAFirefly() {
        Begin(0);
        // Changes the loaded asset while the firefly is still to come, since the offer depends on
        // these rates.
        LoadAsset<BrekAdsFlyingGoblinData>("AdsFlyingGoblinData")->appearRatePollen = 100;
        Until([this] { return Shows("Firefly"); }, 40);
        Wait(2);
    }
    void TapTheFirefly() { TapAt(Bar().GetNode()->Parent()->Find("Firefly")->Position()); }

    void DragCard(TowerKind kind, Vec2 world) {
        // The card's position is already on the screen, while the goal is a world place and has to
        // go through the camera.
        DragBetween(Bar().GetTowerUIPosition(kind)->Position(), OnScreen(world));
        Wait(0.3f);
    }
    void CarryCard(TowerKind kind, Vec2 world) {  // the finger stays down
        engine::InputFeed::FingerDown(Bar().GetTowerUIPosition(kind)->Position());
        // Lets the bar see the press on the card before the finger moves off it.
        Frames();
        engine::InputFeed::FingerMove(OnScreen(world));
        Wait(0.3f);
    }
    void LetGoAt(Vec2 world) {
        engine::InputFeed::FingerUp(OnScreen(world));
        Wait(0.3f);
    }
    // Adds to the signed-in player's data, so SignIn has to come first, and StartBattle after it
    // for the deal to count the tower.
    void Own(std::string code) {
        auto record = std::make_shared<TowerData>();
        record->towerCode = std::move(code);
        record->status = TowerStatus::kOwning;
        record->currentTowerlevel = 1;
        BrekDataManager::Instance()->GetTowerData()->AddNormalTowerData(record);
    }
};

TEST_F(TopBarTest, ACardsLevelSpeaksThePlayersLanguage) {
    Begin(150);
    // The bar is already up when the language changes, so the card has to renew a text that it has
    // shown.
    LocalizationManager::Instance()->ChangeLanguage(Language::Vietnamese);
    Frames(2);
    const std::string card = TextOf(Bar().GetTowerUIPosition(TowerKind::Caterpillar)->Path());
    EXPECT_THAT(card, testing::HasSubstr("Cấp "));
    EXPECT_THAT(card, testing::Not(testing::HasSubstr("Lv.")));
}

TEST_F(TopBarTest, ADragPaysAndRechargesAndTapsDoNotEndTheRecharge) {
    Begin(150);
    // The drop is off the middle of the cell and must snap to it: 2.3, 1.8 becomes 2, 2. The
    // caterpillar costs 100, which leaves 50 of the 150.
    DragCard(TowerKind::Caterpillar, {2.3f, 1.8f});
    ASSERT_EQ(Battle().PlacedTowerCount(), 1);
    EXPECT_EQ(Battle().Towers()[0]->GetNode()->Position(), Vec2(2, 2));
    EXPECT_TRUE(Battle().Towers()[0]->IsDeploy());
    Expect("PollenBox", "50");

    // Enough for several more towers, so that only the recharge can refuse the taps and the cell
    // below.
    CollectedPollen().Set(500);
    for (int tap = 0; tap < 3; ++tap) {
        Tap("TowerBox/Caterpillar");
        Wait(0.3f);
    }
    Tap("cell:4,4");
    EXPECT_TRUE(Bar().IsTowerItemRecharging(TowerKind::Caterpillar));
    EXPECT_EQ(Pollen(), 500);
    Until([] { return !Bar().IsTowerItemRecharging(TowerKind::Caterpillar); }, 6);
}

TEST_F(TopBarTest, ATapPicksASecondPutsBackAndTheLastPickIsPlanted) {
    Begin(100);
    const auto tap = [this](std::string_view target) {
        Tap(target);
        Wait(0.3f);
    };
    // The first tap picks the card and the second puts it back, so the tap on the cell has nothing
    // to plant.
    tap("TowerBox/Caterpillar");
    tap("TowerBox/Caterpillar");
    tap("cell:1,1");
    EXPECT_EQ(Battle().PlacedTowerCount(), 0);

    // Picking the card replaces the tool in hand. The tap on the cell therefore plants for 100
    // pollen instead of removing.
    tap("RemovalTool");
    tap("TowerBox/Caterpillar");
    tap("cell:8,0");
    EXPECT_EQ(Battle().PlacedTowerCount(), 1);
    EXPECT_EQ(Pollen(), 0);

    // Removal pays nothing back: the pollen stays at 0.
    tap("RemovalTool");
    tap("cell:8,0");
    EXPECT_EQ(Battle().PlacedTowerCount(), 0);
    EXPECT_EQ(Pollen(), 0);
    EXPECT_TRUE(IsInputFree());
}

// A dealt card comes with its button up, which put back whatever was picked, so the tool under the finger removed
// nothing.
TEST_F(TopBarTest, APowerUpDealtWhileTheRemovalToolIsPickedLeavesTheToolInHand) {
    Begin(0, R"({"coreGamePlay": "CORE_GAMEPLAY_4", "powerUpUseRandomLogic": "RandomPowerUps"})");
    Deploy("TOWER_PILL_BUG", 2, 2);
    Tap("RemovalTool");
    Wait(0.3f);
    // Deals the card directly, because waiting for the level's own deal would leave the moment
    // open.
    Bar().DealPowerUpCard(BrekUnitConfigManager::Instance()->GetConfigPowerUpByCode("POWERUP_FREEZE"));
    Frames(2);
    EXPECT_TRUE(Bar().Hold().IsPicked(HeldItem::RemovalTool));
    Tap("cell:2,2");
    Wait(0.3f);
    EXPECT_EQ(Battle().PlacedTowerCount(), 0);
    EXPECT_TRUE(IsInputFree());
}

TEST_F(TopBarTest, ARefusedDropCostsNothingAndLeavesTheInputFree) {
    Begin(1000, R"({"blockedLane1": true})");
    Deploy("TOWER_PILL_BUG", 3, 2);
    // Each place is refused for its own reason: a taken cell, off the lawn to the right, to the
    // left and at the top, the blocked lane, and a phorid fly with no hive under it. The 1000
    // pollen rules out the price as a reason.
    const std::pair<TowerKind, Vec2> drops[] = {
        {TowerKind::Caterpillar, {3, 2}},     {TowerKind::Caterpillar, {8.7f, 2}}, {TowerKind::Caterpillar, {-0.8f, 2}},
        {TowerKind::Caterpillar, {4, 4.45f}}, {TowerKind::Caterpillar, {4, 0}},    {TowerKind::PhoridFly, {5, 3}},
    };
    for (const auto& [kind, place] : drops) {
        SCOPED_TRACE(fmt::format("{}, {}", place.x, place.y));
        DragCard(kind, place);
        // After the refused drag the same place is tried the other way: the tap picks the card,
        // and the drag from cell 6,2 carries it across the lawn.
        TapAt(Bar().GetTowerUIPosition(kind)->Position());
        DragBetween(OnScreen({6, 2}), OnScreen(place));
        Wait(0.3f);
        EXPECT_EQ(Battle().PlacedTowerCount(), 1);
        EXPECT_EQ(Pollen(), 1000);
        EXPECT_TRUE(IsInputFree());
    }
    EXPECT_TRUE(Shows("Toast"));
    // A good drop still works at once, so none of the refusals has started a recharge or left the
    // card stuck.
    DragCard(TowerKind::Caterpillar, {4, 2});
    EXPECT_EQ(Battle().PlacedTowerCount(), 2);
}

TEST_F(TopBarTest, AnInterruptedDragLeavesTheInputFreeAndThePauseInForce) {
    Begin(1000);
    CarryCard(TowerKind::Caterpillar, {2, 2});
    // Stands for a touch that the system takes away: it must count as no drop, even with a free
    // cell under the finger.
    engine::InputFeed::ReleaseAll();
    Wait(0.3f);
    EXPECT_EQ(Pollen(), 1000);
    EXPECT_TRUE(IsInputFree());

    // A second finger comes and goes.
    CarryCard(TowerKind::Caterpillar, {2, 2});
    // The other finger has its own index; its lifting must not drop the tower that the first one
    // carries.
    engine::InputFeed::FingerDown(OnScreen({5, 1}), 1);
    Frames(2);
    engine::InputFeed::FingerUp(OnScreen({5, 1}), 1);
    Frames(2);
    LetGoAt({2, 2});
    ASSERT_EQ(Battle().PlacedTowerCount(), 1);
    EXPECT_EQ(Battle().Towers()[0]->GetNode()->Position(), Vec2(2, 2));

    // Refused behind the pause popup.
    CarryCard(TowerKind::PillBug, {2, 2});
    // The cell is already taken by the caterpillar, so the drop is refused while the popup is
    // open. Ending the drag must not set time going again, and the pollen stays at the 900 left
    // after the first tower.
    Press(engine::Key::Escape);
    Until("PopupPauseGame");
    LetGoAt({2, 2});
    EXPECT_EQ(engine::TimeScale(), 0);
    EXPECT_EQ(Pollen(), 900);
    EXPECT_TRUE(IsInputFree());
}

TEST_F(TopBarTest, ANestTakesOnlyItsOwnEater) {
    // Only the phorid fly may be planted on the fire ant hive, and it may not go on the wasp nest.
    // The two refusals carry different messages, so the toasts tell them apart.
    Begin(1000, R"({"enemyFromSettings": [{"position": [5, 2], "enemy": "ENEMY_FIRE_ANT_HIVE"},
                                          {"position": [5, 0], "enemy": "ENEMY_WASP_NEST"}]})");
    DragCard(TowerKind::Caterpillar, {5, 2});
    Expect("Toast", Tr("YOU_CANT_DEPLOY_THERE"));
    DragCard(TowerKind::PhoridFly, {5, 0});
    Expect("Toast", Tr("DRILLPHOR_CANT_DEPLOY_THERE"));
    EXPECT_EQ(Pollen(), 1000);

    DragCard(TowerKind::PhoridFly, {5, 2});
    EXPECT_EQ(Battle().PlacedTowerCount(), 1);
    EXPECT_LT(Pollen(), 1000);
}

TEST_F(TopBarTest, TheSecondModeTakesTheMilkweedOffTheBar) {
    Begin(100, R"({"coreGamePlay": "CORE_GAMEPLAY_2"})");
    // The milkweed is in the fixture's loadout, so it is the mode that leaves it without a card.
    EXPECT_EQ(Bar().GetTowerUIPosition(TowerKind::ButterflyMilkweed), nullptr);
    DragCard(TowerKind::Caterpillar, {1, 1});
    EXPECT_EQ(Battle().PlacedTowerCount(), 1);
}

TEST_F(TopBarTest, TheBossBarFindsItsPortraitByTheLowerCaseName) {
    StartBattle();
    TopViewBossHealthBar& bar = *Bar().BossHealthBar;
    // Read afresh on each call, since every Setup may change the picture.
    const auto portrait = [&] { return bar.GetNode()->Find("Portrait")->Get<engine::Image>()->picture.Name(); };
    bar.Setup("KingBeetle", nullptr, false);
    EXPECT_EQ(portrait(), "boss_beetle_king");
    bar.Setup("dragon", nullptr, false);
    EXPECT_EQ(portrait(), "boss_worm");  // the first, for a name that none carries
}

// At 0 a slider switches its kind off, and its handle shows it.
TEST_F(TopBarTest, ThePausesSlidersShowOnTheirHandlesWhetherTheirKindIsOn) {
    Begin(0);
    Tap("Pause");
    Until("PopupPauseGame");
    for (const char* row : {"PopupPauseGame/Music", "PopupPauseGame/Sound"}) {
        SCOPED_TRACE(row);
        engine::Node* slider = play::FindSpots(std::string(row) + "/Slider").at(0).node;
        const auto handle = [&] { return slider->Find("Handle")->Get<engine::Image>()->picture.Name(); };
        // Expects both sliders to start above 0, as they do for a fresh player.
        EXPECT_EQ(handle(), "kit_knob");
        slider->Get<engine::Slider>()->SetValue(0);
        EXPECT_EQ(handle(), "kit_knob_off");
        slider->Get<engine::Slider>()->SetValue(0.6f);
        EXPECT_EQ(handle(), "kit_knob");
    }
}

TEST_F(TopBarTest, ThePauseKeepsTheSpeedAndARestartForgetsIt) {
    Begin(0);
    Tap("Speed");
    Tap("Pause");
    Until("PopupPauseGame");
    EXPECT_EQ(engine::TimeScale(), 0);
    Tap("Resume");
    Gone("PopupPauseGame");
    // Resume gives back the speed that was in force before the pause, 2, and not the normal 1.
    EXPECT_EQ(engine::TimeScale(), 2);

    // Coming back from the background opens the pause by itself, without a tap on the button.
    Minimise();
    Restore();
    Until("PopupPauseGame");
    Tap("Restart");
    Wait(1);
    EXPECT_FALSE(Shows("PopupPauseGame"));
    EXPECT_FALSE(Battle().IsStarted());
    EXPECT_EQ(engine::TimeScale(), 1);
}

TEST_F(TopBarTest, TheCountDownStartsTheBattleByItselfOrAtTheSecondTap) {
    OpenBattleScene();
    engine::SendSignal("InGame", "GamePlay");
    // Nothing at 5.5 s and started within the next half second: the count lasts about 6 s.
    Wait(5.5f);
    EXPECT_FALSE(Battle().IsStarted());
    Until([] { return Battle().IsStarted(); }, 0.5f);

    // Opens the scene again to get a fresh count, in which the first tap alone must not start the
    // battle.
    OpenBattleScene();
    engine::SendSignal("InGame", "GamePlay");
    Wait(0.5f);
    TapAt({900, 500});
    EXPECT_FALSE(Battle().IsStarted());
    TapAt({900, 500});
    EXPECT_TRUE(Battle().IsStarted());
}

TEST_F(TopBarTest, TowersAreDealtFromThreeSecondsUntilTheBarIsFull) {
    SignIn();
    for (const char* code : {"TOWER_CATERPILLAR", "TOWER_PILL_BUG", "TOWER_LADY_BUG", "TOWER_MANTIS"}) Own(code);
    Own("TOWER_PHORID_FLY");  // there is no hive for it
    StartBattle(R"({"coreGamePlay": "CORE_GAMEPLAY_3", "towerUseRandomLogic": "RandomTowers"})");
    const RandomGrants& grants = *Bar().Get<RandomGrants>();
    // Brackets the first deal at 3 s: no card at 2.8 s, one at 3.2 s.
    Wait(2.8f);
    EXPECT_EQ(grants.CardCount(), 0);
    Wait(0.4f);
    EXPECT_EQ(grants.CardCount(), 1);
    Wait(120);
    EXPECT_EQ(grants.CardCount(), 10);
    EXPECT_FALSE(Shows("DealtCards/PhoridFly"));

    // Planting a dealt card frees its slot, and two frames later the bar is full again.
    DragBetween(Bar().GetNode()->Find("DealtCards")->Child(0)->Position(), OnScreen({2, 2}));
    Frames(2);
    EXPECT_EQ(Battle().PlacedTowerCount(), 1);
    EXPECT_EQ(grants.CardCount(), 10);
}

// Only what the player owns is dealt, until the bar is full: the deal then starts again from the level's own table.
TEST_F(TopBarTest, AFullBarDealsAgainFromTheLevelsWholeTable) {
    StartBattle(R"({"coreGamePlay": "CORE_GAMEPLAY_4", "powerUpUseRandomLogic": "RandomPowerUps"})");
    auto& trees = BrekDataManager::Instance()->GetPowerUpSkillTreeData()->DictData;
    trees = {{"POWERUP_POPPING_SEED", std::make_shared<BrekPowerUpSkillTreeInfo>()}};
    // StartBattle has already set up the deal with what the player owned then, so it has to be set
    // up again for the new trees.
    Bar().SetPowerUpRandomData(*Battle().EnemyWaveList());
    Wait(80);  // a deal finds the bar full
    const Node& cards = *Bar().GetNode()->Find("DealtCards");
    ASSERT_EQ(cards.ChildCount(), 10);
    const std::string owned = cards.Child(0)->Name();
    for (int card = 1; card < 10; ++card) EXPECT_EQ(cards.Child(card)->Name(), owned);
    bool dealtAnother = false;
    // The deal is random and may bring the owned kind again, so one different card among six is
    // enough. A new card joins at the end, as child 9.
    for (int use = 0; use < 6; ++use) {
        // A ref and not a plain pointer: it turns empty once the used card is destroyed, which is
        // checked below.
        const Ref<Node> first = cards.Child(0);
        DragBetween(first->Position(), OnScreen({4, 2}));
        Wait(7);
        EXPECT_FALSE(first);
        ASSERT_EQ(cards.ChildCount(), 10);
        dealtAnother |= cards.Child(9)->Name() != owned;
    }
    EXPECT_TRUE(dealtAnother) << "only " << owned << " was dealt";
}

TEST_F(TopBarTest, AnAdRevivesAPlant) {
    Begin(0);
    Until([] { return BrekAdsManager::Instance()->HaveAdsToShow(); });
    Battle().CreateAdsRevivePredator(2);
    const int plants = Battle().GetPredatorRemaining();
    TapWorld({-1, 2});
    Until("PopupRevivePredator");
    EXPECT_EQ(engine::TimeScale(), 0);
    Tap("Watch");
    // The ad runs while game time stands at 0; the wait goes by real time.
    Wait(6);
    Gone("PopupRevivePredator");
    EXPECT_EQ(Battle().GetPredatorRemaining(), plants + 1);
    EXPECT_EQ(engine::TimeScale(), 1);
}

TEST_F(TopBarTest, TheFireflyPaysWhatItOfferedWhateverTheGardenHasBecome) {
    BeginWithAFirefly();
    // The pollen was offered to an empty garden. The towers come afterwards, so a gift chosen
    // again at the tap could differ from the offer.
    for (int x = 0; x < 6; ++x) Deploy("TOWER_PILL_BUG", x, 0);
    BrekUtils::SetFloatSave(BrekConstant::KEY_SAVE_ACTIVE_X2_SPEED, 2);
    Battle().OnX2Speed();
    TapTheFirefly();
    Wait(6);
    Until("Gift");
    EXPECT_EQ(engine::TimeScale(), 0);
    Tap("TapToClose");
    Wait(1);
    EXPECT_EQ(Pollen(), 150);
    // Closing the gift must give back the double speed, not the normal one.
    EXPECT_EQ(engine::TimeScale(), 2);
}

// A full garden without power-up cards is offered pollen, and the pollen is paid, not lost on the way to a slot.
TEST_F(TopBarTest, AFullGardenWithoutPowerUpCardsIsPaidThePollenItWasOffered) {
    Begin(0);
    ASSERT_EQ(Bar().GetCountCurrentPowerUpData(), 0);
    // Fills columns 0 to 3 of the two lowest rows: cell 5 goes to 1, 1. The rate below asks for
    // power-ups only, yet without a card to add them to the offer has to be pollen.
    for (int cell = 0; cell < 8; ++cell) Deploy("TOWER_PILL_BUG", cell % 4, cell / 4);
    LoadAsset<BrekAdsFlyingGoblinData>("AdsFlyingGoblinData")->appearRatePowerUps = 100;
    Until([this] { return Shows("Firefly"); }, 40);
    Wait(2);
    TapTheFirefly();
    Wait(6);
    Until("Gift");
    Tap("TapToClose");
    Wait(1);
    EXPECT_EQ(Pollen(), 150);
}

TEST_F(TopBarTest, AFireflyAdClosedEarlyPaysNothingAndLeavesTheBattlePaused) {
    BeginWithAFirefly();
    TapTheFirefly();
    Until("AdCard(Clone)");
    // Closed before it has run its time, so the reward is not earned; the firefly is gone all the
    // same.
    Tap("CloseAd");
    Until("PopupPauseGame");
    EXPECT_FALSE(Shows("Gift"));
    EXPECT_FALSE(Shows("Firefly"));
    EXPECT_EQ(Pollen(), 0);
    EXPECT_EQ(engine::TimeScale(), 0);
}

}  // namespace
}  // namespace game
