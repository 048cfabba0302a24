#include <gtest/gtest.h>

#include <map>

#include "battle/core/game_play_manager.h"
#include "battle/core/wave_manager.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/tutorials/logic/tutorial_sets.h"
#include "engine/assets/content.h"
#include "support/battle_test.h"

namespace game {
namespace {

// Every step that a set lists has one asset, and each level waits for the battle at one of its own set's steps.
TEST(TutorialContentTest, EverySetStepHasOneAssetAndEachBridgeIsItsLevelsOwn) {
    std::map<std::string, int> assets;
    for (const std::string& name : engine::ListContent("tutorials")) {
        const TutorialV2Level level = TutorialV2Level::Load(name);
        for (const auto& step : level.steps) {
            ++assets[step->Name()];
            EXPECT_EQ(step->level, level.level) << name;
        }
        const TutorialSetDefinition* bridgeSet = TutorialSetCatalog::SetOfStep(base::EnumName(level.gameplayStartCode));
        ASSERT_NE(bridgeSet, nullptr) << name;
        EXPECT_EQ(bridgeSet->Level, static_cast<int>(level.level)) << name;
    }
    for (const TutorialSetDefinition& set : TutorialSetCatalog::AllSets()) {
        for (const std::string& step : set.StepNames) EXPECT_EQ(assets[step], 1) << step;
    }
}

class TutorialBattleTest : public support::BattleTest {};

// A battle that began without its loadout has no lesson at the bridge: the waves go at once rather than never.
TEST_F(TutorialBattleTest, ABattleWithNoLessonAtItsBridgeLetsTheWavesGo) {
    taught = false;
    StartBattle();
    Wait(1);
    EXPECT_TRUE(Battle().WaveManager()->IsWaveStarted());
    ASSERT_NE(TutorialV2Manager::Instance(), nullptr);
    EXPECT_FALSE(TutorialV2Manager::Instance()->IsDoneTutorialByLevel(1));  // it replays on the next entry
    EXPECT_FALSE(TutorialV2Manager::Instance()->IsTutorialActicve());
}

}  // namespace
}  // namespace game
