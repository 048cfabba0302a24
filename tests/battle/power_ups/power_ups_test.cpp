// The power-ups, dragged from the top bar as a player would.
#include <fmt/format.h>

#include "../towers/tower_test.h"
#include "backend/client/request_string.h"
#include "base/json.h"
#include "battle/bosses/framework/base_boss.h"
#include "battle/hud/game_play_top_view.h"
#include "battle/hud/power_ups/top_ui_power_up_item.h"
#include "core/player/data_manager.h"
#include "core/player/feature_flags.h"
#include "core/player/offline_mode_gate.h"
#include "core/player/power_up_data.h"
#include "core/player/power_up_skill_tree_data.h"
#include "core/text/localization_manager.h"
#include "core/units/ad_reward_data.h"
#include "core/units/asset.h"
#include "core/units/power_up_skill_tree_level.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "offline/logic/powerup_catalog.h"
#include "offline/powerups/powerup_service.h"
#include "offline/save/save_loading.h"
#include "store/user/endgame_history_store.h"
#include "store/user/snapshot_store.h"
#include "support/full_disk.h"
#include "support/test_backend.h"

namespace game {
namespace {

// Both the player's stock and the uses that the battle allows. StrikeTest compares the card's text
// with a literal 2, so that has to change along with this.
constexpr int kStock = 3;

class PowerUpTest : public TowerTest {
protected:
    // Node numbers as the store keeps them, separated by commas. "0" alone is the state without
    // any bought node.
    struct Skills {
        std::string attack = "0";
        std::string defense = "0";
    };

    void StartWith(const std::string& powerUp) { StartWith(powerUp, Skills()); }
    // Order matters here. The loadout and buttons are set before the battle reads them, the row is
    // written once SignIn has opened the store, and the game's data is then filled from that row.
    void StartWith(const std::string& powerUp, const Skills& skills) {
        code = powerUp;
        level = 8;
        loadout = {"TOWER_CATERPILLAR"};
        powerUps.assign(buttons, code);
        SignIn();
        SnapshotStore::MutatePowerup(WriteKind::PlayersAction, code, [&](UserPowerupLocal& row) {
            row.Quantity = kStock;
            row.SkillstreeAttackLevels = skills.attack;
            row.SkillstreeDefenseLevels = skills.defense;
        });
        SaveLoading::HydrateFromStore();
        // Comes after the skills are loaded, because they can shorten the recharge: with defence
        // "0,1,3" it is 20 s instead of 25 s.
        BrekUnitConfigManager::Instance()->ForceUpdatePowerUpCooldown();
        Config().numberOfUse = kStock;
        StartBattle();
        Wait(1);
    }

    BrekPowerUp& Config() const { return *BrekUnitConfigManager::Instance()->GetConfigPowerUpByCode(code); }
    TopUIPowerUpItem& Item() const { return *Battle().GamePlayTopUI()->GetPowerUpItemByCode(code); }
    // Reads the player's data and not the card, so after Quit and SignIn it shows what was really
    // saved.
    int Stock() const { return BrekDataManager::Instance()->GetPowerUpData()->GetPowerUpInfoByCode(code)->quantity; }
    void DropOn(int x, int y) { Drag(Config().powerUpName, fmt::format("cell:{},{}", x, y)); }
    void Recharge() {
        // Must be longer than the longest recharge used here, 25 s without skills.
        Until([&] { return !Item().IsRecharging(); }, 60);
    }
    // The uses that the back end is told of: the battle's end counts them, and so does its history, flushed.
    std::string UsesTold() const {
        const auto& ended = Battle().historyPowerups;
        // The iterator is read again after the flush, so the flush has to leave this list as it
        // is.
        const auto entry = std::ranges::find(ended, code, &GamePlayHistoryPowerup::powerupCode);
        Battle().FlushEndgameHistory();
        // Adds up every entry for this code in all the kept runs, so a use recorded twice would
        // show as 2.
        std::int64_t inHistory = 0;
        for (const auto& run : EndgameHistoryStore::ReadAll()) {
            const base::Json history = base::ParseJson(run.JsonPayload);
            for (const auto& kept : history.at("powerups").as_array()) {
                if (kept.at("powerupCode").as_string() == code)
                    inHistory += kept.at("amountUsed").to_number<std::int64_t>();
            }
        }
        return fmt::format("{} at the end, {} in the history", entry == ended.end() ? 0 : entry->amountUsed, inHistory);
    }

