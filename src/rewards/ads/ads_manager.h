// What a screen talks to when it offers an ad. It paces the interstitials and tells the back end about every showing.
//
//     ads->ShowRewardedAds(base::Owned(this, [this](bool watched) {
//         BrekAdsManager::Instance()->ReportAnswer(watched);
//         if (watched) Revive();
//     }), AdsTrackingFunction::REVIVE_PREDATOR, "REVIVE_PREDATOR", 1);
//
// Every request is answered exactly once, perhaps before the call returns.
#pragma once

#include "core/singleton.h"
#include "rewards/ads/ad_request.h"
#include "rewards/ads/logic/one_shot_callback.h"

namespace game {

class GoogleAds;
class MetaAds;

class BrekAdsManager : public RunLongManager<BrekAdsManager> {
public:
    using Network = BrekConstant::AdsNetworkType;
    using Placement = BrekConstant::AdsTrackingFunction;
    using Status = BrekConstant::AdsTrackingStatus;

    FIELDS(googleAds, metaAds);

    Network adsNetworkType = Network::ADMOB;  // of the ad that is being tracked

    // ---- Showing ----
    bool HaveAdsToShow() const;  // a rewarded one
    // The answer is true once the reward is earned.
    void ShowRewardedAds(AdCallback callBack, Placement function, std::optional<std::string> rewardItem,
                         int rewardAmount, std::optional<std::string> customData = {},
                         std::string adContextDetail = {});
    // The answer is true when one was shown and closed. Go on either way.
    void ShowInterstitialAds(AdCallback callBack, Placement function);
    // Counts plays towards the next interstitial; 0 starts the count again.
    void UpdateTimeToShowInterstitialAds(int number);

    // The same through the reserve network, or through the main one when that has no ad and `enableAdmob` allows.
    void ShowMetaRewardedAds(AdCallback callBack, bool enableAdmob, AdRequest request);
    void ShowMetaInterstitialAds(AdCallback callBack, bool enableAdmob, Placement function);

    // ---- Tracking ----
    void AdsTrackingFirstRequest(Network network, BrekConstant::AdsType type, const AdRequest& request);
    // It is sent once the back end has named the showing, and dropped if that does not happen.
    void AdsTrackingUpdateStatus(Network adsType, Status status);
    // What a screen reports from its callback.
    void ReportAnswer(bool watched) {
        AdsTrackingUpdateStatus(adsNetworkType, watched ? Status::FINISH_WATCHING : Status::CANCELED);
    }
    void ResetAdsTracking();

    void Start() override { Run(StartNetworkWhenSettled()); }
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine StartNetworkWhenSettled();
    bool IsInterstitialDue();
    void ShowGoogleRewardedAds(AdCallback callBack, AdRequest request);
    void ShowGoogleInterstitialAds(AdCallback callBack, Placement function);
    void SkipFirstRequest(int generation);
    engine::Routine SendStatus(Network network, Status status);

    Ref<GoogleAds> googleAds;
    Ref<MetaAds> metaAds;
    std::string adsUuid;
    int _trackingGeneration = 0;  // answers and waits of an earlier showing are dropped
    bool _firstRequestPending = false;
};

}  // namespace game
