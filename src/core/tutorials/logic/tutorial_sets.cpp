/*
 * Holds the fixed table of tutorial sets and answers questions about it from indexes that are
 * built once, on first use. Lookups by level, set id or step name hand out pointers into that one
 * table, so callers may keep them but must not free them. The progress functions hold no state of
 * their own: they compare the done ids they are given with a level's sets, in priority order.
 * Migration turns records of single done steps into ids of whole sets.
 */
#include "core/tutorials/logic/tutorial_sets.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace game {
namespace {

using V = std::vector<std::string>;

std::vector<TutorialSetDefinition> MakeTable() {
    using namespace TutorialSetCatalog;
    // Levels 2, 3 and 7 have two sets each, and the third field orders them: on level 2 the
    // upgrade set (1) comes before the gameplay set (2).
    return {
        {1, SetL1Main, 1, AutoSkipNone,
         V{"L1_SELECT_TOWER", "L1_PLAY_BUTTON", "L1_DEPLOY", "L1_COLLECT", "L1_DEFEND", "L1_COMPLETE"}},
        {2, SetL2Upgrade, 1, AutoSkipL2Upgrade, V{"L2_UPGRADE_BUTTON"}},
        {2, SetL2Gameplay, 2, AutoSkipNone,
         V{"L2_PLAY_BUTTON", "L2_GAMEPLAY_START", "L2_POLLENIZER_HIGHLIGHT", "L2_POLLENIZER_DEPLOYED",
           "L2_WAVE_START"}},
        {3, SetL3Boost, 1, AutoSkipL3Boost, V{"L3_BOOST_BUTTON"}},
        {3, SetL3Gameplay, 2, AutoSkipNone,
         V{"L3_PLAY_BUTTON", "L3_GAMEPLAY_START", "L3_DEFENDER_HIGHLIGHT", "L3_ADAPT", "L3_COMPLETE"}},
        {4, SetL4Main, 1, AutoSkipNone, V{"L4_INTRO", "L4_AREA_TOWER_HIGHLIGHT", "L4_TYPES_TABLE", "L4_WAVE_START"}},
        {5, SetL5Main, 1, AutoSkipNone, V{"L5_INTRO", "L5_CLICK_BEETLE_HIGHLIGHT", "L5_WAVE_START"}},
        {6, SetL6Main, 1, AutoSkipL6MedicineUsed,
         V{"L6_UNLOCK_POWERUP", "L6_INTRO", "L6_GAMEPLAY_START", "L6_MEDICINE_HIGHLIGHT", "L6_TOWER_HIGHLIGHT",
           "L6_WAVE_START"}},
        {7, SetL7SkillTree, 1, AutoSkipL7SkillTree,
         V{"L7_POWERUP_SKILL_TREE", "L7_POWERUP_UPGRADE_BUTTON", "L7_POWERUP_BACK_BUTTON"}},
        {7, SetL7Gameplay, 2, AutoSkipL7PoppingSeedUsed,
         V{"L7_PLAY_BUTTON", "L7_GAMEPLAY_START", "L7_POPPING_SEED_HIGHLIGHT", "L7_ENEMY_TARGET", "L7_RESUME_WAVE"}},
        {11, SetL11Main, 1, AutoSkipNone,
         V{"L11_INTRO", "L11_GAMEPLAY_START", "L11_DRILLPHOR_ICON", "L11_HIVE_HIGHLIGHT", "L11_DEPLOY_SUCCESS",
           "L11_WAVE_START"}},
        {13, SetL13Main, 1, AutoSkipNone,
         V{"L13_INTRO", "L13_OPEN_POWERUP_TAB", "L13_UNBLOCK_BUTTONS", "L13_LEFT_PANEL", "L13_WAVE_START"}},
        {27, SetL27Main, 1, AutoSkipNone,
         V{"L27_INTRO", "L27_BLOCK_TOWER_BOX", "L27_UNBLOCK_BUTTONS", "L27_LEFT_PANEL", "L27_WAVE_START"}},
        {30, SetL30Main, 1, AutoSkipNone,
         V{"L30_INTRO", "L30_SELECT_SECOND_TOWER", "L30_UNBLOCK_BUTTONS", "L30_POLLEN_TEXT", "L30_WAVE_START"}},
    };
}

// The maps hold pointers into `all`, so once the constructor has run nothing may add to that
// vector, and the struct must not be copied: the copy's maps would point into the first one's
// table.
struct Indexes {
    std::vector<TutorialSetDefinition> all = MakeTable();
    std::map<int, std::vector<const TutorialSetDefinition*>> byLevel;
    // The transparent comparator lets a string_view be looked up without building a string.
    std::map<std::string, const TutorialSetDefinition*, std::less<>> byId, byStep;
    std::vector<int> levels;

    Indexes() {
        for (const TutorialSetDefinition& set : all) {
            byLevel[set.Level].push_back(&set);
            // try_emplace keeps the first entry, so if two sets shared an id or a step name, the
            // earlier one in the table would be found.
            if (!set.Id.empty()) byId.try_emplace(set.Id, &set);
            for (const std::string& step : set.StepNames) {
                if (!step.empty()) byStep.try_emplace(step, &set);
            }
        }
        // The map is walked in ascending key order, which is what makes `levels` ascending. The
        // stable sort leaves sets of equal priority in table order.
        for (auto& [level, sets] : byLevel) {
            std::ranges::stable_sort(sets, {}, &TutorialSetDefinition::Priority);
            levels.push_back(level);
        }
    }
};

const Indexes& Index() {
    // Built at the first call, not at program start, so code that runs during static
    // initialisation can use the catalog too.
    static const Indexes indexes;
    return indexes;
}

}  // namespace

