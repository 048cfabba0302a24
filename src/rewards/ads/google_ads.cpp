/*
 * Starts the ad network, loads ads of both formats ahead, and carries a request from the show call
 * to its answer. Show calls arm a callback and open the ad; the ad's events, the timeouts and the
 * screen watchdog all end in InvokeRewardedOnce or InvokeInterstitialOnce, and the first answer is
 * the one that counts. Both formats share a single screen watchdog, with an owner noting whose ad
 * it guards. After a close or a failure the next ad is loaded.
 */
#include "rewards/ads/google_ads.h"

#include "base/log.h"
#include "base/progress_log.h"
#include "core/audio/audio_manager.h"
#include "core/constants.h"
#include "core/saved_values.h"
#include "core/text/texts.h"
#include "engine/scene/frame.h"
#include "engine/scene/register.h"
#include "engine/scene/scenes.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "rewards/ads/ads_manager.h"
#include "rewards/ads/logic/ad_impression_tap.h"
#include "rewards/ads/logic/verification_data.h"
#include "telemetry/meta/meta_sdk.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using BrekConstant::AdsNetworkType;
using BrekConstant::AdsType;
using enum BrekConstant::AdsTrackingStatus;

constexpr float InitRetryDelaySeconds = 30;  // game time
constexpr float InitInFlightTimeoutSeconds = 30;
constexpr float InterstitialNoOpenTimeoutSeconds = 6;  // real time, like all below
constexpr float InterstitialAbsoluteTimeoutSeconds = 60;
constexpr float kFirstCheckSeconds = 0.5f;
constexpr float kSecondsBetweenChecks = 1;
constexpr int kMostChecks = 4;

void Track(BrekConstant::AdsTrackingStatus status) {
    if (auto* ads = BrekAdsManager::Instance()) ads->AdsTrackingUpdateStatus(AdsNetworkType::ADMOB, status);
}

MetaAdShowContext WarnIfUnknown(MetaAdShowContext context, std::string_view ad) {
    if (!context.IsKnown) {
        base::LogWarning("[GoogleAds] no Meta ad_context mapped for {} ad {}; sent as Unknown.", context.AdType, ad);
    }
    return context;
}

}  // namespace

REGISTER_COMPONENT(GoogleAds);

// A pause while an ad covers the game is no stay away that asks for a new app activation.
const engine::StartUpHook kTellTheAppEvents(engine::StartUp::BeforeFirstScene, "GoogleAdsFullScreen", [] {
    BrekMetaActivation::SetFullScreenAdQuery([] {
        // Looked up at each question, since the hook runs before the first scene, when there is no
        // component to hold on to.
        const auto* ads = engine::FindComponent<GoogleAds>();
        return ads && ads->IsFullScreenAdOpen();
    });
});

void GoogleAds::OnCreate() {
    _rewarded.onLoaded.Subscribe(this, &GoogleAds::ListenToRewarded);
    _interstitial.onLoaded.Subscribe(this, &GoogleAds::ListenToInterstitial);
    for (PreloadedAd* format : {&_rewarded, &_interstitial}) {
        format->onLoaded.Subscribe(this, [this, format](platform::Ad& ad) {
            const auto markShown = base::Owned(this, [this] { _screenWatchdog.MarkShown(); });
            format->impressionTapAttached = AdImpressionTap::Attach(&ad, markShown);
        });
    }
}

void GoogleAds::OnDisable() {
    // Stopping the routine also stops it from answering, so its loading popup is taken down and
    // the request refused here.
    if (_reloadRoutine) {
        _reloadRoutine.Stop();
        if (auto* popups = BrekPopupManager::Existing()) popups->HideLoading();
        InvokeRewardedOnce(false);
    }
    if (_interstitialOnce.IsArmed()) InvokeInterstitialOnce(false);
}

// ---- Starting the network ----

