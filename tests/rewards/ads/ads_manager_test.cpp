/*
 * Runs BrekAdsManager inside a started game and judges it by what a caller and the player get: the
 * yes or no of each request, the popup, the music's volume and the statuses sent to the back end.
 * Requests go through the fixture, which gathers their answers in one string. The supply of ads is
 * changed through the platform's settings or by putting in a network whose ads misbehave, and such
 * a change reaches only ads loaded after it.
 */
#include "rewards/ads/ads_manager.h"

#include <gmock/gmock.h>

#include "backend/client/request_string.h"
#include "core/audio/audio_manager.h"
#include "core/constants.h"
#include "core/player/data_manager.h"
#include "core/saved_values.h"
#include "core/text/texts.h"
#include "engine/audio/audio_source.h"
#include "engine/time/timer.h"
#include "platform/ads/ad_network_port.h"
#include "platform/ports.h"
#include "rewards/ads/logic/verification_data.h"
#include "support/game_test.h"
#include "support/test_backend.h"

namespace game {
namespace {

using Placement = BrekAdsManager::Placement;

// Its ads do nothing at all when shown, or throw.
class BrokenNetwork : public platform::AdNetworkPort {
public:
    // CanShow says yes, so the trouble comes out only in Show. A silent Show raises no event, and
    // onClosed comes only from Dismiss, so waiting for the ad to report its own end would never
    // finish.
    struct BrokenAd : platform::Ad {
        bool CanShow() const override { return true; }
        void Show() override {
            if (throws) throw std::runtime_error("no screen for the ad");
        }
        void Dismiss() override { onClosed.Raise(); }
        std::string ResponseInfo() const override { return ""; }
        bool throws = false;
    };

    void Initialize(const Consent&, std::function<void(const AdapterStates&)> done) override {
        engine::DelayedCall(Owner::WholeRun(), 0, [done] { done({{"Broken", true}}); });
    }
    void Load(const platform::AdLoadRequest&, Loaded done) override {
        auto ad = std::make_shared<BrokenAd>();
        // Copied as the ad is loaded, so setting the network's flag later leaves an ad that is
        // already waiting as it was.
        ad->throws = throws;
        engine::DelayedCall(Owner::WholeRun(), 0, [done, ad] { done(ad, ""); });
    }

    bool throws = false;
};

class AdsTest : public support::GameTest {
protected:
    void StartWithAds() {
        StartOnStage();
        BrekDataManager::Instance()->SetFeatureFlags(std::make_shared<FeatureFlags>(
            FeatureFlags{.autoShowAdsResultScreen = true, .enableAdmodAdsPlugin = true}));
    }
    // Words are appended in the order the answers come: "yesno" is a paid request and then an
    // unpaid one. A request answered twice would leave a word too many, one never answered a word
    // too few.
    AdCallback Answer() {
        return [this](bool yes) {
            BrekAdsManager::Instance()->ReportAnswer(yes);
            answers += yes ? "yes" : "no";
        };
    }
    void AskForReward() { BrekAdsManager::Instance()->ShowRewardedAds(Answer(), Placement::RENT_TOWER, "BEE", 1); }
    void AskForInterstitial() {
        BrekAdsManager::Instance()->ShowInterstitialAds(Answer(), Placement::ZQ_WIN_CLICK_NEXT);
    }

