/*
 * Builds the list of daily missions and achievements in code and answers look-ups by scanning it.
 * The first call to All runs BuildRows, where one function per group appends its rows through a
 * GroupWriter that hands out ids and places. The list is not changed afterwards, so the row
 * pointers that the look-ups return stay valid. Since ids are mostly counted up, the order of the
 * rows and loops decides which mission gets which id.
 */
#include "offline/logic/mission_catalog.h"

#include <fmt/format.h>

#include <algorithm>

namespace game::MissionCatalog {
namespace {

using namespace ActionCode;

constexpr std::string_view kToMap = "GO_UI_LEVEL_MAPS";
constexpr std::string_view kToMiniGames = "GO_UI_MINI_GAME";
constexpr std::string_view kToPowerups = "GO_UI_GALLERY_POWERUP";
constexpr std::string_view kToAlchemy = "GO_UI_ALCHEMY";
constexpr std::string_view kToTowers = "GO_UI_GALLERY_TOWER";

constexpr int kDailyGroup = 1;

// Writes the rows of one group. Ids and places count up unless told otherwise.
struct GroupWriter {
    // A reference, so writers passed by value all fill the same list, while each copy keeps its
    // own id and place counters.
    std::vector<Row>& rows;
    int group;
    int id;
    int order = 1;

