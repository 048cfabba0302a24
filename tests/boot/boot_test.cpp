#include <gmock/gmock.h>

#include "base/log.h"
#include "boot/bundles/bundle_manager.h"
#include "boot/logic/boot_rules.h"
#include "boot/overlay/boot_overlay.h"
#include "core/saved_values.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "platform/boot_ports.h"
#include "platform/ports.h"
#include "support/game_test.h"
#include "support/test_backend.h"
#include "ui/messages.h"

namespace game {
namespace {

constexpr char kUpdateCheck[] = "/brek/app-update/v3";

// One object stands behind three ports, so that `asked` records the cover's release and the
// permission request in the order they came. The text added by Ask also tells whether the overlay
// was still up.
struct Phone : platform::LaunchCoverPort, platform::NotificationPermissionPort, platform::ShaderWarmupPort {
    bool IsGone() override { return false; }  // its cover never reports
    void Release(std::string_view reason) override { asked += reason; }

    platform::System Platform() const override { return platform::System::Android; }
    int ApiLevel() const override { return 33; }
    void Ask(std::string_view) override { asked += BootOverlay::IsShowing() ? " over the overlay" : " permission"; }

    // The set is complete at exactly 40 variants. One call too many would make it 41 and
    // incomplete again, so the caller has to stop by this answer.
    Set Current() const override { return {true, true, 40, warmed, warmed == 40}; }
    void WarmOneVariant() override { ++warmed; }

