// The one ad of a format that is kept loaded, so that it can open the moment that the player asks.
#pragma once

#include <memory>

#include "engine/types.h"
#include "platform/ads/ad_network_port.h"
#include "rewards/ads/logic/ad_instance_tags.h"
#include "rewards/ads/logic/preloaded_ad_slot.h"
#include "telemetry/meta/meta_hooks.h"

namespace game {

// Goes on while the game is minimised, which the frame clocks do not.
double AdClockSeconds();
// The id of that name in the settings; empty without one.
std::string AdUnitId(const std::string& name);

class PreloadedAd : public base::Tracked {
public:
    explicit PreloadedAd(platform::AdFormat format) : _format(format) {}

    Event<platform::Ad&> onLoaded;  // the moment to subscribe to it
    PreloadedAdSlot slot;
    bool isNetworkReady = false;
    bool fullScreenOpen = false;
    bool impressionTapAttached = false;

    const std::shared_ptr<platform::Ad>& Current() const { return _ad; }
    bool CanShow();
    void Load();
    void Replace();
    // Throws what the network throws, and is then no longer open.
    void Show(MetaAdShowContext context);

private:
    void OnLoadEnded(int token, std::shared_ptr<platform::Ad> ad, const std::string& error);
    void ReportPayment(const std::weak_ptr<platform::Ad>& ad, std::int64_t micros, const std::string& currency) const;
    void DestroyAd();

    platform::AdFormat _format;
    std::shared_ptr<platform::Ad> _ad;
    AdInstanceTags<MetaAdShowContext> _shownAdContexts;
};

}  // namespace game
