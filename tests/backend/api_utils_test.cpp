/*
 * Posts requests through APIUtils to a test back end and checks both what arrives there and which
 * callback runs. Most tests go through the fixture's Post, where the callbacks append a word to
 * one shared string, so a second callback for the same request would show up in the comparison. A
 * test sets the back end's answer first, then posts, then looks at the string or at the received
 * requests. The last test needs no game and asks the offline allowlist directly.
 */
#include "backend/client/api_utils.h"

#include <gmock/gmock.h>

#include "backend/client/offline_mode_api_allowlist.h"
#include "base/log.h"
#include "support/game_test.h"
#include "support/test_backend.h"

namespace game {
namespace {

using support::TestBackend;
using testing::HasSubstr;

constexpr char kPath[] = "/brek/link-account";
constexpr char kFine[] = R"({"success": true})";

class ApiUtilsTest : public support::GameTest {
protected:
    // Posts, and says which callbacks ran.
    std::string Post(std::string_view path = kPath) {
        // Without this, words from an earlier call in the same test would be counted again.
        heard.clear();
        APIUtils::PostAPI<SuccessResponse>(
            this, EmptyRecord(), APIConfig::Instance()->GetURI(path),
            [this](SuccessResponse reply) { heard += reply.success ? "response" : "refusal"; },
            [this] { heard += "timeout"; }, [this](ErrorResponse error) { heard += error.error; });
        // Waiting half a second past the limit lets a request with no usable reply settle before
        // the string is read.
        Wait(APIUtils::REQUEST_TIMEOUT + 0.5f);
        return heard;
    }

