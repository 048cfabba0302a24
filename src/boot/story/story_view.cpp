// The opening story between a new player's sign-in and the main menu. However it ends, it counts as seen and the menu
// follows.
#include "backend/login/login_signals.h"
#include "base/log.h"
#include "boot/cinematics/cinematic_screen.h"
#include "boot/story/logic/opening_story_gate.h"
#include "core/constants.h"
#include "core/player/data_manager.h"
#include "core/player/user_data.h"
#include "core/saved_values.h"
#include "engine/scene/register.h"
#include "telemetry/analytics_manager.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

// Applied only after a skip; the other endings send the sign-in signal at once.
constexpr float kPauseAfterSkipSeconds = 1;

// Null both when there is no data manager and when it has no user, so callers have one pointer to
// test.
std::shared_ptr<BrekUserData> Viewer() {
    const BrekDataManager* data = BrekDataManager::Instance();
    return data ? data->GetUserData() : nullptr;
}

void OnSaveSkipStory() {
    using namespace BrekConstant;
    const auto user = Viewer();
    if (!user) {
        return base::LogWarning(
            "[QVT-6034] StoryView could not record the opening as seen: no user data at teardown. The opening may play "
            "once more; the hand-over continues.");
    }
    // AppendMark gives the text back unchanged for a blank code or a user already marked, so
    // saving twice adds nothing. For user "A1" and login "x" it adds "[A1_x]", and later checks
    // look only for "[A1_", whatever the login was.
    const std::string marks = BrekUtils::GetStringSave(KEY_SAVE_SKIP_STORY);
    const std::string loginBy = fmt::format("{}", BrekUtils::GetFloatSave(KEY_SAVE_LOGIN_BY));
    BrekUtils::SetStringSave(KEY_SAVE_SKIP_STORY, OpeningStorySeenMarks::AppendMark(marks, user->UserCode(), loginBy));
}

void Report(CinematicCompletionReason reason) {
    BrekAnalyticsManager* analytics = BrekAnalyticsManager::Instance();
    if (reason == CinematicCompletionReason::Skipped) {
        if (analytics) analytics->AnalyticWithCustomKey(Analytic::CINEMATIC_SKIP);
    } else if (reason != CinematicCompletionReason::WatchedToEnd) {
        // Reached by every ending except a skip and a full viewing, so a failure is logged but
        // sends no analytics event.
        base::LogError(
            "[QVT-5988] StoryView's opening cinematic ended as {}. Continuing to the main menu; it is not counted as "
            "watched or skipped.",
            base::EnumName(reason));
    } else if (const auto user = Viewer(); analytics && user && !user->UserCode().empty()) {
        analytics->LogEventWithParameter(Analytic::FINISH_OPENING_STORY, {{"user_id", user->UserCode()}});
    }
}

void SendLoginSuccess() {
    LoginSignals::LoginSuccess.Send(true);
}

}  // namespace

class StoryView : public CinematicScreen<> {
public:
    void Start() override {
        // The veil routine starts only once the player has accepted the opening, because it reads
        // _cinematicPlayer.
        if (TryPlay(CinematicType::Opening)) return void(Run(LiftVeil()));
        base::LogError(
            "[QVT-5988] StoryView has no cinematic player wired; the opening ends immediately so the player still "
            "reaches the main menu.");
        Close(CinematicCompletionReason::Failed);
    }

    void OnDisable() override {
        // Being switched off in mid-play is passed on as a finish, so the story does not stop
        // without an ending.
        if (_isPlaying) OnCinematicFinished();
    }

private:
    // The sign-in leaves the loading veil up; it stays until there is something to see.
    engine::Routine LiftVeil() {
        // Measured in real time. The wait ends at the first of three events: the screen starts
        // closing, playback begins, or the prepare timeout runs out.
        const double deadline = engine::RealTime() + CinematicPlaybackPolicy::PrepareTimeoutSeconds;
        while (!_isClosing && !_cinematicPlayer->HasStartedPlayback() && engine::RealTime() < deadline) {
            co_await engine::NextFrame();
        }
        // OnClosing puts the veil up again for the menu, so a wait that ended because of closing
        // must leave it alone.
        if (!_isClosing) BrekPopupManager::Instance()->HideLoading();
    }

    void OnClosing(CinematicCompletionReason reason) override {
        const bool skipped = reason == CinematicCompletionReason::Skipped;
        // Runs under Guarded because the steps after it, down to the login signal, are what bring
        // the player to the menu.
        base::Guarded("StoryView/OnSaveSkipStory", OnSaveSkipStory);
        BrekPopupManager::Instance()->ShowLoading();
        Report(reason);
        // Set before the signal goes out, so that whoever reacts to the signal finds the new
        // value: false after a skip, true after any other ending.
        BrekDataManager::SetIsShowLoading(!skipped);
        skipped ? void(After(kPauseAfterSkipSeconds, SendLoginSuccess)) : SendLoginSuccess();
    }
};

REGISTER_COMPONENT(StoryView);

}  // namespace game