    std::string code;
    size_t buttons = 1;
};

// ---- Those aimed at pests ----

struct Strike {
    // Along with attackSkills this also names the case in a failure message, through PrintTo.
    const char* code;
    const char* attackSkills;
    float damage;                      // in all, to a pest in the next cell
    std::optional<EffectType> effect;  // on it, a second after the drop
    // The wind keeps to its own lane unless attack node 6 is held: "0" spares the pest at 5,3,
    // while "0,6" hits it as hard as the target.
    bool reachesNextLane = true;
};

// GoogleTest finds this by argument lookup and uses it to show the parameter; without it the
// failing case would be printed as raw bytes.
void PrintTo(const Strike& strike, std::ostream* out) {
    *out << strike.code << " " << strike.attackSkills;
}

class StrikeTest : public PowerUpTest, public testing::WithParamInterface<Strike> {};

TEST_P(StrikeTest, HitsThePestsInItsAreaAndCostsOneUse) {
    const Strike& strike = GetParam();
    StartWith(strike.code, {.attack = strike.attackSkills});
    // The drop is at 4,2, so the target is one cell to its right, the next lane's pest is diagonal
    // to it, and the far one is out of the area.
    const EnemyRef target = Dummy(5, 2), nextLane = Dummy(5, 3), far = Dummy(8, 0);
    const EnemyRef nest = Dummy(3, 2, "ENEMY_WASP_NEST");
    DropOn(4, 2);

    Wait(1);
    if (strike.effect) EXPECT_TRUE(target->Effects()->IsEffectWithTowerCodeActive(*strike.effect, ""));
    Wait(7);
    // The tolerance is a share of the damage: 44 for 1100. For the sound wave it is 0, so that one
    // must not wound at all.
    EXPECT_NEAR(Wounds(target), strike.damage, strike.damage * 0.04f);
    EXPECT_EQ(Wounds(nextLane), strike.reachesNextLane ? Wounds(target) : 0);
    EXPECT_EQ(Wounds(far), 0);
    EXPECT_EQ(Wounds(nest), 0);
    EXPECT_EQ(Stock(), kStock - 1);
    EXPECT_EQ(TextOf(Config().powerUpName), "2");
}

// Nodes raise the damage by a percent: the popping seed goes from 600 to 900 with nodes 2 and 4,
// and the swarm's 1200, three blows of 400, to 1380 with node 2, which is 15% more.
INSTANTIATE_TEST_SUITE_P(PowerUps, StrikeTest,
                         testing::Values(Strike{"POWERUP_POPPING_SEED", "0", 600, {}},
                                         Strike{"POWERUP_POPPING_SEED", "0,2,4", 900, {}},
                                         Strike{"POWERUP_SOUND_WAVE", "0", 0, EffectType::Dance},
                                         Strike{"POWERUP_LEMON_GRASS", "0", 1100, EffectType::DOT},
                                         Strike{"POWERUP_FREEZE", "0", 300, EffectType::Frozen},
                                         Strike{"POWERUP_ELECTRICAL_SWARM", "0", 1200, EffectType::Stun},
                                         Strike{"POWERUP_ELECTRICAL_SWARM", "0,2", 1380, EffectType::Stun},
                                         Strike{"POWERUP_WIND", "0", 800, EffectType::Stun, false},
                                         Strike{"POWERUP_WIND", "0,6", 800, EffectType::Stun}));

// The swarm's cloud strikes three times, 1.6 s of game time apart: a 1.5 s rest and the 0.1 s from its flash to
// the blow.
TEST_F(PowerUpTest, TheSwarmStrikesThreeTimesOneAndAHalfSecondsApart) {
    StartWith("POWERUP_ELECTRICAL_SWARM");
    const EnemyRef target = Dummy(5, 2);
    DropOn(4, 2);
    std::vector<float> blows;  // game seconds after the drop
    float wounds = 0;
    for (int frame = 1; frame <= 8 * 60; ++frame) {
        Frames();
        // Notes a blow in the frame where the wounds have grown. At 60 frames a second the gap of
        // 1.6 s is 96 frames, and the tolerance of 0.05 s is three.
        if (Wounds(target) > wounds) blows.push_back(frame / 60.0f), wounds = Wounds(target);
    }
    ASSERT_EQ(blows.size(), 3u);
    EXPECT_NEAR(blows[1] - blows[0], 1.6f, 0.05f);
    EXPECT_NEAR(blows[2] - blows[1], 1.6f, 0.05f);
}

// Has a suite name of its own, so that StrikeTest's cases do not run with these parameters. Only
// the code and the damage of a Strike are used.
class PausedPowerUpTest : public StrikeTest {};

TEST_P(PausedPowerUpTest, LosesNothing) {
    StartWith(GetParam().code);
    const EnemyRef target = Dummy(5, 2);
    DropOn(4, 2);
    engine::SetTimeScale(0);
    // Longer than the 8 s in which StrikeTest sees a strike finish, so anything that ran on real
    // time would be over before time goes on.
    Wait(12);
    engine::SetTimeScale(1);
    Wait(5);
    EXPECT_EQ(Wounds(target), GetParam().damage);
    EXPECT_EQ(CountActive("PowerUp"), 0);
}

INSTANTIATE_TEST_SUITE_P(PowerUps, PausedPowerUpTest,
                         testing::Values(Strike{"POWERUP_ELECTRICAL_SWARM", "0", 1200, {}},
                                         Strike{"POWERUP_WIND", "0", 800, {}}));

TEST_F(PowerUpTest, TheChainNeedsAPestAndLinksThoseAround) {
    StartWith("POWERUP_LINKING_CHAIN");
    const EnemyRef head = Dummy(4, 2), linked = Dummy(5, 3);
    // Cell 1,1 holds no pest, so the drop is refused with a message and the use is kept.
    DropOn(1, 1);
    Until(fmt::format("\"{}\"", Tr("USE_ONLY_ENEMY")));
    EXPECT_EQ(Stock(), kStock);

    Wait(3);
    DropOn(4, 2);
    // The chain itself does not wound. It shows by this blow, a quarter of which reaches the pest
    // one cell away diagonally.
    head->TakeDamage(100);
    EXPECT_EQ(Wounds(linked), 25);
    EXPECT_EQ(Stock(), kStock - 1);
}

TEST_F(PowerUpTest, ABossIsHitLikeAPest) {
    StartWith("POWERUP_POPPING_SEED");
    const Ref<BaseBoss> boss = engine::Instantiate<BaseBoss>("BossBeetleKing");
    // Waits until the boss has arrived, so that its hit points are read and the drop made while it
    // stands still.
    Until([&] { return boss->CurrentState() == BossState::Idle; });
    const float before = boss->Entity->Statistic->GetHP();
    DropOn(8, 2);
    EXPECT_LT(boss->Entity->Statistic->GetHP(), before);
    EXPECT_EQ(Stock(), kStock - 1);
}

// A duration node lengthens the ice by its percent: the freeze's third defence node adds a fifth.
TEST_F(PowerUpTest, ADurationNodeLengthensTheIceByItsPercent) {
    StartWith("POWERUP_FREEZE", {.defense = "0,3"});
    const EnemyRef target = Dummy(5, 2);
    DropOn(5, 2);
    const EffectPtr ice = target->Effects()->FindEffect(EffectType::Frozen);
    ASSERT_TRUE(ice);
    // Compares the length that the ice was given, not what is left of it, so the frames that the
    // drop took do not matter.
    EXPECT_FLOAT_EQ(ice->InitialDuration, Config().duration * 1.2f);
}

// The wind stuns the pests in its way for 2 s, and a boss for three quarters of a second.
TEST_F(PowerUpTest, TheWindStunsABossForThreeQuartersOfASecond) {
    StartWith("POWERUP_WIND");
    const Ref<BaseBoss> boss = engine::Instantiate<BaseBoss>("BossBeetleKing");
    // Puts the boss's next decision about a million seconds off, so that it does not act while the
    // wind is on its way.
    for (Decision& band : boss->Entity->Statistic->Data().Decisions) band.IntervalRange = {1e6f, 1e6f};
    Until([&] { return boss->CurrentState() == BossState::Idle; });
    const EnemyRef pest = Dummy(6, 2);
    DropOn(4, 2);
    EffectManager& effects = *boss->Entity->EffectManager;
    // The wind passes the pest at 6,2 before it reaches the boss. The pest's stun of 2 s has to be
    // still running then, as it is looked up below.
    Until([&] { return effects.HasActiveEffect(EffectType::Stun); }, 10);
    EXPECT_FLOAT_EQ(effects.FindEffect(EffectType::Stun)->InitialDuration, 0.75f);
    EXPECT_FLOAT_EQ(pest->Effects()->FindEffect(EffectType::Stun, "")->InitialDuration, 2);
}

// ---- Those aimed at towers ----

TEST_F(PowerUpTest, TheHealNeedsATowerAndHealsItOnce) {
    StartWith("POWERUP_HEAL", {.attack = "0,2", .defense = "0,3"});
    const TowerRef tower = Deploy("TOWER_CATERPILLAR", 2, 2), neighbour = Deploy("TOWER_CATERPILLAR", 3, 2);
    // Nearly dead, so that the whole heal fits below the maximum and can be measured.
    tower->Data()->hp = 1;
    DropOn(6, 2);
    Until(fmt::format("\"{}\"", Tr("USE_ONLY_TOWER")));
    EXPECT_EQ(Stock(), kStock);
    // A refused drop must not start the recharge, or the second drop would fail for the wrong
    // reason.
    EXPECT_FALSE(Item().IsRecharging());

    Wait(3);
    DropOn(2, 2);
    // The heal is 60% of the full hit points: a tower with 300 would go from 1 to 181.
    EXPECT_NEAR(tower->Data()->hp, 1 + tower->HpDefault * 0.6f, 1);
    EXPECT_TRUE(tower->Effects()->HasActiveEffect(EffectType::HealAndImmortal));
    EXPECT_TRUE(neighbour->Effects()->HasActiveEffect(EffectType::IncreaseDefense));
    EXPECT_EQ(Stock(), kStock - 1);
}

// The heal's defence node gives every tower around the drop its percent more defence for 3 s.
TEST_F(PowerUpTest, TheHealsDefenceNodeGuardsTheTowersAroundForThreeSeconds) {
    StartWith("POWERUP_HEAL", {.defense = "0,3"});
    const TowerRef tower = Deploy("TOWER_CATERPILLAR", 2, 2), neighbour = Deploy("TOWER_CATERPILLAR", 3, 2);
    tower->Data()->hp = 1;
    DropOn(2, 2);
    const EffectPtr guard = neighbour->Effects()->FindEffect(EffectType::IncreaseDefense, "");
    ASSERT_TRUE(guard);
    EXPECT_EQ(guard->As<IncreaseDefense>()->Percent, 30);
    EXPECT_EQ(guard->InitialDuration, 3);
}

TEST_F(PowerUpTest, TheMedicineReachesOneNeighbourForEachAttackSkillButTheFirst) {
    StartWith("POWERUP_MEDICINE", {.attack = "0,2,4"});
    // Of the attack nodes 2 and 4 the first brings no neighbour and the second brings one. Three
    // towers stand next to the target, so a count of 1 shows the limit, whichever of them is
    // chosen.
    const TowerRef target = Deploy("TOWER_CATERPILLAR", 2, 2);
    const std::vector neighbours{Deploy("TOWER_CATERPILLAR", 1, 2), Deploy("TOWER_CATERPILLAR", 3, 2),
                                 Deploy("TOWER_CATERPILLAR", 2, 3)};
    Wait(1);
    DropOn(2, 2);
    EXPECT_TRUE(target->IsUltimate());
    EXPECT_EQ(std::ranges::count_if(neighbours, [](const TowerRef& tower) { return tower->IsUltimate(); }), 1);
    EXPECT_EQ(Stock(), kStock - 1);
}

// ---- The button ----

TEST_F(PowerUpTest, WorksOnlyWhenRechargedAndInStockAndSkillsNeverPileUp) {
    StartWith("POWERUP_POPPING_SEED", {.attack = "0,2", .defense = "0,1,3"});
    const EnemyRef target = Dummy(4, 2);
    DropOn(4, 2);
    // The recharge takes 20 s here, so the second drop comes a second too early and adds nothing
    // to the 720.
    Wait(19);
    DropOn(4, 2);
    EXPECT_EQ(Wounds(target), 720);
    Wait(1);
    EXPECT_FALSE(Item().IsRecharging());  // 25 s less a fifth

    // The same use by two taps instead of a drag: pick the card, then tap the cell.
    Tap("Popping Seed");
    Tap("cell:4,2");
    EXPECT_EQ(Wounds(target), 2 * 720);
    // The first round spends the last of the three uses, and the second finds the stock empty. The
    // damage therefore stops at 3 * 720 = 2160, and each use does the same 720, as skills are not
    // added again.
    for (int tries = 0; tries < 2; ++tries) {
        Recharge();
        DropOn(4, 2);
    }
    EXPECT_EQ(Wounds(target), kStock * 720);
    EXPECT_EQ(Stock(), 0);
    EXPECT_TRUE(Battle().GamePlayTopUI()->Hold().IsSettled(HeldItem::PowerUp));
}

TEST_F(PowerUpTest, ASecondTapPutsItBack) {
    StartWith("POWERUP_FREEZE");
    Tap("Freeze");
    EXPECT_TRUE(Battle().GamePlayTopUI()->Hold().IsPicked(HeldItem::PowerUp));
    Tap("Freeze");
    Tap("cell:4,2");
    EXPECT_EQ(Stock(), kStock);
}

TEST_F(PowerUpTest, CarriedBackToTheBarItCostsNothing) {
    StartWith("POWERUP_FREEZE");
    const Vec2 button = Item().GetNode()->Position();
    const Vec2 lawn = engine::Camera::Main()->WorldToScreen({4, 3});
    engine::InputFeed::FingerDown(button);
    // Takes the card out over the lawn and back, so that it is really being carried when the
    // finger lifts over its own button.
    for (const Vec2 place : {button, lawn, button}) {
        engine::InputFeed::FingerMove(place);
        Wait(0.3f);
    }
    ASSERT_TRUE(Battle().GamePlayTopUI()->Hold().IsSpawningItem());
    engine::InputFeed::FingerUp(button);
    Wait(0.3f);
    EXPECT_EQ(Stock(), kStock);

    // Works straight away, so putting the card back has not started a recharge either.
    DropOn(4, 2);
    EXPECT_EQ(Stock(), kStock - 1);
}

TEST_F(PowerUpTest, AnEmptyButtonLeavesThePickedTowerInHand) {
    buttons = 3;  // the first is then above the lawn: any tap to the right of it puts a tower back
    StartWith("POWERUP_FREEZE");
    Item().UpdateNumberOfUse(0);
    // The price of one caterpillar, so the tap on the cell can plant it if it is still picked.
    Battle().GamePlayTopUI()->SetStartMoney(100);
    for (const char* target : {"TowerBox/Caterpillar", "Freeze", "cell:1,1"}) {
        Tap(target);
        Wait(0.3f);
    }
    EXPECT_EQ(Battle().PlacedTowerCount(), 1);
}

TEST_F(PowerUpTest, AUseIsStillGoneAfterARestart) {
    StartWith("POWERUP_FREEZE");
    DropOn(4, 2);
    // Ends the game without finishing the battle, so the use must have been saved when it was
    // made.
    Quit();
    SignIn();
    EXPECT_EQ(Stock(), kStock - 1);
}

TEST_F(PowerUpTest, OnlineAUseIsReportedAndCountsEvenIfTheReportFails) {
    // Attached before StartWith signs in, so that the game finds this back end from the start.
    support::TestBackend& backend = support::TestBackend::Attach(*this, "guest");
    backend.Answer(RequestString::TRANSACTION_ITEM, {{.status = 500}});
    StartWith("POWERUP_FREEZE");
    // Switched only now: the preparation goes through the local store, and just the use is made
    // online.
    BrekOfflineModeGate::SetIsEnabled(false);
    DropOn(4, 2);
    Wait(1);

    const auto reports = backend.Received(RequestString::TRANSACTION_ITEM);
    // One report and no more: the failed one is not sent again within the second waited, and the
    // use is not given back.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].Json(), base::ParseJson(R"({"type": "USED", "powerupCode": "POWERUP_FREEZE", "amount": 1})"));
    EXPECT_EQ(Stock(), kStock - 1);
}

// ---- On a full disk ----

// Each kind, dropped where it would be used: on a pest, or on a tower that it would heal or unleash.
struct Use {
    const char* code;
    bool onTower = false;  // at 2,2; a pest is at 5,2
    // One cell beside the pest is near enough for the strikes, but the linking chain needs the
    // pest's own cell, 5, and the tower kinds the tower's, 2.
    int dropX = 4;
    const char* defense = "0";  // a node that guards the towers around once it has been used
};

void PrintTo(const Use& use, std::ostream* out) {
    *out << use.code;
}

class UseOnAFullDiskTest : public PowerUpTest, public testing::WithParamInterface<Use> {
protected:
    support::FullDisk disk;  // before the game opens its files
};

// A use that the disk refused does nothing: the player is told that it was not saved, no pest is hurt or held and no
// tower healed or unleashed, the card keeps its count and does not recharge, and the stock is the same after a
// relaunch.
TEST_P(UseOnAFullDiskTest, DoesNothingAndCostsNothing) {
    const Use& use = GetParam();
    StartWith(use.code, {.defense = use.defense});
    const EnemyRef pest = use.onTower ? EnemyRef() : Dummy(5, 2);
    const TowerRef tower = use.onTower ? Deploy("TOWER_CATERPILLAR", 2, 2) : TowerRef();
    if (tower) tower->Data()->hp = 1;
    Wait(1);
    const size_t effects = pest ? pest->Effects()->Actives().size() : 0;  // its own, as it walks

    // Filled only after the battle is running, so the write that fails is the one for the use.
    disk.Fill();
    DropOn(use.dropX, 2);
    Until("PopupMessage");
    Expect("PopupMessage/Title", Tr("NOT_SAVED_TITLE"));
    // The popup is closed first, so that the battle runs on and any effect started behind it would
    // show.
    Play("tap PopupMessage/Confirm\ngone PopupMessage\nwait 1");
    if (pest) EXPECT_EQ(pest->Effects()->Actives().size(), effects);
    if (tower) {
        EXPECT_FALSE(tower->IsUltimate());
        EXPECT_FALSE(tower->Effects()->HasActiveEffect(EffectType::HealAndImmortal));
        EXPECT_FALSE(tower->Effects()->HasActiveEffect(EffectType::IncreaseDefense));
    }
    // Together with the second above this gives the 8 s in which StrikeTest sees the full damage,
    // so a late blow would be caught too.
    Wait(7);
    if (pest) EXPECT_EQ(Wounds(pest), 0);
    if (tower) EXPECT_EQ(tower->Data()->hp, 1);
    EXPECT_EQ(TextOf(Config().powerUpName), std::to_string(kStock));
    EXPECT_FALSE(Item().IsRecharging());
    EXPECT_TRUE(Battle().GamePlayTopUI()->Hold().IsSettled(HeldItem::PowerUp));

    // Comes before UsesTold, which flushes the history to the store: on a full disk the history
    // could be empty just because that write failed.
    disk.Free();
    EXPECT_EQ(UsesTold(), "0 at the end, 0 in the history");  // the back end hears of no use that was not taken
    Quit();
    SignIn();
    EXPECT_EQ(Stock(), kStock);
}

INSTANTIATE_TEST_SUITE_P(PowerUps, UseOnAFullDiskTest,
                         testing::Values(Use{"POWERUP_POPPING_SEED"}, Use{"POWERUP_SOUND_WAVE"},
                                         Use{"POWERUP_LEMON_GRASS"}, Use{"POWERUP_FREEZE"},
                                         Use{"POWERUP_ELECTRICAL_SWARM"}, Use{"POWERUP_WIND"},
                                         Use{"POWERUP_LINKING_CHAIN", false, 5},
                                         Use{"POWERUP_MEDICINE", true, 2, "0,3"}, Use{"POWERUP_HEAL", true, 2, "0,3"}));

class GiftOnAFullDiskTest : public PowerUpTest {
protected:
    support::FullDisk disk;
};

// The firefly's gift of uses, which the disk refused to keep, gives none in the battle either: the card's count and the
// stock stay as they were.
TEST_F(GiftOnAFullDiskTest, GivesNoUses) {
    StartWith("POWERUP_FREEZE");
    BrekDataManager::Instance()->SetFeatureFlags(
        std::make_shared<FeatureFlags>(FeatureFlags{.enableAdmodAdsPlugin = true}));
    LoadAsset<BrekAdsFlyingGoblinData>("AdsFlyingGoblinData")->appearRatePowerUps = 100;
    // Eight towers on columns 0 to 3 of rows 3 and 4: cell 5 goes to 1, 4. With the garden full
    // and a power-up card on the bar, the firefly offers uses.
    for (int cell = 0; cell < 8; ++cell) Deploy("TOWER_PILL_BUG", cell % 4, 3 + cell / 4);
    Until([this] { return Shows("Firefly"); }, 40);
    Wait(2);
    TapAt(Battle().GamePlayTopUI()->GetNode()->Parent()->Find("Firefly")->Position());
    Until("Gift", 10);

    // Filled while the gift is already on show, so that closing it is what meets the full disk.
    disk.Fill();
    Tap("TapToClose");
    Until("PopupMessage");
    Expect("PopupMessage/Title", Tr("NOT_SAVED_TITLE"));
    EXPECT_EQ(TextOf(Config().powerUpName), std::to_string(kStock));
    // The card's text and the count behind it are checked apart, since either could have been
    // raised without the other.
    EXPECT_EQ(Item().Data()->numberOfUse, kStock);

    disk.Free();
    Quit();
    SignIn();
    EXPECT_EQ(Stock(), kStock);
}

TEST_F(PowerUpTest, TheTreesPromiseTheDiscountsThatTheShopGives) {
    StartOnStage();
    const auto& trees = BrekPowerUpSkillTreeLevelContainer::Shipped();
    for (const auto& powerUp : PowerupCatalog::AllCodes()) {
        // Three lists of three tiers each give nine nodes, so every power-up has its full tree.
        EXPECT_EQ(trees.GetAllAvailableSkillTreeLevel(powerUp, {2, 4, 6}, {1, 3, 5}, {2, 4, 6}).size(), 9) << powerUp;
        for (const int tier : {2, 4, 6}) {
            const float percent =
                trees.GetAllAvailableSkillTreeLevel(powerUp, {}, {}, {tier}).at(0)->modifiers.at(0).percent;
            // The shop must charge just what the tree's node says: with 20 percent, an item of 50
            // nectar would cost 40. The comparison is exact, so rounding on one side alone would
            // fail it.
            EXPECT_EQ(PowerupService::ComputeBuyItemUnitCostNectar(std::to_string(tier)),
                      PowerupService::ComputeBuyItemUnitCostNectar("0") * (100 - percent) / 100);
        }
    }
}

}  // namespace
}  // namespace game
