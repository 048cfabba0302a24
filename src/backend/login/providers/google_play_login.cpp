/*
 * Signs in with Google Play Games in up to two steps: a silent authentication, then, for whatever
 * status but success, a manual one. Both steps end in DeliverPlayer on success, and only the
 * failure of the second reaches the caller.
 */
#include "backend/login/providers/google_play_login.h"

#include "base/log.h"
#include "platform/ports.h"

namespace game {
namespace {

using Status = platform::PlayGamesStatus;

platform::PlayGamesPort& PlayGames() {
    return platform::Use<platform::PlayGamesPort>();
}

}  // namespace

void GooglePlayLogin::InitGooglePlay() {
    PlayGames().Activate(/*debugLog=*/true);
}

void GooglePlayLogin::LoginGooglePlay(Success onSuccess, Action onFailure) {
    Keep(std::move(onSuccess), std::move(onFailure));
    base::Log("Login Play Service : Start Authenticate");
    PlayGames().Authenticate(
        base::Owned(this, [this](Status status) { status == Status::Success ? DeliverPlayer() : AskPlayer(status); }));
}

void GooglePlayLogin::AskPlayer(Status silentStatus) {
    base::Log("Login Play Service Failed 1: {}", base::EnumName(silentStatus));
    PlayGames().ManuallyAuthenticate(base::Owned(this, [this, silentStatus](Status status) {
        if (status == Status::Success) return DeliverPlayer();
        base::Log("Login Play Service Failed 2: {}", base::EnumName(silentStatus));
        Fail();
    }));
}

void GooglePlayLogin::DeliverPlayer() {
    // Read only after a success has been reported, since the player's id and name come from the
    // service's current session.
    const platform::LocalPlayer player = PlayGames().Player();
    base::Log("Login Play Service : player data: {} - {}", player.id, player.name);
    Succeed({.userId = player.id, .userName = player.name});
}

// Keeps no callbacks of its own: a success goes to those of the latest LoginGooglePlay, and a
// time-out calls neither.
engine::Routine GooglePlayLogin::WaitForAuthenticationCoroutine() {
    // A fixed end time rather than a count of frames: begun at real time 100, the wait gives up at
    // 110.
    const double deadline = engine::RealTime() + AuthenticationWaitTimeSeconds;
    co_await engine::Until([deadline] { return PlayGames().Player().authenticated || engine::RealTime() >= deadline; });
    // The wait ends for either reason, so the player is checked once more to tell success from
    // time-out.
    if (PlayGames().Player().authenticated) co_return DeliverPlayer();
    base::Log("Login Play Service Failed WaitForAuthenticationCoroutine !!!");
    base::Log("Login Play Service Failed ");
}

}  // namespace game