void GoogleAds::EnsureInitialized() {
    // Marks an attempt as started and lets only the first caller through; ScheduleInitRetry clears
    // the mark, so a failed attempt does not shut out later ones.
    if (_sdkInitialized || std::exchange(_initStarted, true)) return;
    _rewarded.fullScreenOpen = _interstitial.fullScreenOpen = false;
    if (!platform::Device().isNetworkReachable) {
        base::Log("Ads - Init skipped: no internet connection. Retrying in 30s.");
        return ScheduleInitRetry();
    }
    try {
        platform::Use<platform::AdNetworkPort>().Initialize(
            {{"gdpr.consent", true}, {"privacy.consent", true}},
            base::Owned(this, std::bind_front(&GoogleAds::OnInitialized, this)));
    } catch (const std::exception& error) {
        base::ReportFailure("GoogleAds/Init", error.what());
        base::Log("Ads - Initialization Failed: {}", error.what());
        return ScheduleInitRetry();
    }
    // If the callback never came, the started mark would stay set and EnsureInitialized would
    // return early for ever. A callback that comes after this can still succeed.
    const auto giveUp = [this] {
        base::LogWarning("[GoogleAds] init callback never arrived after {}s — rescheduling.",
                         InitInFlightTimeoutSeconds);
        ScheduleInitRetry();
    };
    _initWatchdog = After(InitInFlightTimeoutSeconds, giveUp, engine::Clock::Game);
}

void GoogleAds::OnInitialized(const platform::AdNetworkPort::AdapterStates& adapters) {
    bool anyReady = false;
    for (const auto& [name, ready] : adapters) {
        base::Log("Ads - Adapter: {} {}.", name, ready ? "is initialized" : "not ready");
        anyReady = anyReady || ready;
    }
    if (!anyReady) {
        base::Log("Ads - No adapter ready after init. Retrying in 30s.");
        return ScheduleInitRetry();
    }
    _sdkInitialized = true;
    // The watchdog may already have scheduled a retry before a late callback succeeds.
    _initRetry.Stop();
    _initWatchdog.Stop();
    for (PreloadedAd* format : {&_rewarded, &_interstitial}) {
        format->isNetworkReady = true;
        format->Load();
    }
}

void GoogleAds::ScheduleInitRetry() {
    // Clearing the mark lets a caller start again before the 30 seconds are up; the retry then
    // finds an attempt under way and returns.
    _initStarted = false;
    _initWatchdog.Stop();
    if (_sdkInitialized || _initRetry) return;
    const auto retry = [this] {
        // Cleared before the attempt: if that fails at once, for instance offline,
        // ScheduleInitRetry would take the old job for a pending retry and plan no more.
        _initRetry = {};
        EnsureInitialized();
    };
    _initRetry = After(InitRetryDelaySeconds, retry, engine::Clock::Game);
}

// ---- Rewarded ads ----

void GoogleAds::ShowRewardedAds(AdCallback callBack, AdRequest request) {
    _callBackRewarded.Arm(std::move(callBack));
    const std::string placement = request.PlacementName();
    const std::string item = request.rewardItem.value_or("");
    _rewardedShowContext =
        WarnIfUnknown(MetaAdContext::Rewarded(placement, item, request.adContextDetail),
                      fmt::format("{} (reward item '{}', detail '{}')", placement, item, request.adContextDetail));
    _rewardedRequest = std::move(request);
    if (!_rewarded.CanShow()) {
        BrekPopupManager::Instance()->ShowLoading();
        // A second request replaces the routine of the first, so two of them never open ads side
        // by side.
        _reloadRoutine.Stop();
        _reloadRoutine = Run(RetryLoadRoutine());
        return;
    }
    const AdsTrackingFirstRequest record = _rewardedRequest.ToRecord(AdsNetworkType::ADMOB, AdsType::REWARD);
    platform::Ad& ad = *_rewarded.Current();
    // The id and the data come from one record, so they agree, and they have to be on the ad
    // before it opens.
    ad.verificationUserId = record.userId;
    ad.verificationData = AdVerificationData(record);
    // The log gets the same data with the player's id cut short: for a guest it is the id that signs in.
    AdsTrackingFirstRequest logged = record;
    logged.userId = base::Hidden(record.userId);
    base::LogProgressAtErrorLevel("ADMOB - Rewarded ad loaded - toBase64UrlSafe: {}", AdVerificationData(logged));
    OpenRewarded();
}

// Whatever goes wrong here, the request is answered: the music and the offer that asked must not wait for ever.
engine::Routine GoogleAds::RetryLoadRoutine() {
    int check = 0;
    try {
        co_await engine::RealSeconds(kFirstCheckSeconds);
        // Loads at most three times, a second apart. With the first half second that makes about
        // 3.5 seconds before the request is refused; an ad that arrives sooner ends the loop at
        // the next check.
        for (check = 1; check < kMostChecks && !_rewarded.CanShow(); ++check) {
            _rewarded.Load();
            co_await engine::RealSeconds(kSecondsBetweenChecks);
        }
        if (_rewarded.CanShow()) {
            BrekPopupManager::Instance()->HideLoading();
            // Only now is there an ad to track, and it has to be announced before opening, or its
            // statuses would find no showing to report against.
            SendRewardedTracking();
            co_return OpenRewarded();
        }
        _rewarded.fullScreenOpen = false;
        InvokeRewardedOnce(false);
        BrekPopupManager::Instance()->HideLoading();
        BrekPopupManager::Instance()->ShowMessage(Tr("NOTICE"), Tr("AD_NOT_AVAILABLE"));
        base::LogError("Rewarded ad is not ready yet");
    } catch (const std::exception& error) {
        base::LogError("RetryLoadRoutine failed (tick {}): {}", check, error.what());
        _rewarded.fullScreenOpen = false;
        _screenWatchdog.Disarm();
        InvokeRewardedOnce(false);
        if (auto* popups = BrekPopupManager::Existing()) popups->HideLoading();
    }
}

