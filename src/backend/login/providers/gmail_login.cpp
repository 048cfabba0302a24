/*
 * Signs in through the native Google library and answers with an id token and a display name.
 * Calls that may meet a missing library go through a guard that turns an exception into a log
 * entry and a report, so callers see a failure instead of a throw. The library must be configured
 * before a sign-in, which LogInGoogle makes sure of itself.
 */
#include "backend/login/providers/gmail_login.h"

#include "base/log.h"
#include "platform/ports.h"
#include "platform/settings.h"

namespace game {
namespace {

using Port = platform::GoogleSignInPort;

// The port is fetched inside the try, so a missing port and a call that throws end the same way,
// with false. True means only that the call returned, not that the sign-in succeeded.
bool TryLibrary(std::string_view place, std::string_view problem, const std::function<void(Port&)>& call) {
    try {
        call(platform::Use<Port>());
        return true;
    } catch (const std::exception& error) {
        base::LogError(
            "[QVT-6024] Google {} — the native Google Sign-In library / plugin is most likely missing from this build. "
            "{}",
            problem, error.what());
        base::ReportFailure(place, error.what());
        return false;
    }
}

}  // namespace

void GMailLogin::SetupGoogle() {
    if (_isInit) return;
    _isInit = base::Guarded("GMailLogin/SetUpGoogle", [] {
        platform::Use<Port>().Configure(
            {.webClientId = platform::Settings().googleWebClientId, .requestIdToken = true, .useGameSignIn = false});
    });
}

void GMailLogin::LogInGoogle(Success onSuccess, Action onFailure) {
    Keep(std::move(onSuccess), std::move(onFailure));
    // Does nothing when Start has already configured the library, and is another attempt when that
    // one failed.
    SetupGoogle();
    // The service's own screen needs one more frame to leave.
    const auto finish = [this](Port::Result result) { After(0, [this, result] { OnFinished(result); }); };
    const auto start = [&](Port& google) { google.SignIn(base::Owned(this, finish)); };
    // Covers only a sign-in that could not start; the outcome of a started one arrives in
    // OnFinished.
    if (!TryLibrary("GMailLogin/LogInGoogle", "sign-in could not start", start)) Fail();
}

void GMailLogin::OnFinished(const Port::Result& result) {
    // A cancellation carries no error, so both have to be checked. For the caller it is a failure
    // like the others, and only the log tells them apart.
    if (!result.error && !result.cancelled) return Succeed({result.idToken, result.displayName});

    if (!result.error) {
        base::Log("Login Canceled");
    } else if (!result.error->code.empty()) {
        base::Log("Got Error: {} {}", result.error->code, result.error->message);
    } else {
        base::Log("Got Unexpected Exception: {}", result.error->message);
    }
    Fail();
}

void GMailLogin::LogOutGoogle() {
    TryLibrary("GMailLogin/LogOutGoogle", "sign-out failed", &Port::SignOut);
}

void GMailLogin::OnGoogleDisconnect() {
    TryLibrary("GMailLogin/OnGoogleDisconnect", "disconnect failed", &Port::Disconnect);
}

}  // namespace game
