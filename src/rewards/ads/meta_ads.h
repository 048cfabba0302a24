// Drives the reserve ad network. No screen offers its ads at present.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "platform/ads/ad_network_port.h"
#include "rewards/ads/logic/one_shot_callback.h"

namespace game {

class MetaAds : public engine::Component {
public:
    FIELDS(_adSizeArray, _currentAdSizeIndex);

    // Each loads an ad and shows it as soon as it is there. The answer is true when it has been closed.
    void ShowInterstitial(AdCallback callback) { Request(_interstitial, std::move(callback)); }
    void ShowRewarded(AdCallback callback) { Request(_rewardedVideo, std::move(callback)); }
    bool IsInterstitialReady() const { return _interstitial.IsLoaded(); }
    bool IsRewardedAdReady() const { return _rewardedVideo.IsLoaded(); }
    void LoadBanner();

    void OnDestroy() override;

private:
    struct FullScreen {
        platform::AdFormat format;
        std::shared_ptr<platform::Ad> ad;
        OneShotCallback callback;

        bool IsLoaded() const { return ad && ad->CanShow(); }
    };

    void Request(FullScreen& screen, AdCallback callback);
    void Present(FullScreen& screen, std::shared_ptr<platform::Ad> ad);

    std::vector<platform::BannerSize> _adSizeArray = base::EnumValues<platform::BannerSize>();
    int _currentAdSizeIndex = 0;
    std::shared_ptr<platform::Ad> _adView;
    FullScreen _interstitial{platform::AdFormat::Interstitial};
    FullScreen _rewardedVideo{platform::AdFormat::Rewarded};
};

}  // namespace game