void GoogleAds::SendRewardedTracking() {
    BrekAdsManager* ads = BrekAdsManager::Instance();
    if (!ads) return;
    // Caught here because an error let through would reach RetryLoadRoutine and refuse an ad that
    // is ready to show.
    try {
        ads->AdsTrackingFirstRequest(AdsNetworkType::ADMOB, AdsType::REWARD, _rewardedRequest);
    } catch (const std::exception& error) {
        base::LogWarning("[GoogleAds] rewarded ad tracking not sent: {}", error.what());
    }
}

void GoogleAds::OpenRewarded() {
    // Muted until InvokeRewardedOnce puts the saved volume back, so every path from here has to
    // end there.
    BrekAudioManager::Instance()->ChangeMusicValue(0);
    base::Log("Showing rewarded ad.");
    try {
        Open(_rewarded, _rewardedShowContext);
    } catch (const std::exception& error) {
        base::ReportFailure("GoogleAds/ShowRewardedAds", error.what());
        InvokeRewardedOnce(false);
        _rewarded.Load();
    }
}

void GoogleAds::ListenToRewarded(platform::Ad& ad) {
    ad.onOpened.Subscribe(this, [this] {
        _rewarded.fullScreenOpen = true;
        base::Log("Rewarded ad full screen content opened");
        Track(SHOWED);
    });
    ad.onRewardEarned.Subscribe(this, [this] {
        base::Log("Rewarded ad is Shown");
        Track(FINISH_WATCHING);
        MetaAdHooks::LogRewardedWatched(_rewardedShowContext);
        // Normally comes before the close; the false sent by the close handler then finds the
        // request already answered. A player who closes early, with no reward earned, gets that
        // false as the answer.
        InvokeRewardedOnce(true);
    });
    ad.onClosed.Subscribe(this, [this] {
        LeaveScreen(_rewarded);
        base::Log("Rewarded ad full screen content closed");
        // The watchdog's close has been answered in this call and the ad replaced, so the steps
        // below are skipped.
        if (HandleWatchdogCloseOf(_rewarded)) return;
        InvokeRewardedOnce(false);
        _rewarded.Load();
    });
    ad.onFailedToShow.Subscribe(this, [this](const std::string& error) {
        LeaveScreen(_rewarded);
        Track(NO_ADS);
        base::LogError("Rewarded ad failed to open full screen content with error: {}", error);
        InvokeRewardedOnce(false);
        _rewarded.Load();
    });
}

void GoogleAds::InvokeRewardedOnce(bool success) {
    // Runs even if the request has been answered, which only sets the saved volume again. It comes
    // before the callback, so a screen can still change the music in its answer.
    BrekAudioManager::Instance()->ChangeMusicValue(BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_VOLUME_MUSIC));
    _callBackRewarded.Resolve(success);
}

// ---- Interstitials ----

void GoogleAds::ShowInterstitialAds(AdCallback callBack, const AdRequest& request) {
    // Unlike a rewarded ad, this one is not waited for: the game goes on and the load serves a
    // later request.
    if (!_interstitial.CanShow()) {
        if (callBack) callBack(false);
        return _interstitial.Load();
    }
    _interstitialOpened = _interstitialClosedByWatchdog = false;
    _interstitialOnce.Arm(std::move(callBack));
    _interstitialWatchdog.Stop();
    // Started before the ad opens, so an ad that reports neither opening nor closing is still
    // answered after 6 seconds.
    _interstitialWatchdog = Run(TimeInterstitial());
    Open(_interstitial, WarnIfUnknown(MetaAdContext::Interstitial(request.PlacementName()), request.PlacementName()));
    if (auto* ads = BrekAdsManager::Instance()) ads->UpdateTimeToShowInterstitialAds(0);
}

