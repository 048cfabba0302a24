/*
 * Drives the entry gate from a tap to an opened view or a message, against a scripted back end,
 * and then the one-slot hand-off that holds the fetched answer for the view. The fixture swaps the
 * gate's collaborators for fixed answers and recorders, so a test reads the result from opened and
 * said.
 */
#include <gtest/gtest.h>

#include "referral/referral_entry_gate.h"
#include "referral/referral_services.h"
#include "support/game_test.h"
#include "support/test_backend.h"

namespace game {
namespace {

constexpr char kConfig[] = "/brek/referral/config/v2";
constexpr char kBody[] = R"({"userReferralCode": "OWN1"})";

// The medallion's door against the test back end, with the centre and the messages under the test's eye.
class ReferralEntryGateTest : public support::GameTest {
protected:
    void SetUp() override {
        StartOnStage();
        ReferralEntryGate::Seams& seams = ReferralEntryGate::Collaborators();
        seams.IsReachable = [] { return true; };
        seams.IsCacheFlowOn = [] { return false; };
        seams.TokenGate = [](auto onReady, auto) { onReady(); };
        seams.ViewOpener = [this] { ++opened; };
        // This recorder and the presenter append to one string, so comparing it also checks their
        // order.
        seams.ReauthHook = [this] { said += "reauth;"; };
        seams.MessagePresenter = [this](const std::string& title, const std::string& body) {
            said += title + "/" + body + ";";
        };
    }

    support::TestBackend& backend = support::TestBackend::Attach(*this);
    int opened = 0;
    std::string said;
};

// Another part of the game is already loading the configuration: the tap waits under the veil, then asks for its own.
TEST_F(ReferralEntryGateTest, ATapDuringAnotherLoadWaitsForItAndThenFetchesItsOwn) {
    backend.Answer(kConfig, {{.body = kBody, .delay = 1}, {.body = kBody}});
    ASSERT_TRUE(ReferralConfigService::TryFetch([](ReferralConfigResult) {}));
    ReferralEntryGate::TryShow();
    EXPECT_TRUE(ReferralEntryGate::IsVeilShown());
    // At 0.5 the first answer, delayed by 1, is still out, so the tap must be waiting.
    Wait(0.5f);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(ReferralEntryGate::IsFlowActive());
    Wait(2);
    EXPECT_EQ(opened, 1);
    // One request is the other caller's and one the gate's own: the first answer is not reused.
    EXPECT_EQ(backend.Received(kConfig).size(), 2u);
    EXPECT_FALSE(ReferralEntryGate::IsVeilShown());
    EXPECT_TRUE(ReferralEntryHandoff::HasPayload());
    EXPECT_EQ(said, "");
}

TEST_F(ReferralEntryGateTest, AnExpiredSessionSignsInAgainBeforeSayingSo) {
    backend.Answer(kConfig, {{.status = 401, .body = R"({"status": 401})"}});
    ReferralEntryGate::TryShow();
    Wait(1);
    EXPECT_EQ(said, "reauth;ERROR/SERVER_NO_RESPONSE;");
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(ReferralEntryGate::IsVeilShown());
}

// The hand-off holds one good answer, for one reading, and a failed one empties it.
TEST_F(ReferralEntryGateTest, TheHandOffKeepsOnlyAGoodAnswerForOneReading) {
    const ReferralConfigResult good{ReferralConfigOutcome::Success, ReferralConfigResponse()};
    ReferralEntryHandoff::Publish(good, false, 100.0);
    EXPECT_TRUE(ReferralEntryHandoff::TryConsume(nullptr, 105.0));
    EXPECT_FALSE(ReferralEntryHandoff::TryConsume(nullptr, 105.0));
    ReferralEntryHandoff::Publish(good, false, 100.0);
    // The failure replaces the good answer published just before it instead of leaving that one
    // readable.
    ReferralEntryHandoff::Publish({ReferralConfigOutcome::NoResponse}, false, 101.0);
    EXPECT_FALSE(ReferralEntryHandoff::HasPayload());
    // At 110 the answer is ten seconds old, already too old; 99 lies before its publication, as
    // after a clock set back. Either refusal drops the payload and writes false to fromCache,
    // although it was published as true.
    for (const double late : {110.0, 99.0}) {
        ReferralEntryHandoff::Publish(good, true, 100.0);
        bool fromCache = true;
        EXPECT_FALSE(ReferralEntryHandoff::TryConsume(&fromCache, late)) << late;
        EXPECT_FALSE(fromCache);
        EXPECT_FALSE(ReferralEntryHandoff::HasPayload());
    }
}

}  // namespace
}  // namespace game
