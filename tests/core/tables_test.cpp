/*
 * Checks how a table file is parsed, whether the shipped tables agree with one another, when dated
 * events run, and how tuning JSON is laid over defaults. The fixture starts the game on a stage
 * and then gathers error lines from the log, which two of the cases compare with what they expect.
 * The event cases set the clock and question a hand-made record, while the tuning cases need no
 * table.
 */
#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "battle/core/tuning/tuning_assets.h"
#include "core/config/config_events.h"
#include "core/config/config_manager.h"
#include "core/config/level_tables.h"
#include "core/config/menu_tables.h"
#include "core/config/unit_tables.h"
#include "platform/device.h"
#include "support/game_test.h"

namespace game {
namespace {

class TablesTest : public support::GameTest {
protected:
    void SetUp() override {
        StartOnStage();
        // Listening begins after the stage has started, so only errors logged from here on are
        // gathered. The subscription is held under this fixture's address, and TearDown ends it
        // before the captured pointer goes stale.
        base::OnLogLine().Subscribe(this, [this](base::LogLevel level, std::string_view line) {
            if (level == base::LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override { base::OnLogLine().Unsubscribe(this); }

    std::vector<std::string> errors;
};

TEST_F(TablesTest, OneInTheDataFolderReplacesTheBuiltInOneLessItsBadLines) {
    base::ReplaceFile(platform::Device().dataFolder / "Configs/ConfigShop",
                      "columns go by position\r\n"
                      "1\t0\tNoSuchType\tp\tn\ti\t1\t1\t5\t0\td\r\n"
                      "2\t0\t nectar \tp\t\"a \"\"b\"\"\\nc\"\ti\t1\t0.99\t5\t\td\textra\r\n"
                      "3\t0\tGenes\r\n"
                      "4;0;Amber;p;n;i;1;2;5;0;d\r\n");
    const ConfigShop& shop = ConfigManager::Instance()->ConfigShop();
    ASSERT_EQ(shop.Records().size(), 2u);
    EXPECT_EQ(shop.GetDataById(2)->cost, 0.99f);
    // In a quoted cell a doubled quote stands for one, and a backslash followed by n becomes a
    // line break.
    EXPECT_EQ(shop.GetDataById(2)->name, "a \"b\"\nc");
    EXPECT_EQ(shop.GetDataById(4)->type, BrekConstant::ShopType::Amber);
    EXPECT_EQ(errors, (std::vector<std::string>{"Load config Configs/ConfigShop line 1error",
                                                "Load config Configs/ConfigShop line 3 error 1;11", "Still Failed"}));
}

// A bad line or a bad JSON cell is only dropped, so nothing else would tell.
TEST_F(TablesTest, ThoseThatShipLoadWholeAndCoverTheCampaign) {
    ConfigManager& tables = *ConfigManager::Instance();
    const SystemConfigAsset& system = tables.System();
    std::vector<int> onTheMap;
    for (const auto& stage : tables.ConfigLevelPos().Records()) {
        for (const PosComp& place : tables.ConfigLevelPos().GetListLevelPosByStage(stage.stage))
            onTheMap.push_back(place.Level);
    }
    for (int level = 1; level <= system.MaximumLevel; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(std::ranges::count(onTheMap, level), 1);
        const auto* row = tables.LevelStatic().GetByLevelId(level);
        // A missing row ends the test here, as the checks below read through the pointer.
        ASSERT_TRUE(row);
        // NONE is accepted without a record; any other entry must be found by its code.
        for (const std::string& code : base::Split(row->tower_codes, ','))
            EXPECT_TRUE(code == "NONE" || tables.ConfigTowerInfo().GetTowerInfoByCode(code)) << code;
        for (const std::string& code : base::Split(row->powerup_codes, ','))
            EXPECT_TRUE(code == "NONE" || tables.ConfigPowerUpInfo().GetConfigDataByCode(code)) << code;
        const auto missions = tables.LevelMissionRewards().GetByLevelId(level);
        EXPECT_FALSE(missions.empty());
        for (const auto& mission : missions) EXPECT_TRUE(tables.ConfigLevelMission().GetConfigById(mission.mission_id));
    }
    EXPECT_EQ(std::ssize(tables.ConfigLevelMapInfo().GetLevelsDetail()), system.MaximumLevel);
    for (const auto& powerUp : tables.ConfigPowerUpInfo().Records())
        EXPECT_EQ(powerUp.AttackTree.size() + powerUp.DefenseTree.size() + powerUp.SupportTree.size(), 9u)
            << powerUp.powerupCode;
    // A tower may go without an attack tree only while it has at most two attacks; with three or
    // more the tree must be filled.
    for (const auto& tower : tables.ConfigTowerInfo().Records())
        EXPECT_TRUE(tower.attack.size() <= 2 || !tower.AttackTree.empty()) << tower.towerCode;

    EXPECT_TRUE(tables.ConfigLuckWheel().GetLuckWheelData());
    EXPECT_EQ(tables.ConfigDailyReward().Records().size(), 7u);
    EXPECT_FALSE(tables.ConfigEnemyInfo().Records().empty());
    EXPECT_FALSE(tables.ConfigAvatar().Records().empty());
    EXPECT_FALSE(tables.ConfigFacts().Records().empty());
    EXPECT_FALSE(tables.Categories().GetActive().empty());
    EXPECT_TRUE(tables.ConfigEvents().GetConfigByType(EventType::CHRISTMAS));
    // Stands last because errors are gathered while the tables above are being asked for.
    EXPECT_EQ(errors, std::vector<std::string>());
}

TEST_F(TablesTest, AnEventIsActiveInsideItsWindow) {
    const ConfigEventsRecord once{1, "CHRISTMAS", "2024-12-20", "2024-12-31", false, true};
    // The window runs over New Year, so within a calendar year the start day comes after the end
    // day, and a plain start-to-end comparison of days would match nothing.
    const ConfigEventsRecord yearly{2, "CHRISTMAS", "2024-12-20", "2025-01-05", true, true};
    const ConfigEventsRecord unused{3, "CHRISTMAS", "2024-12-20", "2025-01-05", true, false};
    // An end that cannot be parsed keeps the event off instead of leaving it open.
    const ConfigEventsRecord endless{4, "CHRISTMAS", "2024-12-20", "soon", false, true};
    // The last day counts in full: noon on 2031-01-05 is still inside the yearly window and the
    // 6th is out. On 2025-01-02 the one-time event is over while the yearly one still runs.
    const std::tuple<const char*, bool, bool> days[] = {
        {"2024-12-19", false, false}, {"2024-12-25", true, true},   {"2025-01-02", false, true},
        {"2031-01-05", false, true},  {"2031-01-06", false, false}, {"2031-12-20", false, true},
    };
    for (const auto& [day, isOnce, isYearly] : days) {
        now = *base::ParseTime(std::string(day) + " 12:00:00");
        EXPECT_EQ(once.IsActive(), isOnce) << day;
        EXPECT_EQ(yearly.IsActive(), isYearly) << day;
        EXPECT_FALSE(unused.IsActive() || endless.IsActive()) << day;
    }
}

// A yearly event keeps the days its dates are stored with, wherever the player is: west of UTC it neither starts nor
// ends a day early, east of it not a day late, though the stored times lie on the other side of midnight there.
TEST_F(TablesTest, AYearlyEventKeepsItsStoredDaysInAZoneWestOrEastOfUtc) {
    using std::chrono::hours;
    // Read as UTC, the start falls at 19:00 on 19 December in New York and at 03:00 on 21 December
    // in Tokyo, yet both records must begin on the local 20 December.
    const struct {
        const char* zone;
        int offsetHours;
        const char *start, *end;
    } zones[] = {{"America/New_York", -5, "2024-12-20 00:00:00", "2025-01-05 00:00:00"},
                 {"Asia/Tokyo", 9, "2024-12-20 18:00:00", "2025-01-05 18:00:00"}};
    const std::pair<const char*, bool> days[] = {
        {"2030-12-19", false}, {"2030-12-20", true}, {"2031-01-01", true}, {"2031-01-05", true}, {"2031-01-06", false}};
    for (const auto& zone : zones) {
        base::SetLocalTimeZone({zone.zone, hours(zone.offsetHours)});
        const ConfigEventsRecord yearly{1, "CHRISTMAS", zone.start, zone.end, true, true};
        for (const char* time : {"00:30:00", "12:00:00", "23:30:00"}) {
            for (const auto& [day, active] : days) {
                const base::DateTime local = *base::ParseTime(std::string(day) + " " + time);
                // The clock runs in UTC: 00:30 on the 20th in Tokyo is 15:30 on the 19th, and the
                // event must be active already.
                now = local - hours(zone.offsetHours);
                EXPECT_EQ(yearly.IsActive(), active) << zone.zone << ", " << day << " " << time;
            }
        }
    }
}

// A tuning file may leave a member out; an empty list of exclusions is the designer clearing them.
TEST_F(TablesTest, ATuningFileKeepsWhatItLeavesOutAndClearsAnExclusionListItEmpties) {
    DdaTuning tuning;
    // A value of its own shows that the empty list below leaves the multipliers alone instead of
    // clearing them.
    tuning.BandMultipliers = {9};
    base::FromJsonText<DdaConfig>(R"({"bandWidth": 0, "bandMultipliers": []})").Apply(tuning);
    EXPECT_TRUE(tuning.IsExcluded("PREDATOR_PLANT"));
    EXPECT_TRUE(tuning.IsExcludedLevel(100));
    EXPECT_EQ(tuning.BandMultipliers, std::vector<float>{9});

    // Here the exclusion lists are given, so they replace the defaults; the blank code is skipped,
    // which leaves the set empty.
    base::FromJsonText<DdaConfig>(R"({"excludedTowerCodes": [""], "excludedLevels": []})").Apply(tuning);
    EXPECT_FALSE(tuning.IsExcluded("PREDATOR_PLANT"));
    EXPECT_TRUE(tuning.ExcludedTowerCodes.empty());
    EXPECT_FALSE(tuning.IsExcludedLevel(100));
}

// The elites' file holds three records side by side, each field under its own name.
TEST_F(TablesTest, TheElitesFileTunesTheElitesTheirBountyAndTheirDropsAtOnce) {
    // Strict mode throws on a name the record does not have, which the last check relies on: the
    // lifetime goes by dropLifetimeSeconds here.
    const auto file = base::FromJsonText<EliteConfig>(
        R"({"startLevel": 40, "affixStats": [], "speedBuffExcludedEnemyCodes": ["", "ANT"], "bountyDropChance": 0.5,
            "dropLifetimeSeconds": 7, "spawnSfx": "EliteHorn"})",
        base::JsonMode::Strict);
    EliteTuning elite;
    // One entry has to be there beforehand, or the empty affixStats list would have nothing to
    // leave alone.
    elite.AffixStats.resize(1);
    EliteBountyTuning bounty;
    EliteDropTuning drop;
    file.Apply(elite);
    file.ApplyBounty(bounty);
    file.ApplyDrop(drop);
    EXPECT_EQ(elite.StartLevel, 40);
    EXPECT_EQ(elite.AffixStats.size(), 1u) << "an empty list keeps the rules' own";
    EXPECT_EQ(elite.SpeedBuffExcludedEnemyCodes, std::set<std::string>{"ANT"});
    EXPECT_EQ(bounty.DropChance, 0.5f);
    EXPECT_EQ(drop.LifetimeSeconds, 7);
    EXPECT_EQ(file.spawnSfx, "EliteHorn");
    EXPECT_THROW(base::FromJsonText<EliteConfig>(R"({"lifetimeSeconds": 7})", base::JsonMode::Strict), base::JsonError);
}

}  // namespace
}  // namespace game