    TestBackend& backend = TestBackend::Attach(*this);
    std::string heard;
};

TEST_F(ApiUtilsTest, EveryRequestIsSignedAndNamesItsSender) {
    StartOnStage();
    // 210 minutes is three and a half hours, so the header checked below has to read -03:30:00.
    base::SetLocalTimeZone({"America/St_Johns", -std::chrono::minutes(210)});
    Post();
    APIUtils::UpdateApiToken("secret");
    // An empty token must not wipe the stored one: the second request is still expected to carry
    // "secret".
    APIUtils::UpdateApiToken("");
    Post();

    std::vector<TestBackend::Request> sent = backend.Received(kPath);
    ASSERT_EQ(sent.size(), 2);
    for (TestBackend::Request& request : sent) {
        // The decrypted token has to match the urid header of its own request, and the urid
        // differs between the two requests.
        EXPECT_EQ(backend.Decrypt(request.headers["stoken"]), request.headers["urid"] + "|" + APIUtils::GetDeviceId());
        EXPECT_EQ(request.headers["client-timezoneid"], "-03:30:00");
        EXPECT_EQ(request.headers["app-buildnumber"], std::to_string(APIUtils::BuildNumber()));
        EXPECT_EQ(request.headers["content-type"], "application/json; charset=utf-8");
        EXPECT_EQ(request.body, "{}");
    }
    EXPECT_NE(sent[0].headers["urid"], sent[1].headers["urid"]);
    EXPECT_FALSE(sent[0].headers.contains("token"));
    EXPECT_EQ(sent[1].headers["token"], "secret");
}

TEST_F(ApiUtilsTest, EachKindOfReplySettlesItsOneCallback) {
    StartOnStage();
    // Replies that give neither a result nor an error text end as "timeout", even when they arrive
    // at once. An error status with a JSON error body passes on that text instead.
    const std::pair<TestBackend::Reply, std::string> cases[] = {
        {{.body = kFine}, "response"},
        {{.body = kFine, .delay = 2}, "response"},
        {{.body = kFine, .delay = 4}, "timeout"},
        {{.body = "<html>"}, "timeout"},
        {{.body = "null"}, "timeout"},
        {{.body = "[1]"}, "timeout"},
        {{.drop = true}, "timeout"},
        {{.status = 500}, "timeout"},
        {{.status = 500, .body = R"({"error": "broken"})"}, "broken"},
        {{.status = 401, .body = R"({"error": "who?"})"}, "who?"},
    };
    for (const auto& [reply, expected] : cases) {
        backend.Answer(kPath, {reply});
        EXPECT_EQ(Post(), expected) << base::ToJsonText(reply);
    }
    // One request per case is expected, so a retry after a failure would raise the count.
    EXPECT_EQ(backend.Received(kPath).size(), std::size(cases)) << "nothing is sent twice";
}

TEST_F(ApiUtilsTest, ARejectedTokenGoesToTheHookAlone) {
    StartOnStage();
    APIUtils::UpdateApiToken("old");
    APIUtils::OnUnauthorized() = [this] { heard += "hook"; };
    backend.Answer(kPath, {{.status = 401, .body = R"({"error": "who?"})"}});
    // An error callback running as well would make this "hook" plus "who?".
    EXPECT_EQ(Post(), "hook");
}

TEST_F(ApiUtilsTest, NothingLeavesWhenItIsBlockedOrCannotBeSigned) {
    StartOnStage();
    EXPECT_EQ(Post(RequestString::GET_USER_DATA), "timeout");
    platform::Settings().publicKey = "bm90IGEga2V5";
    EXPECT_EQ(Post(), "timeout");
    APIConfig::Instance()->SetHost("");
    EXPECT_EQ(Post(), "timeout");
    // A lost reply also ends in "timeout", so only this check, over all paths, shows that nothing
    // was sent.
    EXPECT_THAT(backend.Received(), testing::IsEmpty());
}

TEST_F(ApiUtilsTest, TokensNeverReachTheLog) {
    StartOnStage();
    std::string log;
    const auto listening =
        base::OnLogLine().Subscribe(this, [&](base::LogLevel, std::string_view line) { log += line; });
    // The first body is valid JSON with the token nested in a list. The second breaks off inside
    // the string and has its key in capitals, so hiding tokens cannot depend on parsing or on
    // case.
    for (const char* body : {R"({"data": [{"accessToken": "hush"}], "seen": 1})", R"({"seen": 2, "TOKEN": "hush)"}) {
        backend.AnswerJson(kPath, body);
        Post();
    }
    // The listener writes to a local string, so it is removed before that string goes away.
    base::OnLogLine().UnsubscribeId(listening);
    // The missing space in "seen":1 shows that valid JSON is printed anew, while the broken text
    // keeps its own spacing.
    EXPECT_THAT(log, testing::AllOf(HasSubstr(R"("seen":1)"), HasSubstr(R"("seen": 2)"), Not(HasSubstr("hush"))));
}

TEST_F(ApiUtilsTest, WhatAPlayerTypesStaysOneQueryValue) {
    StartOnStage();
    // Unescaped, the ampersand would start a second parameter and the hash would cut off the rest
    // as a fragment.
    const std::string name = "Ong vàng&admin=1#";
    const std::string path = RequestString::CHANGE_NICK_NAME + APIUtils::EscapeQueryValue(name);
    APIUtils::PostAPIParameter<SuccessResponse>(this, APIConfig::Instance()->GetURI(path), nullptr);
    Frames(2);
    EXPECT_THAT(backend.Received().at(0).query, testing::ElementsAre(testing::Pair("newNickname", name)));
}

TEST(OfflineModeApiAllowlistTest, KnowsWhatMayLeaveTheDevice) {
    // A query or fragment does not spoil a match, but a longer path can: /brek/home passes and
    // /brek/home/user-data does not. Leaderboard paths pass with any ending shown here, and
    // app-update/v3 passes only with its query.
    const std::pair<const char*, bool> cases[] = {
        {"/brek/home", true},
        {"/brek/home?a=1#b", true},
        {"/brek/home/user-data", false},
        {"/brek/user-ads/tracking/update-status", true},
        {"/brek/user-ads/tracking/other", false},
        {"/brek/leaderboard/anything", true},
        {"/brek/app-update/v3?v=7", true},
        {"/brek/app-update/v3", false},
        {"/local/login/v2", true},
        {"/brek/keep-alive", false},
    };
    for (const auto& [path, allowed] : cases) {
        EXPECT_EQ(OfflineModeApiAllowlist::IsAllowed(std::string("https://garden.test") + path), allowed) << path;
    }
}

}  // namespace
}  // namespace game
