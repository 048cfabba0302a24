/*
 * Asks for login identities through scripted sign-in ports and checks that each request ends in
 * exactly one answer, an identity or a failure. The tests of Apple and Facebook install a port,
 * keep a reference to it and change what it answers between calls to Acquire. Saved values and the
 * port's token last from one call to the next, so the order of those calls matters. The Google and
 * Game Center rules are tested directly, without a running game.
 */
#include "backend/login/logic/game_center_session_rule.h"
#include "backend/login/providers/identity_providers.h"
#include "backend/login/providers/refresh_token_store.h"
#include "core/constants.h"
#include "core/saved_values.h"
#include "platform/digest.h"
#include "platform/ports.h"
#include "platform/sign_in/sign_in_ports.h"
#include "support/game_test.h"

namespace game {
namespace {

using platform::SignInAnswer;

struct ScriptedApple : platform::AppleSignInPort {
    bool IsSupported() const override { return true; }
    void GetCredentialState(const std::string&, SignInAnswer<StateResult> answer) override { answer({.state = state}); }
    void LoginWithAppleId(SignInAnswer<Result> answer) override {
        answer({.user = "apple-1", .authorizationCode = "code"});
    }
    // Gives no answer, so a sign-in that waited on it would fail the count in Acquire.
    void QuickLogin(SignInAnswer<Result>) override {}

    CredentialState state = CredentialState::Authorized;
};

struct ScriptedFacebook : platform::FacebookPort {
    bool IsInitialized() const override { return true; }
    std::optional<AccessToken> CurrentToken() const override { return token; }
    void RefreshToken(SignInAnswer<bool>) override {}
    void LogIn(const std::vector<std::string>&, SignInAnswer<LoginResult> answer) override {
        ++dialogs;
        // The token stays for later calls, and LogOut does not clear it, so a second dialog would
        // mean that the provider ignored it.
        token = {"access-token", ""};
        answer({});
    }
    void GraphGet(const std::string&, SignInAnswer<std::string> answer) override { answer(profile); }
    void LogOut() override {}

    std::optional<AccessToken> token;
    std::string profile;
    int dialogs = 0;
};

class Providers : public support::GameTest {
protected:
    void SetUp() override { StartOnStage(); }

    // Success and failure go into one list, a failure as an empty optional, so a request that
    // answers twice or both ways is caught by the count. The frames leave time for a late answer.
    std::optional<LoginIdentity> Acquire(LoginType kind) {
        std::vector<std::optional<LoginIdentity>> answers;
        Node::Create("Providers")
            ->Add<IdentityProviders>()
            ->Acquire(
                kind, [&](const LoginIdentity& identity) { answers.emplace_back(identity); },
                [&] { answers.emplace_back(); });
        Frames(5);
        EXPECT_EQ(answers.size(), 1u) << UserTypeOf(kind);
        return answers.at(0);
    }
};

TEST_F(Providers, OnTheDesktopEveryOneFailsExactlyOnce) {
    for (const LoginType kind : base::EnumValues<LoginType>()) EXPECT_FALSE(Acquire(kind));
}

TEST_F(Providers, AppleAsksThePlayerOnlyWithoutAnAuthorisedCredential) {
    auto& apple = platform::Provide<platform::AppleSignInPort, ScriptedApple>();
    EXPECT_EQ(Acquire(LoginType::APPLE).value().data.at("userToken"), "Y29kZQ==");

    // With a saved refresh token and an authorised credential the dialog is skipped: the data
    // holds the token and no userToken. The port's state answer carries no user, so the userId
    // rests on the sign-in above.
    RefreshTokenStore::Save("renewal");
    EXPECT_EQ(BrekUtils::GetStringSave(BrekConstant::RefreshToken).find("renewal"), std::string::npos);
    EXPECT_EQ(
        Acquire(LoginType::APPLE).value().data,
        base::ParseJson(R"({"userId": "apple-1", "userName": "", "refreshToken": "renewal", "lastValidation": 0})"));

    // A revoked credential sends the player back to the dialog even though a refresh token is
    // saved, while a transferred one fails outright.
    apple.state = ScriptedApple::CredentialState::Revoked;
    EXPECT_TRUE(Acquire(LoginType::APPLE).value().data.as_object().contains("userToken"));
    apple.state = ScriptedApple::CredentialState::Transferred;
    EXPECT_FALSE(Acquire(LoginType::APPLE));
}

TEST_F(Providers, FacebookNeedsAProfileAndShowsItsDialogOnce) {
    auto& facebook = platform::Provide<platform::FacebookPort, ScriptedFacebook>();
    facebook.profile = R"({"id": "42", "name": "Fern"})";
    EXPECT_EQ(Acquire(LoginType::FACEBOOK).value().externalId, "42");
    // An empty id still makes an identity, keyed by the digest of the access token; a profile with
    // no id at all, as below, is a failure.
    facebook.profile = R"({"id": ""})";
    EXPECT_EQ(Acquire(LoginType::FACEBOOK).value().externalId, platform::Sha256Hex("access-token"));
    facebook.profile = R"({"error": {}})";
    EXPECT_FALSE(Acquire(LoginType::FACEBOOK));
    EXPECT_EQ(facebook.dialogs, 1);
}

TEST(GoogleIdentity, IsKeyedByTheTokensSubjectAndNeverByTheToken) {
    // The payload uses the URL-safe base64 alphabet, with '-' and '_' and no padding, which a
    // plain base64 decoder would refuse.
    EXPECT_EQ(ExtractGoogleSubFromIdToken("h.eyJzdWIiOiI-Pj4_Pz8ifQ.s"), ">>>???");
    for (const char* token : {"", "h.e30.s", "h.eyJzd.s", "h.bm90IGpzb24.s"})
        EXPECT_FALSE(ExtractGoogleSubFromIdToken(token)) << token;
    EXPECT_EQ(LoginIdentity::Of(GoogleRequestData{"abc"}).externalId,
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(GameCenterSession, APlaceholderIsNoIdentity) {
    EXPECT_EQ(GameCenterSessionRule::NextStep(false, "7", "Fern"), GameCenterAuthStep::Authenticate);
    EXPECT_EQ(GameCenterSessionRule::NextStep(true, "7", "Fern"), GameCenterAuthStep::ReuseSession);
    // Each pair spoils one half only, so neither a good name nor a good id makes up for the other.
    // The id is refused even with spaces around its zero.
    for (const auto& [id, name] : {std::pair{" 0 ", "Fern"}, {"7", "Uninitialized"}, {"7", " "}}) {
        EXPECT_EQ(GameCenterSessionRule::NextStep(true, id, name), GameCenterAuthStep::Fail);
    }
}

}  // namespace
}  // namespace game