    std::string asked;
    int warmed = 0;
};

class BootTest : public support::GameTest {
protected:
    // Counts from the call, not from the start of the scene; a test that has already waited adds
    // that time itself.
    double SecondsOnTheLogo() {
        const double start = engine::RealTime();
        Until([] { return engine::IsLoadingScene(); });
        return engine::RealTime() - start;
    }
    bool SawLoadingFace() {
        bool saw = false;
        // The comma keeps two jobs in one poll: it remembers a face seen even once, then answers
        // whether the overlay has gone.
        Until([&] { return saw = saw || Shows("LoadingFace"), !BootOverlay::IsShowing(); });
        return saw;
    }
};

TEST_F(BootTest, AnOverlayWithoutItsComponentIsLeftOutAndTheBootGoesOn) {
    AddContent("tests/boot/content");
    Start();
    Until("\"Guest\"");
    EXPECT_FALSE(BootOverlay::IsShowing());
    EXPECT_FALSE(Shows("LogoFace"));
}

TEST_F(BootTest, TheLogoHoldsWithItsChimeAndALaterOneLeavesByItsTimer) {
    Start();
    Wait(0.2f);
    EXPECT_TRUE(engine::FindNode("Canvas")->Get<engine::AudioSource>()->IsPlaying());
    // The 0.2 seconds waited above belong to the hold, so about 1.35 are left to measure here.
    EXPECT_NEAR(0.2 + SecondsOnTheLogo(), 1.55, 0.05);
    Until("\"Guest\"");
    Signals::ReloadGame.Send();
    Until([] { return engine::IsSceneLoaded("1-Logo"); });
    EXPECT_NEAR(SecondsOnTheLogo(), 1.7, 0.05);
}

TEST_F(BootTest, OnlyAFirstLaunchOrANewVersionShowsTheLoadingFace) {
    Start();
    EXPECT_TRUE(SawLoadingFace());
    Restart();
    EXPECT_FALSE(SawLoadingFace());
    // A saved version other than the running one makes the next start count as a new version,
    // though this is no first launch.
    BrekUtils::SetStringSave(BootVersionMemory::StorageKey, "0.9");
    Restart();
    EXPECT_TRUE(SawLoadingFace());
}

TEST_F(BootTest, TheOneUpdateCheckGoesOutUnderTheLogo) {
    auto& backend = support::TestBackend::Attach(*this, "guest");
    std::size_t starts = 0;
    for (const float delay : {0.0f, 2.5f}) {  // answered before the loading screen asks, and after
        backend.Answer(kUpdateCheck, {{.body = R"({"shouldAppUpdate": true})", .delay = delay}});
        Restart();
        Wait(0.5f);
        // The backend's list grows across restarts, so the count is 1 in the first round and 2 in
        // the second. It must stand there after half a second, while the logo still holds, and
        // must not grow by the time the popup shows: the loading screen uses the early answer or
        // waits for it.
        EXPECT_EQ(backend.Received(kUpdateCheck).size(), ++starts);
        Until("PopupOpenStore");
        EXPECT_EQ(backend.Received(kUpdateCheck).size(), starts);
    }
}

TEST_F(BootTest, OnlyATestServerGetsTheTimingLine) {
    const auto lines = std::make_shared<int>(0);  // the log is written to after the test, while the game stops
    BeforeEachStart([this, lines] {
        base::OnLogLine().Subscribe(
            this, [lines](base::LogLevel, std::string_view line) { *lines += line.starts_with("[BootTiming]"); });
    });
    Until("\"Guest\"");
    EXPECT_EQ(*lines, 0);
    // Set before Restart, so that the new start runs with it.
    options.settings.environment = platform::Environment::DEV;
    Restart();
    Until("\"Guest\"");
    Gone("BootOverlay");
    Tap("\"Guest\"");
    Until("MainMenu");
    EXPECT_EQ(*lines, 1);
}

// The app-event service's start is part of the start the line measures: its stages and both of its steps.
TEST_F(BootTest, TheTimingLineTimesTheAppEventServicesStart) {
    const auto line = std::make_shared<std::string>();
    options.settings.environment = platform::Environment::DEV;
    BeforeEachStart([this, line] {
        base::OnLogLine().Subscribe(this, [line](base::LogLevel, std::string_view text) {
            if (text.starts_with("[BootTiming]")) *line = text;
        });
    });
    Restart();
    Until("\"Guest\"");
    Gone("BootOverlay");
    Tap("\"Guest\"");
    Until("MainMenu");
    // A mark prints its offset with a plus, as in "a=+0", and a duration without one, as in
    // "half=3". The leading space keeps a name from matching the tail of a longer one.
    for (const char* part :
         {" fbInitStart=+", " fbInitReturned=+", " fbInitDone=+", " fbStart=", " fbCallback=", " meta:firstTick="})
        EXPECT_NE(line->find(part), std::string::npos) << part << " in " << *line;
}

TEST_F(BootTest, APhoneIsUncoveredWarmedAndAskedOnce) {
    const auto phone = std::make_shared<Phone>();
    BeforeEachStart([phone] {
        platform::Provide<platform::LaunchCoverPort>(phone);
        platform::Provide<platform::NotificationPermissionPort>(phone);
        platform::Provide<platform::ShaderWarmupPort>(phone);
    });
    Start();
    // That is some 0.45 seconds more than the 1.55 of a start without a cover, as IsGone stays
    // false and the boot has to stop waiting by itself.
    EXPECT_NEAR(SecondsOnTheLogo(), 2, 0.05) << "the hold starts once the cover has been given up on";
    // Long enough for a second request or a 41st variant to show up, if there were one.
    Wait(10);
    EXPECT_EQ(phone->asked, "logo permission");
    EXPECT_EQ(phone->warmed, 40);
}

TEST_F(BootTest, AFailedDownloadEndsAndSaysSo) {
    Start();
    std::vector<bool> outcomes;
    BundleManager& bundles = *BundleManager::Instance();
    bundles.OnCompletionEvent.Subscribe(this,
                                        [&](BundleManager::Type, bool succeeded) { outcomes.push_back(succeeded); });
    bundles.assetLabelReference = "nowhere";
    bundles.DownloadBundle();
    Frames(10);
    // The failure comes first and an event with true still follows, so a listener that keeps just
    // the last value would miss it.
    EXPECT_THAT(outcomes, testing::ElementsAre(false, true));
}

}  // namespace
}  // namespace game
