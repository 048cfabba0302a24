#include "support/session_test.h"

#include "engine/time/timer.h"
#include "platform/base64.h"
#include "platform/ports.h"
#include "platform/sign_in/sign_in_ports.h"

namespace support {
namespace {

class ScriptedGoogle : public platform::GoogleSignInPort {
public:
    explicit ScriptedGoogle(const std::string& user) : _user(user) {}

    void SignIn(platform::SignInAnswer<Result> answer) override {
        // The token has the three dotted parts of a JWT, but only the middle one carries data: the
        // user as "sub". The signature is plain text, so nothing can verify it.
        const std::string payload = platform::ToBase64(R"({"sub": ")" + _user + R"("})");
        const Result result{
            .cancelled = _user.empty(), .idToken = "header." + payload + ".google-signature", .displayName = "Fern"};
        // Answers from a delayed call, not from inside SignIn; the lambda copies the result, which
        // is a local here.
        engine::DelayedCall(base::Owner::WholeRun(), 0, [answer, result] { answer(result); });
    }
    void Configure(const Configuration&) override {}
    void SignOut() override {}
    void Disconnect() override {}

private:
    // A reference to the fixture's string, read at each sign-in, so a test can change or empty the
    // user while the game runs. The string must outlive this port.
    const std::string& _user;
};

}  // namespace

TestBackend& SessionTest::SignInAsGuest(std::string_view fixture) {
    TestBackend& backend = TestBackend::Attach(*this, fixture);
    TapLogin("Guest");
    UntilMainMenu();
    return backend;
}

TestBackend& SessionTest::SignInWithGoogle(std::string_view fixture) {
    TestBackend& backend = TestBackend::Attach(*this, fixture);
    ScriptGoogle();
    TapLogin("Google");
    UntilMainMenu();
    return backend;
}

TestBackend& SessionTest::SignInOnlineWithTowerPrices() {
    TestBackend& backend = SignInAsGuest("online");
    backend.AnswerJson(
        "/brek/user/gallery/tower/price-upgrade",
        R"({"LEVEL": [{"level": 2, "price": 5}, {"level": 3, "price": 10}, {"level": 4, "price": 20}]})");
    return backend;
}

void SessionTest::ScriptGoogle() {
    BeforeEachStart([this] { platform::Provide<platform::GoogleSignInPort, ScriptedGoogle>(googleUser); });
}

void SessionTest::TapLogin(std::string_view button) {
    const std::string target = "Login/" + std::string(button);
    // The button can exist while the loading popup or boot overlay is still up, so both must be
    // gone before the tap.
    Until(target);
    Gone("PopupLoading");
    Gone("BootOverlay");
    Tap(target);
}

void SessionTest::UntilMainMenu() {
    Until("MainMenu");
    Gone("PopupLoading");
}

}  // namespace support
