/*
 * Ties the scripted driver to a gtest fixture: content folders are queued for each start, scenes
 * load on top of the stage, and scripts run against the fixture itself.
 */
#include "support/game_test.h"

#include "base/build_info.h"
#include "engine/assets/content.h"
#include "engine/scene/scenes.h"
#include "play/script.h"

namespace support {

GameTest::GameTest() {
    AddContent("tests/support/content");
}

GameTest::~GameTest() {
    // An exception that leaves a destructor ends the whole test program, so a failed step becomes
    // an ordinary test failure here.
    try {
        Finish();
    } catch (const play::StepFailed& failure) {
        ADD_FAILURE() << failure.what();
    }
}

void GameTest::StartOnStage() {
    Start("Stage");
}

void GameTest::StartIn(std::string_view scene) {
    StartOnStage();
    engine::LoadScene(scene);
    Frames();
}

void GameTest::AddContent(std::string_view folder) {
    BeforeEachStart([root = std::filesystem::path(base::SourceDir()) / folder] { engine::AddContentRoot(root); });
}

void GameTest::Play(std::string_view script) {
    play::RunScript(*this, script, std::filesystem::path(base::SourceDir()) / "tests/journeys/(test)");
}

}  // namespace support
