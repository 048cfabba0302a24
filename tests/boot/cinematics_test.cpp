/*
 * Checks that a film hands control back once, whatever becomes of it: watched to its end, skipped,
 * stalled, broken or interrupted. The policy is tested alone with plain numbers; the player then
 * runs on a stage with real or faulty videos, and the popups and the opening story are played
 * through as a player would meet them. Play starts a film, its callback reports the end, and
 * LastCompletionReason tells why. Times are taken from the real clock, because films must run
 * while game time stands still.
 */
#include <cmath>
#include <optional>

#include "base/files.h"
#include "base/strings.h"
#include "boot/cinematics/cinematic_player.h"
#include "boot/story/logic/opening_story_gate.h"
#include "core/config/cut_scene_properties.h"
#include "core/constants.h"
#include "core/player/data_manager.h"
#include "core/player/user_data.h"
#include "core/saved_values.h"
#include "engine/scene/templates.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "support/game_test.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using BrekConstant::Popup;
using Reason = CinematicCompletionReason;

TEST(CinematicPolicy, GivesUpExactlyAtItsDeadlines) {
    using enum CinematicPlaybackDecision;
    struct Case {
        bool prepared;
        float elapsed, expected;
        CinematicProgress run;
        CinematicPlaybackDecision decision;
        Reason reason;
    };
    const CinematicProgress playing{.hasStartedPlayback = true};
    // An unstarted film is given up at 8 seconds, even if prepared. A started one stalls 15
    // seconds after its expected length: 20 + 15 = 35. A length that is infinite or negative
    // counts as 120, hence 135. A negative elapsed time still lets playback start, but one that is
    // not a number aborts. The last two rows differ in their first flag alone, which turns
    // WatchedToEnd into Failed and so outranks the other three.
    const Case cases[] = {
        {false, 7.9f, 20, {}, KeepWaiting, Reason::NotFinished},
        {true, -1, 20, {}, StartPlayback, Reason::NotFinished},
        {true, 8, 20, {}, AbortAndComplete, Reason::Failed},
        {true, NAN, 20, {}, AbortAndComplete, Reason::Failed},
        {true, 34.9f, 20, playing, KeepWaiting, Reason::NotFinished},
        {true, 35, 20, playing, CompleteNormally, Reason::Stalled},
        {true, 134, INFINITY, playing, KeepWaiting, Reason::NotFinished},
        {true, 135, -1, playing, CompleteNormally, Reason::Stalled},
        {true, 1, 20, {.hasReachedEnd = true}, AbortAndComplete, Reason::Failed},
        {false, 1, 20, {.skipRequested = true}, AbortAndComplete, Reason::Skipped},
        {true, 1, 20, {false, true, true, true}, CompleteNormally, Reason::WatchedToEnd},
        {true, 1, 20, {true, true, true, true}, AbortAndComplete, Reason::Failed},
    };
    for (const Case& c : cases) {
        // The index of the row. It works because the loop takes each case by reference; a copy
        // would lie outside the array.
        SCOPED_TRACE(&c - cases);
        const auto decision = CinematicPlaybackPolicy::Decide(c.prepared, c.elapsed, c.expected, c.run);
        EXPECT_EQ(decision, c.decision);
        // CompleteNormally alone does not tell a stall from a full viewing, so the reason needs
        // the run as well.
        EXPECT_EQ(CinematicPlaybackPolicy::ResolveCompletionReason(decision, c.run), c.reason);
    }
}

// A video player that goes wrong in one way.
struct FaultyVideos : platform::VideoPort {
    enum Fault { NoClip, NeverPrepared, NeverEnds, BreaksDown };

    struct Clip : platform::Video {
        explicit Clip(Fault fault) : fault(fault) {}
        bool IsPrepared() const override { return fault != NeverPrepared; }
        float Length() const override { return 1; }
        void Play() override {
            // The error is raised inside Play itself, before the player has its call back, which
            // is the hardest moment to handle it.
            if (fault == BreaksDown) onError.Raise("no decoder");
        }

        Fault fault;
    };

    explicit FaultyVideos(Fault fault) : fault(fault) {}
    std::unique_ptr<platform::Video> Prepare(const std::string&, Node&) override {
        // No clip at all is a valid answer of a port, and the player must turn it into a failed
        // film.
        return fault == NoClip ? nullptr : std::make_unique<Clip>(fault);
    }

    Fault fault;
};