    std::string answers;
};

TEST_F(AdsTest, OnlyAnAdWatchedToItsEndPaysAndTheBackEndHearsOfEach) {
    auto& backend = support::TestBackend::Attach(*this);
    // The two ids tell the ads' statuses apart below. The first id comes a second late, the second
    // without a delay.
    backend.Answer(RequestString::POST_ADS_TRACKING_FIRST_REQUEST,
                   {{.body = R"({"success": true, "adsUuid": "one"})", .delay = 1},
                    {.body = R"({"success": true, "adsUuid": "two"})"}});
    StartWithAds();
    AskForReward();  // before the network has started: it waits under the veil
    Until("AdCard(Clone)");
    // The ad is still running 4.5 seconds after its card appears, so nothing may be paid yet; the
    // answer is due within the next second.
    Wait(4.5f);
    EXPECT_EQ(answers, "");
    Wait(1);
    AskForReward();
    Wait(1);
    // Closed about a second in, well before its end, so this one answers no and is reported as
    // CANCELED.
    Tap("CloseAd");
    Wait(6);
    EXPECT_EQ(answers, "yesno");

    std::vector<std::string> statuses;
    for (const auto& request : backend.Received(RequestString::POST_ADS_TRACKING_UPDATE_STATUS)) {
        const auto update = base::FromJsonText<AdsTrackingUpdateStatusRequest>(request.body);
        statuses.push_back(update.adsUuid + " " + update.status);
    }
    EXPECT_THAT(statuses, testing::ElementsAre("one SHOWED", "one FINISH_WATCHING", "one FINISH_WATCHING", "two SHOWED",
                                               "two CANCELED"));
}

TEST_F(AdsTest, WithoutAnAdThePlayerIsToldAndTheGameGoesOn) {
    options.settings.ads = platform::AdSupply::NoFill;
    StartWithAds();
    AskForReward();
    // The request is not refused at once: after 3.4 seconds there is still no answer, and the no
    // has come by the time the popup is up.
    Wait(3.4f);
    EXPECT_EQ(answers, "");
    Until("PopupMessage");
    EXPECT_THAT(TextOf("PopupMessage"), testing::HasSubstr(Tr("AD_NOT_AVAILABLE")));
    EXPECT_EQ(answers, "no");

    platform::Settings().ads = platform::AdSupply::Fail;
    AskForReward();
    Wait(4);
    EXPECT_EQ(answers, "nono");
}

TEST_F(AdsTest, TheMusicComesBackHoweverTheAdEnds) {
    StartWithAds();
    BrekUtils::SetFloatSave(BrekConstant::KEY_SAVE_VOLUME_MUSIC, 0.6f);
    const auto music = [] { return BrekAudioManager::Instance()->Get<engine::AudioSource>()->volume; };
    Wait(6);

    AskForReward();
    Until("AdCard(Clone)");
    EXPECT_EQ(music(), 0);
    Wait(6);
    EXPECT_EQ(music(), 0.6f);

    platform::Settings().ads = platform::AdSupply::NoFill;
    AskForReward();  // the ad that was waiting still comes
    Until("AdCard(Clone)");
    Tap("CloseAd");
    Wait(1);
    EXPECT_EQ(music(), 0.6f);
    AskForReward();
    Until("PopupMessage");
    EXPECT_EQ(music(), 0.6f);

    platform::Settings().ads = platform::AdSupply::Fail;
    AskForReward();
    Wait(6);
    EXPECT_EQ(music(), 0.6f);
    // In order: watched to its end, closed early, no ad to be had, and a failing load.
    EXPECT_EQ(answers, "yesnonono");
}

TEST_F(AdsTest, AnInterstitialComesEveryThirdPlayUnlessAdsAreRemoved) {
    StartWithAds();
    Wait(6);
    const auto playAndLeave = [this] {
        BrekAdsManager::Instance()->UpdateTimeToShowInterstitialAds(1);
        AskForInterstitial();
        Wait(6);
    };
    for (int play = 0; play < 4; ++play) playAndLeave();
    EXPECT_EQ(std::exchange(answers, ""), "nonoyesno");
    BrekDataManager::Instance()->UpdateRemoveAds(true);
    // The fourth play above already counts as one towards the next ad, so the second of these
    // three would be due if ads were not removed.
    for (int play = 0; play < 3; ++play) playAndLeave();
    EXPECT_EQ(answers, "nonono");
}

TEST_F(AdsTest, AnAdThatNeverDrawsOrCannotOpenStillAnswers) {
    StartWithAds();
    auto& network = platform::Provide<platform::AdNetworkPort, BrokenNetwork>();
    Wait(6);
    // Counts three plays at once, which makes the interstitial due on the first request.
    BrekAdsManager::Instance()->UpdateTimeToShowInterstitialAds(3);
    AskForInterstitial();
    Wait(6.1f);
    EXPECT_EQ(answers, "no");
    Wait(3);

    network.throws = true;  // from the next load on
    // The ad shown here was loaded before the flag was set, so it stays silent instead of
    // throwing; the one loaded after it throws in the next request.
    AskForReward();
    Wait(8.2f);
    EXPECT_EQ(answers, "nono");

    Allow("no screen for the ad");
    AskForReward();
    Frames(3);
    EXPECT_EQ(answers, "nonono");
    EXPECT_TRUE(BrekAdsManager::Instance()->HaveAdsToShow());
}

TEST(AdVerificationDataTest, IsUrlSafeBase64WithEveryMember) {
    EXPECT_EQ(AdVerificationData({.userId = "??\?>>"}),
              "eyJ1c2VySWQiOiI_Pz8-"
              "PiIsImFkc05ldHdvcmtUeXBlIjoiIiwiYWRzVHlwZSI6IiIsImZ1bmN0aW9uIjoiIiwicmV3YXJkSXRlbSI6bnVsbCwicmV3YXJkQW1v"
              "dW50IjowLCJjdXN0b21EYXRhIjpudWxsfQ");
}

}  // namespace
}  // namespace game
