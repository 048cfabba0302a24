/*
 * Provides a form of each sign-in port that reports failure or absence. The forms share the Absent
 * base, which holds the caller's next-frame function and sends each answer through it, so that a
 * callback never runs inside the call that asked for it. ProvideDesktopSignIn registers all five,
 * and has to run before code asks for one of these ports with Use.
 */
#include "platform/sign_in/desktop_sign_in.h"

#include "platform/ports.h"
#include "platform/sign_in/sign_in_ports.h"

namespace platform {
namespace {

SignInError Unavailable() {
    return {"Unavailable", "this sign-in service is not connected on the desktop"};
}

// Derives from the port itself, so a form need only inherit the constructor and override the
// port's methods, calling Reply once for each request that expects an answer.
template <class Port>
class Absent : public Port {
public:
    explicit Absent(NextFrameCall later) : _later(later) {}

protected:
    // The result type is deduced from the answer alone; type_identity_t keeps the second parameter
    // out of deduction, which lets callers pass a braced value such as {.error = ...}.
    template <class Result>
    void Reply(SignInAnswer<Result> answer, std::type_identity_t<Result> result) const {
        // Both are captured by value, because the caller's copies are gone by the time the next
        // frame runs this.
        _later([answer, result] { answer(result); });
    }

private:
    NextFrameCall _later;
};

struct NoGoogle final : Absent<GoogleSignInPort> {
    using Absent::Absent;
    bool IsOnThisDevice() const override { return false; }
    void Configure(const Configuration&) override {}
    void SignIn(SignInAnswer<Result> answer) override { Reply(answer, {.error = Unavailable()}); }
    void SignOut() override {}
    void Disconnect() override {}
};

struct NoPlayGames final : Absent<PlayGamesPort> {
    using Absent::Absent;
    bool IsOnThisDevice() const override { return false; }
    void Activate(bool) override {}
    void Authenticate(SignInAnswer<PlayGamesStatus> answer) override { Reply(answer, PlayGamesStatus::InternalError); }
    // Passes the callback on instead of replying as well, so it is still answered once.
    void ManuallyAuthenticate(SignInAnswer<PlayGamesStatus> answer) override { Authenticate(answer); }
    LocalPlayer Player() const override { return {}; }
};

struct NoGameCenter final : Absent<GameCenterPort> {
    using Absent::Absent;
    bool IsSupported() const override { return false; }
    void Authenticate(SignInAnswer<bool> answer) override { Reply(answer, false); }
    LocalPlayer Player() const override { return {}; }
};

struct NoApple final : Absent<AppleSignInPort> {
    using Absent::Absent;
    bool IsSupported() const override { return false; }
    // The state keeps its default, NotFound, beside the error, so a caller must look at the error
    // first to tell this from a real answer.
    void GetCredentialState(const std::string&, SignInAnswer<StateResult> answer) override {
        Reply(answer, {.error = Unavailable()});
    }
    void LoginWithAppleId(SignInAnswer<Result> answer) override { Reply(answer, {.error = Unavailable()}); }
    void QuickLogin(SignInAnswer<Result> answer) override { LoginWithAppleId(answer); }
};

struct NoFacebook final : Absent<FacebookPort> {
    using Absent::Absent;
    bool IsOnThisDevice() const override { return false; }
    bool IsInitialized() const override { return false; }
    std::optional<AccessToken> CurrentToken() const override { return std::nullopt; }
    void RefreshToken(SignInAnswer<bool> answer) override { Reply(answer, false); }
    void LogIn(const std::vector<std::string>&, SignInAnswer<LoginResult> answer) override {
        // This port's error is plain text with no code, and empty text is its default, so the
        // message alone marks the failure.
        Reply(answer, {.error = Unavailable().message});
    }
    // The answer has no place for an error, so it is an empty JSON object, which still parses.
    void GraphGet(const std::string&, SignInAnswer<std::string> answerJson) override { Reply(answerJson, "{}"); }
    void LogOut() override {}
};

}  // namespace

// The function pointer is copied into each form and called for every later answer, so it must stay
// usable as long as the ports are provided.
void ProvideDesktopSignIn(NextFrameCall later) {
    Provide<GoogleSignInPort, NoGoogle>(later);
    Provide<PlayGamesPort, NoPlayGames>(later);
    Provide<GameCenterPort, NoGameCenter>(later);
    Provide<AppleSignInPort, NoApple>(later);
    Provide<FacebookPort, NoFacebook>(later);
}

}  // namespace platform
