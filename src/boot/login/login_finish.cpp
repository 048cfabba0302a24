/*
 * Ends a sign-in either at once with LoginSuccess or by way of the opening story. SendSignal does
 * the session work, then lets TryPlayOpeningCinematic decide from the player's seen mark, level
 * and a remote switch. When the story is chosen, a routine on the login screen sends ShowStory,
 * waits, and sends LoginSuccess itself if neither that signal nor the story has turned up.
 */
#include "boot/login/login_finish.h"

#include "backend/login/login_signals.h"
#include "backend/session/keep_alive_manager.h"
#include "base/log.h"
#include "boot/story/logic/opening_story_gate.h"
#include "core/constants.h"
#include "core/player/data_manager.h"
#include "core/saved_values.h"
#include "engine/widgets/view.h"
#include "telemetry/analytics_manager.h"
#include "telemetry/remote_config_manager.h"
#include "ui/views/view_loader.h"

namespace game::LoginFinish {

// A story that fails to come up must not leave the very first launch on the login screen.
static engine::Routine ArmOpeningFallbackAsync() {
    const base::Tracked watch;
    bool observed = false;
    // Subscribed before ShowStory goes out, so that a LoginSuccess sent in direct answer to it is
    // counted too.
    LoginSignals::LoginSuccess.Stream().Subscribe(&watch, [&observed] { observed = true; });
    LoginSignals::ShowStory.Send();

    co_await engine::RealSeconds(OpeningFallbackSeconds);
    if (observed || IsOpeningStoryViewVisible()) co_return;
    base::LogError(
        "[QVT-6034] opening cinematic never appeared within {} s after ShowStory and LoginSuccess was not observed - "
        "sending LoginSuccess so first launch cannot strand",
        OpeningFallbackSeconds);
    LoginSignals::LoginSuccess.Send(true);
}

void SendSignal(Owner screen) {
    BrekKeepAliveManager::Instance()->CheckingAlive();
    base::Log("==================================> - IsShowLoading = false ");
    BrekAnalyticsManager::Instance()->LogSession();
    if (!TryPlayOpeningCinematic(screen)) LoginSignals::LoginSuccess.Send(true);
}

// True means that the story has been asked for and the caller must not send LoginSuccess itself.
// Without player data or a user code the seen mark cannot be looked up, so the answer is false.
bool TryPlayOpeningCinematic(Owner screen) {
    if (!BrekDataManager::Instance()) return false;
    const auto user = BrekDataManager::Instance()->GetUserData();
    if (base::IsBlank(user->UserCode())) return false;

    const bool seen =
        OpeningStorySeenMarks::HasSeen(BrekUtils::GetStringSave(BrekConstant::KEY_SAVE_SKIP_STORY), user->UserCode());
    const bool introEnabled = BrekRemoteConfigManager::Instance()->IsIntroEnabled();
    const OpeningGateDecision decision = OpeningCinematicGate::Evaluate(seen, user->CurrentLevel(), introEnabled);
    base::Log("[QVT-6034] opening gate: {} (seen={}, level={}, enable_intro={})", base::EnumName(decision), seen,
              user->CurrentLevel(), introEnabled);
    if (decision != OpeningGateDecision::Play) return false;

    engine::Spawn(screen, ArmOpeningFallbackAsync());
    return true;
}

// A matching category and name are not enough: the view must be visible or on its way in, and its
// loader must report it initialised.
bool IsOpeningStoryViewVisible() {
    return std::ranges::any_of(engine::FindComponents<engine::View>(), [](engine::View* view) {
        const bool isStory = view->category == LoginSignals::ShowStory.category && view->Name() == OpeningStoryViewName;
        const auto* loader = view->Get<BrekViewLoader>();
        return isStory && (view->IsVisible() || view->IsShowing()) && loader && loader->IsInitView();
    });
}

}  // namespace game::LoginFinish
