#include "rewards/wheel/spin_request.h"

#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "base/log.h"
#include "core/player/data_manager.h"
#include "core/player/offline_mode_gate.h"
#include "offline/currency/currency_service.h"
#include "offline/rewards/lucky_spin_service.h"
#include "rewards/ads/ads_manager.h"
#include "telemetry/analytics_manager.h"

namespace game {
namespace {

using Answer = std::function<void(const SpinAnswer&)>;

struct SpinWay {
    const char* name;
    const char* path;
    LuckySpinService::Result (*grantLocally)();
    Analytic event;
};

// In the order of SpinKind.
constexpr SpinWay kWays[] = {
    {"FREE", RequestString::SPIN_WHEEL_FREE, &LuckySpinService::TrySpinFree, Analytic::LUCKY_SPIN_FREE},
    {"BUY", RequestString::SPIN_WHEEL_BY_CURRENCY, &LuckySpinService::TrySpinByNectar, Analytic::LUCKY_SPIN_NECTAR},
    {"ADS", RequestString::SPIN_WHEEL_BY_ADS, &LuckySpinService::TrySpinByAds, Analytic::LUCKY_SPIN_WATCHAD},
};

const SpinWay& WayOf(SpinKind kind) {
    return kWays[static_cast<int>(kind)];
}

void ReportGranted(SpinKind kind, bool byTicket = false) {
    BrekAnalyticsManager::Instance()->AnalyticWithCustomKey(byTicket ? Analytic::LUCKY_SPIN_FREE_TICKET
                                                                     : WayOf(kind).event);
    if (kind == SpinKind::Ads) BrekAdsManager::Instance()->ReportAnswer(true);
}

SpinAnswer GrantLocally(SpinKind kind) {
    LuckySpinService::Result result{LuckySpinService::LuckySpinResultCode::SPEND_FAILED};
    base::Guarded("BrekPopupLuckyWheel/Spin", [&] { result = WayOf(kind).grantLocally(); });
    if (result.code != LuckySpinService::LuckySpinResultCode::SUCCESS) {
        base::LogWarning("[BrekPopupLuckyWheel] offline {} -> {}", WayOf(kind).name, base::EnumName(result.code));
        return {.lacksNectar = result.code == LuckySpinService::LuckySpinResultCode::INSUFFICIENT};
    }
    ReportGranted(kind, result.source == FreeSpinSource::Ticket);
    return {.isGranted = true, .slot = result.slot};
}

void NoteGranted(SpinKind kind, const LuckyWheelRewardResponse& reply) {
    BrekDataManager& player = *BrekDataManager::Instance();
    const auto wheel = player.GetUserData()->GetLuckWheelData();
    if (!wheel) return;
    if (kind == SpinKind::Free) wheel->freeSpin = false;
    if (kind == SpinKind::Nectar) player.UpdateNectar(-wheel->spinCost.amount);
    if (kind == SpinKind::Ads) wheel->nextTimeSpinByAds = reply.nextTimeSpinByAds;
}

void Grant(SpinKind kind, const Answer& onAnswer) {
    if (BrekOfflineModeGate::IsEnabled()) return onAnswer(GrantLocally(kind));
    APIUtils::PostAPI<LuckyWheelRewardResponse>(
        Owner::WholeRun(), nullptr, APIConfig::Instance()->GetURI(WayOf(kind).path),
        [=](const LuckyWheelRewardResponse& reply) {
            NoteGranted(kind, reply);
            ReportGranted(kind);
            onAnswer({.isGranted = true, .slot = reply.slot, .balances = reply.property});
        },
        [=] { onAnswer({}); },
        [=](const ErrorResponse& error) {
            base::LogError("{}", error.error);
            onAnswer({});
        });
}

}  // namespace

void SpinAnswer::Reveal() const {
    BrekDataManager* player = BrekDataManager::Instance();
    if (!isGranted || !player) return;
    BrekOfflineModeGate::IsEnabled() ? CurrencyService::ReloadHeaderFromSnapshot() : player->UpdateProperty(balances);
}

void RequestSpin(SpinKind kind, Answer onAnswer) {
    if (kind != SpinKind::Ads) return Grant(kind, onAnswer);
    BrekAdsManager::Instance()->ShowRewardedAds(
        [onAnswer](bool watched) {
            if (watched) return Grant(SpinKind::Ads, onAnswer);
            BrekAdsManager::Instance()->ReportAnswer(false);
            onAnswer({});
        },
        BrekAdsManager::Placement::GET_TICKET_LUCKY_SPIN, "LUCKY_SPIN", 1);
}

}  // namespace game
