/*
 * Keeps one ad of a format loaded and pairs it with a slot that judges whether it is still fresh.
 * Load asks the network, OnLoadEnded takes the answer and announces the ad through onLoaded, and
 * Show ties a context to it that ReportPayment looks up later. The ad and the slot have to change
 * together, since CanShow needs both to agree.
 */
#include "rewards/ads/preloaded_ad.h"

#include "backend/client/api_config.h"
#include "base/log.h"
#include "base/progress_log.h"
#include "base/wait_clock.h"
#include "platform/ports.h"

namespace game {
namespace {

struct FormatTexts {
    const char* unit;
    const char* loading;
    const char* destroying;
    const char* notStarted;
    const char* loadFailed;
    const char* loaded;
    const char* impression;
    const char* clicked;
};

constexpr FormatTexts kRewarded{
    "androidRewardedAdMobUnit",
    "!!!!!! Admod - Rewards Ad is not loaded, loading now",
    "Destroying rewarded ad",
    "[GoogleAds] rewarded load not started: ",
    "Rewarded ad failed to load an ad with error: ",
    "Rewarded ad loaded with response: ",
    "Rewarded ad recorded an impression",
    "Rewarded ad was clicked",
};

constexpr FormatTexts kInterstitial{
    "androidInterstitialAdMobUnit",
    "!!!!!! Admod - Interstitial Ad is not loaded, loading now",
    "Destroying Interstitial ad",
    "[GoogleAds] interstitial load not started: ",
    "interstitial ad failed to load an ad with error : ",
    "Interstitial ad loaded with response : ",
    "Interstitial ad recorded an impression.",
    "Interstitial ad was clicked.",
};

const FormatTexts& TextsOf(platform::AdFormat format) {
    return format == platform::AdFormat::Rewarded ? kRewarded : kInterstitial;
}

}  // namespace

double AdClockSeconds() {
    return static_cast<double>(base::WaitNowMs()) / 1000;
}

std::string AdUnitId(const std::string& name) {
    const auto& units = platform::Settings().adUnits;
    return units.contains(name) ? units.at(name) : "";
}

// Asking can change the slot, as IsFresh turns an ad that is too old to Stale.
bool PreloadedAd::CanShow() {
    return _ad && _ad->CanShow() && slot.IsFresh(AdClockSeconds());
}

void PreloadedAd::Load() {
    if (CanShow()) return base::LogProgressAtErrorLevel("!!!!!!!!! {} ad is already loaded.", base::EnumName(_format));
    // BeginLoad must be the last check because it moves the slot to Loading. If another check then
    // returned, the slot would refuse loads until its timeout.
    if (fullScreenOpen || !isNetworkReady || !slot.BeginLoad(AdClockSeconds())) return;
    const FormatTexts& texts = TextsOf(_format);
    base::LogProgressAtErrorLevel("{}", texts.loading);
    DestroyAd();
    const bool production = APIConfig::Instance()->Server == APIConfig::ServerType::PRODUCTION;
    try {
        platform::Use<platform::AdNetworkPort>().Load(
            {_format, AdUnitId(std::string(texts.unit) + (production ? "" : "_Test"))},
            base::Owned(this, std::bind_front(&PreloadedAd::OnLoadEnded, this, slot.LoadToken())));
    } catch (const std::runtime_error& error) {
        // Frees the slot for another try at once; otherwise it would stay in Loading for up to 60
        // seconds.
        slot.OnLoadFailed();
        base::LogWarning("{}{}", texts.notStarted, error.what());
    }
}

// DestroyAd clears fullScreenOpen and Invalidate ends a running load, either of which would make
// Load return early. Once the new load has begun, an answer to the old one fails the token check.
void PreloadedAd::Replace() {
    DestroyAd();
    slot.Invalidate();
    Load();
}

void PreloadedAd::Show(MetaAdShowContext context) {
    // Needs a current ad, since _ad is used unchecked below. The context is bound first so that a
    // payment reported during the show can find it.
    _shownAdContexts.Set(_ad, std::move(context));
    slot.OnShown();
    fullScreenOpen = true;
    try {
        _ad->Show();
    } catch (const std::exception&) {
        fullScreenOpen = false;
        throw;
    }
}

void PreloadedAd::OnLoadEnded(int token, std::shared_ptr<platform::Ad> ad, const std::string& error) {
    // A load that timed out with no successor still has the current token, so its late ad is
    // accepted.
    if (token != slot.LoadToken()) return;  // a newer load has taken over, and this ad is released
    const FormatTexts& texts = TextsOf(_format);
    if (!ad || !error.empty()) {
        slot.OnLoadFailed();
        return base::LogError("{}{}", texts.loadFailed, error);
    }
    base::Log("{}{}", texts.loaded, ad->ResponseInfo());
    _ad = std::move(ad);
    // The handler holds the ad weakly, because a strong pointer inside the ad's own event would
    // keep it alive for good.
    _ad->onPaid.Subscribe(this, std::bind_front(&PreloadedAd::ReportPayment, this, std::weak_ptr(_ad)));
    _ad->onImpression.Subscribe(this, [&texts] { base::Log("{}", texts.impression); });
    _ad->onClicked.Subscribe(this, [&texts] { base::Log("{}", texts.clicked); });
    // The slot still says Loading here, so CanShow stays false for listeners until OnLoaded has
    // run.
    onLoaded.Raise(*_ad);
    // An ad that arrives stale, for instance after the game was minimised during the load, is
    // dropped and loaded again. BeginLoad clears the background mark, so the next ad is judged
    // afresh.
    if (!slot.OnLoaded(AdClockSeconds())) Replace();
}

void PreloadedAd::ReportPayment(const std::weak_ptr<platform::Ad>& ad, std::int64_t micros,
                                const std::string& currency) const {
    const std::string_view type = base::EnumName(_format);
    base::Log("{} ad paid {} {}.", type, micros, currency);
    // A released ad has no context any more, but its payment is still logged, with a context built
    // from the format alone.
    const std::optional<MetaAdShowContext> context = _shownAdContexts.TryGet(ad);
    if (!context) base::LogWarning("[GoogleAds] {} ad has no Meta ad_context bound; sent as Unknown.", type);
    MetaAdHooks::LogAdImpression(micros, currency, context.value_or(MetaAdContext::Build(std::nullopt, type)), type);
}

void PreloadedAd::DestroyAd() {
    if (_ad) base::Log("{}", TextsOf(_format).destroying);
    _ad.reset();
    // Both flags describe the ad just released and must not carry over to the next one.
    fullScreenOpen = false;
    impressionTapAttached = false;
}

}  // namespace game