    void Add(std::string_view code, int target, std::string title, Reward reward, std::string_view todo) {
        // The code is copied into the row because some callers pass a temporary string, such as
        // the result of TowerReachesLevel, that is gone after the call.
        rows.push_back({reward, id++, group, order++, group == kDailyGroup ? KindDaily : KindAchievement,
                        std::string(code), target, std::move(title), todo});
    }
};

// "1 tower", "5 towers"
std::string Counted(int count, std::string_view noun) {
    return fmt::format("{} {}{}", count, noun, count > 1 ? "s" : "");
}

void AddDailyMissions(GroupWriter daily) {
    daily.Add(LEVEL_COMPLETION, 1, "Complete One Level", {.Nectar = 100}, kToMap);
    daily.Add(MINI_GAME_COMPLETION, 1, "Complete One Portal Reward Game", {.Genes = 10}, kToMiniGames);
    daily.Add(BUY_POWERUP, 1, "Purchase A Powerup Usage", {.Nectar = 100}, kToPowerups);
    // The brewing achievements use this action code too, so a look-up by it returns both daily and
    // achievement rows.
    daily.Add(START_ALCHEMY, 1, "Perform An Alchemy Task", {.Amber = 1}, kToAlchemy);
    daily.Add(UPGRADE_TOWER, 1, "Upgrade A Tower", {.Genes = 10}, kToTowers);
    daily.Add(END_LEVEL_WITH_USE_BOOSTED_TOWER, 1, "Complete A Level With A Boosted Towers", {.Nectar = 500}, kToMap);
    daily.Add(ENERGY_USAGE, 10, "Consume 10 Energy", {.Energy = 5}, kToMap);
    // The target equals the number of daily missions above, so adding or removing one means
    // changing it too.
    daily.Add(FINSH_ALL_DAILY_MISSION, 7, "Finish All Missions", {.Flower = 10}, "NONE");
}

void AddLevelsReached(std::vector<Row>& rows, int group) {
    struct Milestone {
        int id, order, level, nectar;
    };
    // Level 45 has no achievement, and those from 55 on were added after the other groups had taken their ids.
    constexpr Milestone kMilestones[] = {
        {101, 1, 5, 500},    {102, 2, 10, 600},   {103, 3, 15, 700},   {104, 4, 20, 800},   {105, 5, 25, 900},
        {106, 6, 30, 1000},  {107, 7, 35, 1100},  {108, 8, 40, 1200},  {110, 9, 50, 1400},  {238, 11, 55, 1500},
        {239, 12, 60, 1600}, {240, 13, 65, 1700}, {241, 14, 70, 1800}, {242, 15, 75, 1900}, {243, 16, 80, 2000},
        {244, 17, 85, 2100}, {245, 18, 90, 2200}, {246, 19, 95, 2300}, {247, 20, 99, 2400},
    };
    // Each milestone gets a writer of its own, since its id and place come from the table and
    // jump, as from 110 to 238. The target is 1 because the level is part of the action code.
    for (const auto& [id, order, level, nectar] : kMilestones) {
        GroupWriter{rows, group, id, order}.Add(ReachesLevel(level), 1, fmt::format("Reach level {}", level),
                                                {.Nectar = nectar}, kToMap);
    }
}

// A number that the mission asks for, and what it pays.
struct Step {
    int number;
    int pay;
};

// The skill level goes into the action code and the number of towers becomes the target. Seven
// tower counts by six levels take ids 111 to 152; 6 towers at level 9 is the fifteenth row, so its
// id is 125. Reordering either list would give existing ids to other missions.
void AddTowerLevels(GroupWriter group) {
    for (const int towers : {1, 3, 6, 9, 12, 15, 18}) {
        for (const auto& [level, genes] : {Step{3, 20}, {6, 25}, {9, 30}, {12, 35}, {15, 40}, {18, 45}}) {
            const std::string who = towers == 1 ? "a tower reaches" : fmt::format("{} towers reach", towers);
            group.Add(TowerReachesLevel(level), towers, fmt::format("Have {} level {}", who, level), {.Genes = genes},
                      kToTowers);
        }
    }
}

std::string SkillsTitle(int count, std::string_view noun, int skills) {
    return fmt::format("Have {} with {} upgraded", Counted(count, noun), Counted(skills, "skill"));
}

void AddTowerSkills(GroupWriter group) {
    constexpr int kFullTree = 18;
    constexpr Step kSteps[] = {{1, 5}, {5, 7}, {10, 9}, {15, 11}, {20, 13}, {25, 15}, {30, 17}};
    // Differs from the usual steps only at 20 and 25 towers. Both tables must have the same
    // length, or the conditional in the loop would yield a pointer, which a range loop cannot
    // walk.
    constexpr Step kFullTreeSteps[] = {{1, 5}, {5, 7}, {10, 9}, {15, 11}, {20, 15}, {25, 16}, {30, 17}};
    for (const int skills : {1, 3, 6, 9, 12, 15, kFullTree}) {
        for (const auto& [towers, flower] : skills == kFullTree ? kFullTreeSteps : kSteps) {
            group.Add(TowerTotalSkill(skills), towers, SkillsTitle(towers, "tower", skills), {.Flower = flower},
                      kToTowers);
        }
    }
}

// Four skill totals by four powerup counts fill ids 202 to 217, right up to the first tower slot
// mission.
void AddPowerupSkills(GroupWriter group) {
    for (const int skills : {1, 3, 6, 9}) {
        for (const auto& [powerups, flower] : {Step{1, 5}, {3, 7}, {6, 9}, {9, 11}}) {
            group.Add(PowerupTotalSkill(skills), powerups, SkillsTitle(powerups, "powerup", skills), {.Flower = flower},
                      kToPowerups);
        }
    }
}

void AddTowerSlots(GroupWriter group) {
    for (const auto& [slots, flower] : {Step{1, 3}, {3, 5}, {4, 7}}) {
        group.Add(UNBLOCKED_TOWER_SLOT, slots, "Unlock " + Counted(slots, "Tower Slot"), {.Flower = flower}, kToMap);
    }
}

void AddAlchemySlots(GroupWriter group) {
    // The places count up by one whatever the slot number is: the mission for 9 slots has id 225
    // and place 5.
    for (const auto& [slots, flower] : {Step{1, 3}, {3, 5}, {5, 7}, {7, 9}, {9, 11}}) {
        group.Add(UNBLOCKED_ALCHEMIC_SLOT, slots, "Unlocked " + Counted(slots, "alchemic slot"), {.Flower = flower},
                  slots == 1 ? kToMap : kToAlchemy);
    }
}

void AddPortalPlays(GroupWriter group) {
    for (const auto& [plays, energy] : {Step{10, 5}, {20, 7}, {40, 9}, {70, 11}, {100, 13}}) {
        group.Add(FINISH_MINI_GAME, plays, fmt::format("Complete {} times any resource portal", plays),
                  {.Energy = energy}, kToMiniGames);
    }
}

void AddBrews(GroupWriter group) {
    // These seven rows end at id 237, and 238 already belongs to the level 55 milestone, so no row
    // can be appended here with a counted id.
    for (const auto& [brews, amber] : {Step{1, 1}, {5, 2}, {10, 3}, {20, 4}, {40, 5}, {70, 6}, {100, 7}}) {
        group.Add(START_ALCHEMY, brews, fmt::format("Complete {} alchemic process", Counted(brews, "time")),
                  {.Amber = amber}, kToAlchemy);
    }
}

// Each portal gives three rent towers for good: one for a single rich play, two for its earnings in all.
void AddPortalTowers(GroupWriter group) {
    // The target is 1 play, because the amount is already fixed by the action code. It has to
    // agree with the one-time threshold of that game in the mini-game catalog, or the title would
    // promise something else.
    const auto inOnePlay = [&](std::string_view code, int amount, std::string_view currency, std::string_view tower) {
        group.Add(code, 1, fmt::format("Earn at least {0} {1} in one time play of {1} Portal", amount, currency),
                  {.TowerCode = tower}, kToMiniGames);
    };
    // Here the amount is the target itself. Two rows share each sum code, so the same earnings
    // count towards both, for example 3000 and 6000 nectar.
    const auto inAll = [&](std::string_view code, int amount, std::string_view currency, std::string_view tower) {
        group.Add(code, amount, fmt::format("Earn total {0} {1} from {1} Portal", amount, currency),
                  {.TowerCode = tower}, kToMiniGames);
    };
    inOnePlay(CLAIM_300_NECTAR_STINGFALL_ONE_TIME, 300, "Nectar", "TOWER_MATABELE_ANT_NURSE");
    inAll(SUM_NECTAR_STINGFALL, 3000, "Nectar", "TOWER_CRICKET_SINGER");
    inAll(SUM_NECTAR_STINGFALL, 6000, "Nectar", "TOWER_SPIDER_WEAVER");
    inOnePlay(CLAIM_20_GENES_HOOPGRUB_ONE_TIME, 20, "Genes", "TOWER_BEE_NURSE");
    inAll(SUM_GENES_HOOPGRUB, 200, "Genes", "TOWER_BEETLE_TRUMPETER");
    inAll(SUM_GENES_HOOPGRUB, 400, "Genes", "TOWER_STINKBUG_CHEMIST");
    inOnePlay(CLAIM_3_AMBER_CYCLOPUFF_ONE_TIME, 3, "Amber", "TOWER_LADYBUG_DOCTOR");
    inAll(SUM_AMBER_CYCLOPUFF, 30, "Amber", "TOWER_CICADAS_DRUMMER");
    inAll(SUM_AMBER_CYCLOPUFF, 60, "Amber", "TOWER_HAIRY_CATERPILLAR");
}

// Saves and the back end know a mission by its id: a row may be added at a group's end only while its id is free.
std::vector<Row> BuildRows() {
    // The starting ids leave no gaps from 111 to 237: each group begins right after the last id of
    // the one before, so a row added to a group in between would collide with the next.
    std::vector<Row> rows;
    AddDailyMissions({rows, kDailyGroup, 1});
    AddLevelsReached(rows, 2);
    AddTowerLevels({rows, 3, 111});
    AddTowerSkills({rows, 4, 153});
    AddPowerupSkills({rows, 5, 202});
    AddTowerSlots({rows, 6, 218});
    AddAlchemySlots({rows, 7, 221});
    AddPortalPlays({rows, 8, 226});
    // The last number starts the places of this group at 6 instead of 1.
    AddBrews({rows, 9, 231, 6});
    AddPortalTowers({rows, 10, 1001});
    return rows;
}

// Compares one text field of each row, exactly and with letter case, and keeps the catalog order.
// The result is empty when nothing matches.
template <class Text>
Rows Where(Text Row::* member, std::string_view value) {
    Rows found;
    for (const Row& row : All()) {
        if (row.*member == value) found.push_back(&row);
    }
    return found;
}

}  // namespace

std::string ActionCode::ReachesLevel(int level) {
    return fmt::format("REACHES_LEVEL_{}", level);
}

std::string ActionCode::TowerReachesLevel(int level) {
    return fmt::format("TOWER_REACHES_LEVEL_{}", level);
}

std::string ActionCode::TowerTotalSkill(int total) {
    return fmt::format("TOWER_TOTAL_SKILL_{}", total);
}

std::string ActionCode::PowerupTotalSkill(int total) {
    return fmt::format("POWERUP_TOTAL_SKILL_{}", total);
}

std::string Row::ToString() const {
    return fmt::format("MissionCatalog.Row(Id={}, Type={}, Code={}, Qty={}, Title=\"{}\")", MissionId, MissionType,
                       ActionCode, Quantity, Title);
}

std::span<const Row> All() {
    // Nothing that BuildRows calls may use All or a look-up, since entering this initialisation
    // again while it runs is undefined.
    static const std::vector<Row> rows = BuildRows();
    return rows;
}

int Count() {
    return static_cast<int>(All().size());
}

// Gives null for an unknown id, such as 109, which no row uses.
const Row* Get(int missionId) {
    const auto row = std::ranges::find(All(), missionId, &Row::MissionId);
    return row == All().end() ? nullptr : &*row;
}

// May return several rows, as one action can advance missions with different targets.
Rows GetByActionCode(std::string_view actionCode) {
    return Where(&Row::ActionCode, actionCode);
}

bool IsKnownActionCode(std::string_view actionCode) {
    return !GetByActionCode(actionCode).empty();
}

Rows GetByType(std::string_view missionType) {
    return Where(&Row::MissionType, missionType);
}

Rows GetDaily() {
    return GetByType(KindDaily);
}

Rows GetAchievement() {
    return GetByType(KindAchievement);
}

}  // namespace game::MissionCatalog
