/*
 * Loads an ad from the reserve network on request and shows it as soon as it arrives. Request arms
 * the screen's one-shot callback and starts the load, and Present subscribes to the ad's events
 * before showing it. A close answers true, while a failed load, an ad that cannot be shown or a
 * destroyed screen answers false. Banners take a path of their own and answer nobody.
 */
#include "rewards/ads/meta_ads.h"

#include "base/log.h"
#include "engine/scene/register.h"
#include "platform/ports.h"
#include "rewards/ads/preloaded_ad.h"

namespace game {
namespace {

using platform::Ad;
using platform::AdFormat;

constexpr float kBannerY = 100;

struct FormatTexts {
    const char* unit;
    const char* name;
    const char* activity;
    const char* advice;
};

FormatTexts TextsOf(AdFormat format) {
    if (format == AdFormat::Interstitial) {
        return {"InterstitialAdUnitId", "Interstitial ad", "Interstitial", "Game should resume."};
    }
    return {"RewardedAdUnitId", "RewardedVideo ad", "Rewarded video",
            "Game should resume. User should not get a reward."};
}

// The handlers keep name as a bare pointer, so it must outlive them; the callers pass string
// literals.
void LogAttention(Owner owner, Ad& ad, const char* name) {
    ad.onImpression.Subscribe(owner, [name] { base::Log("{} logged impression.", name); });
    ad.onClicked.Subscribe(owner, [name] { base::Log("{} clicked.", name); });
}

}  // namespace

REGISTER_COMPONENT(MetaAds);

void MetaAds::Request(FullScreen& screen, AdCallback callback) {
    screen.callback.Arm(std::move(callback));
    if (screen.format == AdFormat::Rewarded) base::Log("Loading rewardedVideo ad...");
    // Capturing screen by reference works because both screens are members of this component.
    const auto loaded = [this, &screen](std::shared_ptr<Ad> ad, const std::string& error) {
        if (ad) return Present(screen, std::move(ad));
        base::Log("{} failed to load with error: {}", TextsOf(screen.format).name, error);
        screen.callback.Resolve(false);
    };
    platform::Use<platform::AudienceNetworkPort>().Load({screen.format, AdUnitId(TextsOf(screen.format).unit)},
                                                        base::Owned(this, loaded));
}

void MetaAds::Present(FullScreen& screen, std::shared_ptr<Ad> ad) {
    const FormatTexts texts = TextsOf(screen.format);
    base::Log("{} loaded.", texts.name);
    LogAttention(this, *ad, texts.name);
    ad->onRewardValidated.Subscribe(this, [](bool valid) {
        base::Log("Rewarded video ad {}", valid ? "validated by server" : "not validated, or no response from server");
    });
    ad->onClosed.Subscribe(this, [&screen, texts] {
        base::Log("{} did close.", texts.name);
        // The ad goes before the answer is given, so a callback that asks whether an ad is ready
        // finds none, and a later onScreenDestroyed no longer matches and stays quiet.
        screen.ad.reset();
        screen.callback.Resolve(true);
    });
    // The raw pointer is only compared, never followed, and an owning one would make the ad keep
    // itself alive through its own handler.
    ad->onScreenDestroyed.Subscribe(this, [&screen, texts, shown = ad.get()] {
        if (screen.ad.get() != shown) return;  // it was closed
        base::Log("{} activity destroyed without being closed first.", texts.activity);
        base::Log("{}", texts.advice);
        screen.callback.Resolve(false);
    });
    // Stored before Show, because the handlers above look for the ad in screen.ad.
    screen.ad = std::move(ad);
    const bool valid = screen.IsLoaded();
    base::Log("Ad loaded and is {}. Click show to present!", valid ? "valid" : "invalid");
    if (valid) return screen.ad->Show();
    base::Log("Ad not loaded. Click load to request an ad.");
    screen.callback.Resolve(false);
}

void MetaAds::LoadBanner() {
    // The old banner is released before the new one is requested, so a failed load leaves no
    // banner.
    _adView.reset();
    const auto loaded = [this](std::shared_ptr<Ad> ad, const std::string& error) {
        if (!ad) return base::Log("Banner failed to load with error: {}", error);
        _adView = std::move(ad);
        LogAttention(this, *_adView, "Banner");
        _adView->Show();
        base::Log("Banner loaded");
    };
    // An index outside the size list makes at() throw before any load starts.
    platform::Use<platform::AudienceNetworkPort>().Load(
        {AdFormat::Banner, AdUnitId("BannerAdUnitId"), _adSizeArray.at(_currentAdSizeIndex), kBannerY},
        base::Owned(this, loaded));
}

void MetaAds::OnDestroy() {
    _adView = _interstitial.ad = _rewardedVideo.ad = nullptr;
    base::Log("AdViewTest was destroyed!");
}

}  // namespace game
