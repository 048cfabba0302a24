// Drives the main ad network for BrekAdsManager: starts it, keeps a rewarded ad and an interstitial loaded, and turns
// all that can happen to a shown ad into exactly one answer.
#pragma once

#include "engine/scene/component.h"
#include "rewards/ads/ad_request.h"
#include "rewards/ads/ad_screen_watchdog.h"
#include "rewards/ads/logic/one_shot_callback.h"
#include "rewards/ads/preloaded_ad.h"

namespace game {

class GoogleAds : public engine::Component {
public:
    void EnsureInitialized();
    bool IsInitialized() { return CanShowVideoAd(); }
    bool CanShowVideoAd() { return _rewarded.CanShow(); }
    bool CanShowInterstitialAd() { return _interstitial.CanShow(); }
    bool IsFullScreenAdOpen() const { return _rewarded.fullScreenOpen || _interstitial.fullScreenOpen; }

    // With no ad ready it tries for a few seconds under the loading veil.
    void ShowRewardedAds(AdCallback callBack, AdRequest request);
    void ShowInterstitialAds(AdCallback callBack, const AdRequest& request);

    void OnAppPaused(bool fullScreenAdOpen, double nowSeconds);
    void OnAppResumed(double nowSeconds);

    void OnCreate() override;
    void OnDisable() override;

private:
    void OnInitialized(const platform::AdNetworkPort::AdapterStates& adapters);
    void ScheduleInitRetry();

    void ListenToRewarded(platform::Ad& ad);
    engine::Routine RetryLoadRoutine();
    void SendRewardedTracking();
    void OpenRewarded();
    void InvokeRewardedOnce(bool success);

    void ListenToInterstitial(platform::Ad& ad);
    engine::Routine TimeInterstitial();
    void InvokeInterstitialOnce(bool success);

    void Open(PreloadedAd& ad, MetaAdShowContext context);
    void LeaveScreen(PreloadedAd& ad);
    bool HandleWatchdogCloseOf(PreloadedAd& ad);

    bool _sdkInitialized = false;
    bool _initStarted = false;
    engine::Job _initWatchdog;
    engine::Job _initRetry;

    PreloadedAd _rewarded{platform::AdFormat::Rewarded};
    OneShotCallback _callBackRewarded;
    AdRequest _rewardedRequest;
    MetaAdShowContext _rewardedShowContext;
    engine::Job _reloadRoutine;

    PreloadedAd _interstitial{platform::AdFormat::Interstitial};
    OneShotCallback _interstitialOnce;
    bool _interstitialOpened = false;
    bool _interstitialClosedByWatchdog = false;
    engine::Job _interstitialWatchdog;

    AndroidAdScreenWatchdog _screenWatchdog;
    const PreloadedAd* _adScreenWatchdogOwner = nullptr;
};

}  // namespace game