engine::Routine GoogleAds::TimeInterstitial() {
    co_await engine::RealSeconds(InterstitialNoOpenTimeoutSeconds);
    if (_interstitialOpened) {
        // The 60 seconds count from the show call, so 54 remain after the first 6.
        co_await engine::RealSeconds(InterstitialAbsoluteTimeoutSeconds - InterstitialNoOpenTimeoutSeconds);
        base::LogError("Interstitial watchdog: no close within {}s — resolving as failed.",
                       InterstitialAbsoluteTimeoutSeconds);
    } else {
        base::LogError("Interstitial watchdog: no open within {}s — resolving as failed.",
                       InterstitialNoOpenTimeoutSeconds);
    }
    InvokeInterstitialOnce(false);
}

void GoogleAds::ListenToInterstitial(platform::Ad& ad) {
    ad.onOpened.Subscribe(this, [this] {
        _interstitial.fullScreenOpen = _interstitialOpened = true;
        base::Log("Interstitial ad full screen content opened.");
        Track(SHOWED);
    });
    ad.onClosed.Subscribe(this, [this] {
        LeaveScreen(_interstitial);
        base::Log("_________Interstitial ad full screen content closed.");
        if (HandleWatchdogCloseOf(_interstitial)) return;
        // The flag is set here when OnAppResumed dealt with the watchdog's close before this event
        // came. The watchdog's own mark is used up by then, and an ad that never drew must not be
        // reported as watched.
        if (!_interstitialClosedByWatchdog) Track(FINISH_WATCHING);
        InvokeInterstitialOnce(true);
        _interstitial.Load();
    });
    ad.onFailedToShow.Subscribe(this, [this](const std::string& error) {
        LeaveScreen(_interstitial);
        base::LogError("________Interstitial ad failed to open full screen content with error : {}", error);
        Track(NO_ADS);
        InvokeInterstitialOnce(false);
        _interstitial.Load();
    });
}

void GoogleAds::InvokeInterstitialOnce(bool success) {
    // Cleared here too, since a timeout gets here without any close event.
    _interstitial.fullScreenOpen = false;
    _interstitialWatchdog.Stop();
    _interstitialOnce.Resolve(success);
}

// ---- The screen, for both formats ----

void GoogleAds::Open(PreloadedAd& ad, MetaAdShowContext context) {
    // Without word of the impression, the watchdog would close an ad that is showing perfectly well.
    _adScreenWatchdogOwner = ad.impressionTapAttached ? &ad : nullptr;
    // Arm would also do this, but it is skipped for an ad without the impression tap, and an older
    // timer would run on.
    _screenWatchdog.Disarm();
    ad.Show(std::move(context));
    // Armed after Show, so an error thrown there leaves no timer running.
    if (_adScreenWatchdogOwner) _screenWatchdog.Arm(ad.Current());
}

void GoogleAds::LeaveScreen(PreloadedAd& ad) {
    ad.fullScreenOpen = false;
    _screenWatchdog.Disarm();
}

// False when it was not the watchdog that closed it.
bool GoogleAds::HandleWatchdogCloseOf(PreloadedAd& ad) {
    // Ownership is tested first because asking for the mark also clears it; a question about the
    // other format would otherwise use it up.
    if (_adScreenWatchdogOwner != &ad || !_screenWatchdog.ConsumeClosedByWatchdog()) return false;
    const bool isRewarded = &ad == &_rewarded;
    base::LogWarning("[GoogleAds] {} screen closed by the ad screen watchdog; loading a new one.",
                     isRewarded ? "rewarded" : "interstitial");
    if (!isRewarded) _interstitialClosedByWatchdog = true;
    ad.Replace();
    isRewarded ? InvokeRewardedOnce(false) : InvokeInterstitialOnce(false);
    return true;
}

void GoogleAds::OnAppPaused(bool fullScreenAdOpen, double nowSeconds) {
    for (PreloadedAd* format : {&_interstitial, &_rewarded}) format->slot.OnPause(nowSeconds, fullScreenAdOpen);
}

void GoogleAds::OnAppResumed(double nowSeconds) {
    for (PreloadedAd* format : {&_interstitial, &_rewarded}) {
        if (format->slot.OnResume(nowSeconds)) format->Replace();
    }
    for (PreloadedAd* format : {&_interstitial, &_rewarded}) {
        // A watchdog close whose event has not arrived leaves the ad marked as open; it is settled
        // here, so the request is answered on return to the game.
        if (format->fullScreenOpen) HandleWatchdogCloseOf(*format);
    }
}

}  // namespace game