class Cinematics : public support::GameTest {
protected:
    // Needs a stage first, as the template is hung under its Canvas. The node owns the player, so
    // the reference lasts until that node is destroyed.
    BrekCinematicPlayer& NewPlayer() {
        return *engine::Instantiate("Cinema", engine::FindNode("Canvas"))->GetInChildren<BrekCinematicPlayer>();
    }

    // Real seconds until the callback.
    double Watch(BrekCinematicPlayer& player, CinematicType type) {
        const double start = engine::RealTime();
        calls = 0;
        player.Play(type, [this] { ++calls; });
        // Even a film that fails at once may not call back from within Play, so a caller can
        // finish its own setup first.
        EXPECT_EQ(calls, 0);
        Until([this] { return calls > 0; }, 60);
        const double seconds = engine::RealTime() - start;
        // Leaves room for a wrong second callback to be counted; the seconds are taken before it,
        // so the wait does not lengthen them.
        Wait(0.1f);
        EXPECT_EQ(calls, 1);
        return seconds;
    }

    engine::Popup* ShowBossStory() {
        calls = 0;
        return BrekPopupManager::Instance()->ShowPopup(Popup::CutSceneView,
                                                       CutSceneProperties(CinematicType::Boss1, [this] { ++calls; }));
    }

    int calls = 0;
};

TEST_F(Cinematics, EachPlaysToItsEndInTheTimeItsRowGivesWhileTheGameStandsStill) {
    StartOnStage();
    // Game time stops here, so a film timed by it would not end and Watch would run out of its 60
    // seconds.
    engine::SetTimeScale(0);
    BrekCinematicPlayer& player = NewPlayer();
    // Stops at once if the table is short, as the loop would pass without playing anything on an
    // empty one.
    ASSERT_EQ(LoadConfigCinematic().Configs.size(), 5u);
    for (const ConfigCinematicInfo& row : LoadConfigCinematic().Configs) {
        SCOPED_TRACE(row.videoAddress);
        EXPECT_NEAR(Watch(player, row.cinematicType), row.durationSeconds, 0.25);
        EXPECT_EQ(player.LastCompletionReason(), Reason::WatchedToEnd);
        EXPECT_FALSE(engine::FindNode("Film"));
    }
}

TEST_F(Cinematics, NoFaultOfTheVideoHangsTheGame) {
    StartOnStage();
    BrekCinematicPlayer& player = NewPlayer();
    // The 8 and the 15 are the policy's own deadlines. The stalled film ends after 18 + 15 = 33
    // seconds, not after 1 + 15, so the clip's Length of 1 does not set the deadline.
    const std::tuple<FaultyVideos::Fault, double, Reason> cases[] = {
        {FaultyVideos::NoClip, 0, Reason::Failed},
        {FaultyVideos::BreaksDown, 0, Reason::Failed},
        {FaultyVideos::NeverPrepared, 8, Reason::Failed},
        {FaultyVideos::NeverEnds, 18 + 15, Reason::Stalled},
    };
    for (const auto& [fault, seconds, reason] : cases) {
        SCOPED_TRACE(fault);
        platform::Provide<platform::VideoPort, FaultyVideos>(fault);
        EXPECT_NEAR(Watch(player, CinematicType::Boss1), seconds, 0.15);
        EXPECT_EQ(player.LastCompletionReason(), reason);
    }
}

TEST_F(Cinematics, ASecondPlayOrADisableInterruptsAndStillCallsBackOnce) {
    StartOnStage();
    BrekCinematicPlayer& player = NewPlayer();
    std::vector<Reason> endings;
    // Reads the reason from inside the callback, so the player has to set it before it calls. It
    // also reads the player itself, which would be gone if a call came after Destroy.
    const auto note = [&] { endings.push_back(player.LastCompletionReason()); };
    player.Play(CinematicType::Boss1, note);
    player.Play(CinematicType::Boss2, note);
    Wait(1);
    // This ends the second film; the first was ended by the second Play. Destroying the node
    // afterwards must add no third ending.
    player.GetNode()->SetActive(false);
    player.GetNode()->Destroy();
    Wait(1);
    EXPECT_EQ(endings, (std::vector{Reason::Interrupted, Reason::Interrupted}));
}