const std::string& TutorialSetDefinition::FirstStep() const {
    // The result is a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    return StepNames.empty() ? none : StepNames.front();
}

int TutorialSetDefinition::IndexOfStep(std::string_view stepName) const {
    if (stepName.empty()) return -1;
    const auto found = std::ranges::find(StepNames, stepName);
    return found == StepNames.end() ? -1 : static_cast<int>(found - StepNames.begin());
}

const std::vector<TutorialSetDefinition>& TutorialSetCatalog::AllSets() {
    return Index().all;
}

const std::vector<int>& TutorialSetCatalog::LevelsWithSets() {
    return Index().levels;
}

const std::vector<const TutorialSetDefinition*>& TutorialSetCatalog::SetsForLevel(int level) {
    // A shared empty list, so that a level without sets still gives a valid reference.
    static const std::vector<const TutorialSetDefinition*> none;
    const auto found = Index().byLevel.find(level);
    return found == Index().byLevel.end() ? none : found->second;
}

const TutorialSetDefinition* TutorialSetCatalog::FindSet(std::string_view setId) {
    const auto found = Index().byId.find(setId);
    return setId.empty() || found == Index().byId.end() ? nullptr : found->second;
}

const TutorialSetDefinition* TutorialSetCatalog::SetOfStep(std::string_view stepName) {
    const auto found = Index().byStep.find(stepName);
    return stepName.empty() || found == Index().byStep.end() ? nullptr : found->second;
}

bool TutorialSetProgress::IsSetDone(std::string_view setId, std::span<const std::string> doneIds) {
    return !setId.empty() && std::ranges::find(doneIds, setId) != doneIds.end();
}

const TutorialSetDefinition* TutorialSetProgress::FirstPendingSet(int level, std::span<const std::string> doneIds) {
    // Sets come in priority order, so the first one not done is the next to play: with
    // L7_SKILL_TREE done, level 7 gives L7_GAMEPLAY.
    for (const TutorialSetDefinition* set : TutorialSetCatalog::SetsForLevel(level)) {
        if (!IsSetDone(set->Id, doneIds)) return set;
    }
    return nullptr;
}

bool TutorialSetProgress::HasPendingSets(int level, std::span<const std::string> doneIds) {
    return FirstPendingSet(level, doneIds) != nullptr;
}

bool TutorialSetProgress::IsLevelDone(int level, std::span<const std::string> doneIds) {
    // Without the first test a level that has no sets, such as 8, would count as done, since it
    // has nothing pending either.
    return !TutorialSetCatalog::SetsForLevel(level).empty() && !HasPendingSets(level, doneIds);
}

std::vector<std::string> TutorialSetProgress::SetIdsOfLevel(int level) {
    std::vector<std::string> ids;
    for (const TutorialSetDefinition* set : TutorialSetCatalog::SetsForLevel(level)) ids.push_back(set->Id);
    return ids;
}

std::vector<std::string> TutorialSetProgress::PendingSetIdsOfLevel(int level, std::span<const std::string> doneIds) {
    std::vector<std::string> ids;
    for (const TutorialSetDefinition* set : TutorialSetCatalog::SetsForLevel(level)) {
        if (!IsSetDone(set->Id, doneIds)) ids.push_back(set->Id);
    }
    return ids;
}

std::vector<std::string> TutorialSetProgress::MarkAllSetsOfLevel(int level, std::vector<std::string>* doneIds) {
    if (!doneIds) throw std::invalid_argument("doneIds");
    // The pending ids are taken before the insert, so ids already present are not added twice, and
    // a second call for the same level adds and returns nothing.
    std::vector<std::string> added = PendingSetIdsOfLevel(level, *doneIds);
    doneIds->insert(doneIds->end(), added.begin(), added.end());
    return added;
}

std::vector<std::string> TutorialSetMigration::Migrate(std::span<const std::string> legacyDoneStepNames) {
    return Migrate(legacyDoneStepNames, TutorialSetCatalog::AllSets());
}

std::vector<std::string> TutorialSetMigration::Migrate(std::span<const std::string> legacyDoneStepNames,
                                                       std::span<const TutorialSetDefinition> sets) {
    std::set<std::string, std::less<>> done;
    for (const std::string& name : legacyDoneStepNames) {
        if (!name.empty()) done.insert(name);
    }
    std::vector<std::string> ids;
    if (done.empty()) return ids;
    for (const TutorialSetDefinition& set : sets) {
        // all_of is true for an empty range, so a set without steps has to be ruled out first.
        // L2_UPGRADE_BUTTON alone completes L2_UPGRADE, while four of the five L2_GAMEPLAY steps
        // complete nothing.
        const bool whole = !set.StepNames.empty() && std::ranges::all_of(set.StepNames, [&](const std::string& step) {
            return done.contains(step);
        });
        // The caller's list of sets may repeat an id; it is reported once, at its first place.
        if (whole && std::ranges::find(ids, set.Id) == ids.end()) ids.push_back(set.Id);
    }
    return ids;
}

}  // namespace game
