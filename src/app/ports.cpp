/*
 * Chooses the implementation behind each platform port, and keeps HTTP requests moving when frames
 * do not. ProvideDesktopPorts registers the implementations under their port types, and other code
 * then asks for the port and not for the class. KeepRequestsMoving finds the HTTP port again in
 * that way, and acts only if it is the curl one. The store also gets a price lookup, which ties it
 * to the shop's own data.
 */
#include "app/ports.h"

#include "backend/session/shop_promotion_runtime.h"
#include "engine/time/timer.h"
#include "offline/logic/shop_catalog.h"
#include "platform/ads/desktop_ads.h"
#include "platform/boot_ports.h"
#include "platform/browser_port.h"
#include "platform/bundle_port.h"
#include "platform/http/curl_http.h"
#include "platform/install_referrer.h"
#include "platform/ports.h"
#include "platform/review_port.h"
#include "platform/share_port.h"
#include "platform/sign_in/desktop_sign_in.h"
#include "platform/store/desktop_store.h"
#include "platform/video/staged_videos.h"
#include "shop/logic/shop_offer_resolver.h"
#include "telemetry/desktop_telemetry.h"

namespace game {
namespace {

// The desktop store sells what the game declares: the offers of the shop's configuration at their dollar price, and
// what the catalog sells for money at the catalog's.
std::optional<std::string> CatalogUsdPrice(const std::string& productId) {
    // The configuration is asked first, so its price wins when both know the product. No value
    // means that neither does.
    if (const auto price = ShopConfigPrice::UsdPriceOf(ShopPromotionRuntime::Config().get(), productId))
        return price->ToFixed2();
    const ShopCatalog::Entry* entry = ShopCatalog::GetByIapProductId(productId);
    if (!entry) return std::nullopt;
    // Two decimals, as in the other branch: 5 becomes "5.00".
    return fmt::format("{:.2f}", entry->PriceUsd);
}

}  // namespace

void ProvideDesktopPorts() {
    ProvideDesktopTelemetry();
    platform::Provide<platform::HttpPort, platform::CurlHttp>();
    platform::Provide<platform::BundlePort, platform::LocalBundles>();
    platform::Provide(std::make_shared<platform::LaunchCoverPort>());
    platform::Provide(std::make_shared<platform::NotificationPermissionPort>());
    platform::Provide(std::make_shared<platform::ShaderWarmupPort>());
    // Sign-in hands its calls to a timer with no delay, owned by the whole run, so they do not
    // depend on the scene that was showing.
    platform::ProvideDesktopSignIn([](Action call) { engine::DelayedCall(Owner::WholeRun(), 0, std::move(call)); });
    platform::Provide<platform::AdNetworkPort, platform::CardAdNetwork>();
    platform::Provide<platform::AudienceNetworkPort, platform::AbsentAudienceNetwork>();
    platform::Provide<platform::VideoPort, platform::StagedVideos>();
    platform::Provide<platform::BrowserPort, platform::DesktopBrowser>();
    platform::Provide<platform::SharePort, platform::DesktopShare>();
    platform::Provide<platform::InstallReferrerPort, platform::DesktopInstallReferrer>();
    platform::Provide<platform::ReviewPort, platform::NoStoreReview>();
    // The function is handed over, not a price, so each lookup reads the configuration as it is
    // then.
    platform::Provide<platform::StorePort, platform::DesktopStore>(&CatalogUsdPrice);
}

bool KeepRequestsMoving() {
    // Null when no HTTP port is provided or when it is another kind; there is then nothing to
    // move.
    auto* http = dynamic_cast<platform::CurlHttp*>(platform::TryUse<platform::HttpPort>());
    if (!http || http->Unanswered().empty()) return false;
    http->MoveBytes(/*waitMilliseconds=*/0);
    // Tells of the requests found before the bytes moved, so the answer is true even if the last
    // one has just been answered.
    return true;
}

}  // namespace game