TEST_F(Cinematics, ABossStoryHandsOverOnceHoweverItIsClosed) {
    StartOnStage();
    engine::SetTimeScale(0);
    // At 0.4 seconds the film is not there yet and at 3 it is running, so Skip is tried both
    // before and during it.
    for (const float watched : {0.4f, 3.0f}) {
        ShowBossStory();
        Wait(watched);
        EXPECT_EQ(engine::FindNode("Film") != nullptr, watched > 1);
        Tap("Skip");
        Gone("CutSceneView", 1);
        EXPECT_EQ(calls, 1);
    }
    engine::Popup* popup = ShowBossStory();
    Wait(3);
    // Closes the popup without its Skip button, and the story must still hand over.
    popup->InstantHide();
    Wait(1);
    EXPECT_EQ(calls, 1);

    BrekPopupManager::Instance()->ShowPopup(Popup::CutSceneView);  // without saying which
    Gone("CutSceneView", 2);
}

TEST_F(Cinematics, TheSeedsFlightOutlivesItsSceneAndEndsOnTheNextLevel) {
    Play("given level=26 away=0\nuntil MainMenu\ngone PopupLoading");
    BrekPopupManager::Instance()->ShowPopup(Popup::PopupCutSceneBoss);
    Until("PopupCutSceneBoss/Close", 40);
    Tap("PopupCutSceneBoss/Close");
    // The popup has to be gone within a second, so the step to the level's detail must not depend
    // on its node staying alive.
    Gone("PopupCutSceneBoss", 1);
    Until("PopupLevelDetail", 3);
    EXPECT_TRUE(base::Contains(TextOf("PopupLevelDetail"), "26"));
}

TEST_F(Cinematics, TheOpeningGreetsANewPlayerOnceAndAlwaysGoesOnToTheMenu) {
    // Written before the first start, so that the game finds the opening switched on when it reads
    // its settings.
    BeforeFirstStart(
        [] { base::ReplaceFile(platform::Device().dataFolder / "remote_config.json", R"({"enable_intro": "true"})"); });
    // Real seconds from the film's first sight to the menu; none when it did not play.
    const auto untilMenu = [this] {
        std::optional<double> storyAt;
        Until([&] {
            // Keeps the first sight alone; later polls must not move the start of the measured
            // time.
            if (!storyAt && Shows("Story/Skip")) storyAt = engine::RealTime();
            return Shows("MainMenu");
        });
        return storyAt ? std::optional(engine::RealTime() - *storyAt) : std::nullopt;
    };
    Until("\"Guest\"");
    Gone("BootOverlay");
    Tap("\"Guest\"");
    const std::optional<double> watched = untilMenu();
    ASSERT_TRUE(watched);
    // The margin is wide because the time also includes the change from the film to the menu.
    EXPECT_NEAR(*watched, LoadConfigCinematic().GetConfigByType(CinematicType::Opening)->durationSeconds, 1.5);

    Restart();  // signs the guest in again by itself
    EXPECT_FALSE(untilMenu()) << "seen once is enough";

    BrekUtils::SetStringSave(BrekConstant::KEY_SAVE_SKIP_STORY, "");
    Restart();
    Until("Story/Skip");
    Wait(2);
    Tap("Story/Skip");
    Until("MainMenu", 3);
    // A skipped opening counts as seen too, and the mark is kept under this user's code.
    EXPECT_TRUE(OpeningStorySeenMarks::HasSeen(BrekUtils::GetStringSave(BrekConstant::KEY_SAVE_SKIP_STORY),
                                               BrekDataManager::Instance()->GetUserData()->UserCode()));
}

TEST(OpeningStory, IsSeenOncePerUserWhateverTheirSignIn) {
    using namespace OpeningStorySeenMarks;
    // Each mark holds a user and a sign-in, but the user alone decides: u2 with sign-in 0 adds
    // nothing once [u2_3] is there. A blank user adds nothing either, and "u" must not match as
    // the beginning of u1.
    const std::string marks = AppendMark(AppendMark("", "u1", "0"), "u2", "3");
    EXPECT_EQ(marks, "[u1_0][u2_3]");
    EXPECT_EQ(AppendMark(marks, "u2", "0"), marks);
    EXPECT_EQ(AppendMark(marks, " ", "0"), marks);
    EXPECT_FALSE(HasSeen(marks, "u"));
    EXPECT_EQ(OpeningCinematicGate::Evaluate(true, 1, true), OpeningGateDecision::AlreadySeen);
    EXPECT_EQ(OpeningCinematicGate::Evaluate(false, 2, true), OpeningGateDecision::NotFirstLevel);
}

}  // namespace
}  // namespace game
