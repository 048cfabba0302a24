#include <regex>
#include <set>

#include "base/files.h"
#include "base/strings.h"
#include "core/audio/audio_manager.h"
#include "core/config/config_manager.h"
#include "core/config/menu_tables.h"
#include "core/text/localization_manager.h"
#include "core/utils.h"
#include "engine/assets/content.h"
#include "engine/audio/sounds.h"
#include "engine/text/fonts.h"
#include "engine/text/translator.h"
#include "platform/device.h"
#include "support/game_test.h"

namespace game {
namespace {

using CoreTest = support::GameTest;

std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

TEST_F(CoreTest, EveryTextIsInEveryLanguageAndCanBeDrawn) {
    StartOnStage();
    for (const std::string& table : engine::ListContent("text")) {
        for (const std::string& line : base::Split(*base::ReadFile(*engine::FindContent("text", table)), '\n')) {
            if (line.empty()) continue;
            const auto cells = base::Split(line, '\t');
            SCOPED_TRACE(table + ": " + cells[0]);
            ASSERT_EQ(cells.size(), 1u + kLanguageCount);
            for (int column = 1; column <= kLanguageCount; ++column) {
                EXPECT_FALSE(cells[column].empty());
                EXPECT_EQ(Placeholders(cells[column]), Placeholders(cells[1]));
                EXPECT_TRUE(engine::Fonts::Instance().MissingGlyphs(cells[column]).empty()) << cells[column];
            }
        }
    }
}

TEST_F(CoreTest, ThaiHoldsAtOnceAndAfterARestart) {
    StartOnStage();
    LocalizationManager::Instance()->ChangeLanguage(Language::Thai);
    EXPECT_EQ(engine::Translate("CONFIRM"), "ยืนยัน");
    Restart();
    Wait(4);
    EXPECT_EQ(engine::Translate("CONFIRM"), "ยืนยัน");
}

TEST_F(CoreTest, SoundComesBackAfterAStartAtVolumeZero) {
    using BrekConstant::KEY_SAVE_VOLUME_SOUND;
    StartOnStage();
    EXPECT_EQ(BrekUtils::GetFloatSave(KEY_SAVE_VOLUME_SOUND), 0.8f);
    BrekUtils::SetFloatSave(KEY_SAVE_VOLUME_SOUND, 0);
    Restart();
    Frames(2);
    float heard = 0;
    engine::OnSoundStarted().Subscribe(this, [&](const std::string&, float volume) { heard = volume; });
    BrekUtils::SetFloatSave(KEY_SAVE_VOLUME_SOUND, 1);
    BrekAudioManager::Instance()->OnOffSound();
    BrekAudioManager::Instance()->PlaySfx(AudioName::Button);
    EXPECT_EQ(heard, 1);
}

TEST_F(CoreTest, ATableInTheDataFolderReplacesTheBuiltInOneLessItsBadLines) {
    StartOnStage();
    base::ReplaceFile(platform::Device().dataFolder / "Configs/ConfigShop",
                      "header\n1\t0\tNoSuchType\tp\tn\ti\t1\t1\t5\t0\td\n2\t0\tnectar\tp\tn\ti\t1\t0.99\t5\t\td\n");
    const ConfigShop& shop = ConfigManager::Instance()->ConfigShop();
    ASSERT_EQ(shop.Records().size(), 1u);
    EXPECT_EQ(shop.GetDataById(2)->cost, 0.99f);
}

}  // namespace
}  // namespace game
