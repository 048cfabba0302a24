// The battle tutorials come in sets: a set is a short run of steps that the player finishes, skips or is spared as
// a whole, and only whole sets are remembered as done. This is the fixed list of them, and the rules over a player's
// done set ids.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct TutorialSetDefinition {
    TutorialSetDefinition(int level, std::string_view id, int priority, std::string_view autoSkipId,
                          std::vector<std::string> stepNames)
        : Id(id), Level(level), Priority(priority), StepNames(std::move(stepNames)), AutoSkipId(autoSkipId) {}

    std::string Id;
    int Level = 0;
    int Priority = 0;  // smaller runs first within its level
    std::vector<std::string> StepNames;
    std::string AutoSkipId;  // the rule that may spare the player this set; empty for none

    bool HasAutoSkip() const { return !AutoSkipId.empty(); }
    const std::string& FirstStep() const;
    int IndexOfStep(std::string_view stepName) const;  // -1 when absent
};

namespace TutorialSetCatalog {

inline constexpr char SetL1Main[] = "L1_MAIN";
inline constexpr char SetL2Upgrade[] = "L2_UPGRADE";
inline constexpr char SetL2Gameplay[] = "L2_GAMEPLAY";
inline constexpr char SetL3Boost[] = "L3_BOOST";
inline constexpr char SetL3Gameplay[] = "L3_GAMEPLAY";
inline constexpr char SetL4Main[] = "L4_MAIN";
inline constexpr char SetL5Main[] = "L5_MAIN";
inline constexpr char SetL6Main[] = "L6_MAIN";
inline constexpr char SetL7SkillTree[] = "L7_SKILL_TREE";
inline constexpr char SetL7Gameplay[] = "L7_GAMEPLAY";
inline constexpr char SetL11Main[] = "L11_MAIN";
inline constexpr char SetL13Main[] = "L13_MAIN";
inline constexpr char SetL27Main[] = "L27_MAIN";
inline constexpr char SetL30Main[] = "L30_MAIN";

inline constexpr char AutoSkipNone[] = "";
inline constexpr char AutoSkipL2Upgrade[] = "L2_UPGRADE";
inline constexpr char AutoSkipL3Boost[] = "L3_BOOST";
inline constexpr char AutoSkipL6MedicineUsed[] = "L6_MEDICINE_USED";
inline constexpr char AutoSkipL7SkillTree[] = "L7_SKILL_TREE";
inline constexpr char AutoSkipL7PoppingSeedUsed[] = "L7_POPPING_SEED_USED";

const std::vector<TutorialSetDefinition>& AllSets();  // in catalog order
const std::vector<int>& LevelsWithSets();             // ascending
// By priority; empty for a level without sets.
const std::vector<const TutorialSetDefinition*>& SetsForLevel(int level);
const TutorialSetDefinition* FindSet(std::string_view setId);
const TutorialSetDefinition* SetOfStep(std::string_view stepName);

}  // namespace TutorialSetCatalog

namespace TutorialSetProgress {

bool IsSetDone(std::string_view setId, std::span<const std::string> doneIds);
const TutorialSetDefinition* FirstPendingSet(int level, std::span<const std::string> doneIds);
bool HasPendingSets(int level, std::span<const std::string> doneIds);
bool IsLevelDone(int level, std::span<const std::string> doneIds);  // never for a level without sets
std::vector<std::string> SetIdsOfLevel(int level);
std::vector<std::string> PendingSetIdsOfLevel(int level, std::span<const std::string> doneIds);
// Adds the level's pending ids to the collection, and gives them. A missing collection is an argument error.
std::vector<std::string> MarkAllSetsOfLevel(int level, std::vector<std::string>* doneIds);

}  // namespace TutorialSetProgress

namespace TutorialSetMigration {

// Older devices remember done steps. A set counts as done when every one of its steps is among them.
std::vector<std::string> Migrate(std::span<const std::string> legacyDoneStepNames);
std::vector<std::string> Migrate(std::span<const std::string> legacyDoneStepNames,
                                 std::span<const TutorialSetDefinition> sets);

}  // namespace TutorialSetMigration

}  // namespace game
