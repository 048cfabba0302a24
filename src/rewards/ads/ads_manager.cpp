/*
 * Checks whether an ad may be shown, hands the request to a network and reports the showing to the
 * back end. A showing begins with a first request whose reply carries a uuid; status reports wait
 * for that uuid and are dropped without it. The tracking generation rises with every reset, so
 * replies and waits that belong to an earlier showing no longer match and change nothing. The
 * first request therefore has to go out before the ad opens and reports its status.
 */
#include "rewards/ads/ads_manager.h"

#include "backend/client/api_utils.h"
#include "base/log.h"
#include "base/progress_log.h"
#include "core/constants.h"
#include "core/player/data_manager.h"
#include "core/player/user_data.h"
#include "core/saved_values.h"
#include "core/text/texts.h"
#include "core/tutorials/menu/tutorial_menu.h"
#include "engine/scene/register.h"
#include "rewards/ads/google_ads.h"
#include "rewards/ads/logic/ads_init_deferral_policy.h"
#include "rewards/ads/meta_ads.h"
#include "telemetry/remote_config_manager.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using BrekConstant::AdsType;
using BrekConstant::KEY_SAVE_TIME_PLAY_STORY_SHOW_ADS;

constexpr float FirstRequestWaitSeconds = 5;  // real time
constexpr float AdsInitPollSeconds = 0.5f;
constexpr int kPlaysBetweenInterstitials = 3;

bool IsMainNetworkEnabled() {
    const auto flags = BrekDataManager::Instance()->GetFeatureFlags();
    return flags && flags->enableAdmodAdsPlugin;
}

void Refuse(const AdCallback& callBack) {
    if (callBack) callBack(false);
}

}  // namespace

REGISTER_COMPONENT(BrekAdsManager);

// Marks where the ads' tracking lives in a scene.
class BrekAdTrackingRequest : public Singleton<BrekAdTrackingRequest> {};
REGISTER_COMPONENT(BrekAdTrackingRequest);

bool BrekAdsManager::HaveAdsToShow() const {
    return googleAds && googleAds->CanShowVideoAd();
}

void BrekAdsManager::ShowRewardedAds(AdCallback callBack, Placement function, std::optional<std::string> rewardItem,
                                     int rewardAmount, std::optional<std::string> customData,
                                     std::string adContextDetail) {
    // Clears the last showing's uuid even if this request is refused. A screen that then reports
    // false from its callback finds no uuid, and nothing is sent against the old showing.
    ResetAdsTracking();
    if (googleAds) googleAds->EnsureInitialized();
    if (!platform::Device().isNetworkReachable || !IsMainNetworkEnabled()) {
        BrekPopupManager::Instance()->ShowMessage(Tr("NOTICE"), Tr("ADS_NOT_AVAILABLE"));
        return Refuse(callBack);
    }
    ShowGoogleRewardedAds(std::move(callBack), {function, rewardItem, rewardAmount, customData, adContextDetail});
}

void BrekAdsManager::ShowInterstitialAds(AdCallback callBack, Placement function) {
    ResetAdsTracking();
    IsInterstitialDue() ? ShowGoogleInterstitialAds(std::move(callBack), function) : Refuse(callBack);
}

bool BrekAdsManager::IsInterstitialDue() {
    const BrekDataManager& data = *BrekDataManager::Instance();
    // Comes before the network is started, so this path does not start it for a player who has ads
    // removed.
    if (data.GetUserData() && data.GetUserData()->IsRemovedAds()) return false;
    if (googleAds) googleAds->EnsureInitialized();
    if (!BrekRemoteConfigManager::Instance()->IsInterstitialEnabled()) {
        base::LogProgressAtErrorLevel("______Interstitial ads is disabled by remote config");
        return false;
    }
    if (data.GetFeatureFlags() && !data.GetFeatureFlags()->autoShowAdsResultScreen) return false;
    if (BrekUtils::GetIntValue(KEY_SAVE_TIME_PLAY_STORY_SHOW_ADS) < kPlaysBetweenInterstitials) return false;
    if (!IsMainNetworkEnabled()) base::LogError("No ad plugins are enabled.");
    return IsMainNetworkEnabled();
}

void BrekAdsManager::UpdateTimeToShowInterstitialAds(int number) {
    // Zero starts over, other numbers add up: 2 saved and 1 new make 3, which meets the limit in
    // IsInterstitialDue.
    const int plays = number == 0 ? 0 : BrekUtils::GetIntValue(KEY_SAVE_TIME_PLAY_STORY_SHOW_ADS) + number;
    BrekUtils::SetIntValue(KEY_SAVE_TIME_PLAY_STORY_SHOW_ADS, plays);
}

void BrekAdsManager::ShowGoogleRewardedAds(AdCallback callBack, AdRequest request) {
    if (!googleAds) return Refuse(callBack);
    // With no ad ready, GoogleAds tries to load one and sends the first request itself once it has
    // it. Sending it here as well would open a tracked showing for an ad that may never come.
    if (googleAds->CanShowVideoAd()) AdsTrackingFirstRequest(Network::ADMOB, AdsType::REWARD, request);
    googleAds->ShowRewardedAds(std::move(callBack), std::move(request));
}

