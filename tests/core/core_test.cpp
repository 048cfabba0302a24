/*
 * Drives the started game through key presses, saved values and the audio manager, and checks the
 * language keys, the assets that enums name, and the sound volume after a restart.
 */
#include "core/audio/audio_manager.h"
#include "core/constants.h"
#include "core/reward_icons.h"
#include "core/saved_values.h"
#include "core/text/localization_manager.h"
#include "engine/assets/picture.h"
#include "engine/audio/sounds.h"
#include "engine/input/input.h"
#include "support/game_test.h"

namespace game {
namespace {

using CoreTest = support::GameTest;

TEST_F(CoreTest, TheLanguageKeysAreDeafWhileThePlayerTypes) {
    StartOnStage();
    // The same key is pressed during and after text input: the second press shows that V does
    // switch the language, so the first check cannot pass merely because the key does nothing.
    engine::Input::StartTextInput({});
    Press(engine::Key::V);
    EXPECT_EQ(TextLanguage(), Language::English);
    engine::Input::StopTextInput();
    Press(engine::Key::V);
    EXPECT_EQ(TextLanguage(), Language::Vietnamese);
}

TEST_F(CoreTest, EveryNamedSoundAndIconExists) {
    StartOnStage();
    // The enumerator's own name is the sound's lookup key, so renaming one without its asset fails
    // here; None is exempt.
    for (AudioName name : base::EnumValues<AudioName>())
        EXPECT_TRUE(name == AudioName::None || engine::HasSound(base::EnumName(name))) << base::EnumName(name);
    std::vector<std::string> icons;
    for (auto reward : base::EnumValues<RewardList>()) icons.push_back(BrekUtils::GetIconFromRewardList(reward));
    for (auto rarity : base::EnumValues<BrekConstant::ItemRarity>())
        icons.push_back(BrekUtils::GetRewardRarity(rarity));
    for (const std::string& icon : icons) EXPECT_TRUE(engine::Picture::Exists(icon)) << icon;
}

TEST_F(CoreTest, SoundComesBackAfterAStartAtVolumeZero) {
    using BrekConstant::KEY_SAVE_VOLUME_SOUND;
    StartOnStage();
    EXPECT_EQ(BrekUtils::GetFloatSave(KEY_SAVE_VOLUME_SOUND), 0.8f);
    // Zero must be saved before the restart, so that the game starts up muted.
    BrekUtils::SetFloatSave(KEY_SAVE_VOLUME_SOUND, 0);
    Restart();
    Frames(2);
    // Starting from 0 makes a sound that never starts fail the last check, just as a silent one
    // would.
    float heard = 0;
    engine::OnSoundStarted().Subscribe(this, [&](const std::string&, float volume) { heard = volume; });
    BrekUtils::SetFloatSave(KEY_SAVE_VOLUME_SOUND, 1);
    BrekAudioManager::Instance()->OnOffSound();
    BrekAudioManager::Instance()->PlaySfx(AudioName::Button);
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace game