void BrekAdsManager::ShowGoogleInterstitialAds(AdCallback callBack, Placement function) {
    if (!googleAds) return Refuse(callBack);
    if (googleAds->CanShowInterstitialAd()) AdsTrackingFirstRequest(Network::ADMOB, AdsType::INTERSTITIAL, {function});
    googleAds->ShowInterstitialAds(std::move(callBack), {function});
}

void BrekAdsManager::ShowMetaRewardedAds(AdCallback callBack, bool enableAdmob, AdRequest request) {
    // The main network steps in only when it is allowed. Otherwise the reserve network is asked
    // even with no ad ready, and the showing is tracked under its name.
    if (!metaAds->IsRewardedAdReady() && enableAdmob) return ShowGoogleRewardedAds(std::move(callBack), request);
    AdsTrackingFirstRequest(Network::META, AdsType::REWARD, request);
    metaAds->ShowRewarded(std::move(callBack));
}

void BrekAdsManager::ShowMetaInterstitialAds(AdCallback callBack, bool enableAdmob, Placement function) {
    if (!metaAds->IsInterstitialReady() && enableAdmob) return ShowGoogleInterstitialAds(std::move(callBack), function);
    AdsTrackingFirstRequest(Network::META, AdsType::INTERSTITIAL, {function});
    metaAds->ShowInterstitial(std::move(callBack));
}

void BrekAdsManager::AdsTrackingFirstRequest(Network network, AdsType type, const AdRequest& request) {
    ResetAdsTracking();
    adsNetworkType = network;
    _firstRequestPending = true;
    // Read after the reset above has raised it, so the reply is matched with this showing.
    const int generation = _trackingGeneration;
    APIUtils::PostAPI<AdsTrackingFirstResponse>(
        this, request.ToRecord(network, type),
        APIConfig::Instance()->GetURI(RequestString::POST_ADS_TRACKING_FIRST_REQUEST),
        [this, generation](const AdsTrackingFirstResponse& reply) {
            if (reply.success && generation == _trackingGeneration) adsUuid = reply.adsUuid;
            // Runs after an unsuccessful reply too: the wait ends, and the empty uuid makes
            // SendStatus drop its report instead of waiting out the five seconds.
            SkipFirstRequest(generation);
        },
        [this, generation] { SkipFirstRequest(generation); });
}

void BrekAdsManager::AdsTrackingUpdateStatus(Network adsType, Status status) {
    engine::Spawn(this, SendStatus(adsType, status));
}

void BrekAdsManager::ResetAdsTracking() {
    adsUuid.clear();
    _firstRequestPending = false;
    ++_trackingGeneration;
}

void BrekAdsManager::SkipFirstRequest(int generation) {
    if (generation == _trackingGeneration) _firstRequestPending = false;
}

engine::Routine BrekAdsManager::SendStatus(Network network, Status status) {
    const int generation = _trackingGeneration;
    const double deadline = engine::RealTime() + FirstRequestWaitSeconds;
    // Ends when a newer showing starts, when the reply is in, or after 5 seconds of real time. If
    // the reply takes 6 seconds, this status is lost, while one reported afterwards still goes
    // out.
    while (generation == _trackingGeneration && _firstRequestPending && engine::RealTime() < deadline) {
        co_await engine::NextFrame();
    }
    if (generation != _trackingGeneration || adsUuid.empty()) co_return;
    const AdsTrackingUpdateStatusRequest request{adsUuid, std::string(base::EnumName(network)),
                                                 std::string(base::EnumName(status))};
    APIUtils::PostAPI<AdsTrackingUpdateStatusResponse>(
        this, request, APIConfig::Instance()->GetURI(RequestString::POST_ADS_TRACKING_UPDATE_STATUS), nullptr);
}

engine::Routine BrekAdsManager::StartNetworkWhenSettled() {
    const double start = engine::RealTime();
    for (bool due = false; !due;) {
        co_await engine::RealSeconds(AdsInitPollSeconds);
        const TutorialMenu* tutorial = TutorialMenu::Instance();
        // Asked about every half second. A screen that offers an ad earlier starts the network
        // itself, and the call after the loop returns early if that start is under way or done.
        due = AdsInitDeferralPolicy::ShouldInitNow(static_cast<float>(engine::RealTime() - start),
                                                   tutorial && tutorial->IsTutorialActive(), false);
    }
    if (googleAds) googleAds->EnsureInitialized();
}

void BrekAdsManager::OnApplicationPause(bool paused) {
    // An instance other than the current one must not pass the same pause on a second time.
    if (Instance() != this || !googleAds) return;
    paused ? googleAds->OnAppPaused(googleAds->IsFullScreenAdOpen(), AdClockSeconds())
           : googleAds->OnAppResumed(AdClockSeconds());
}

}  // namespace game
