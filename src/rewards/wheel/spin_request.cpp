/*
 * Takes a spin from the press of a button to a single answer: an ad spin shows its ad first, and
 * then every kind goes through Grant to the economy. The reply is applied before the answer is
 * given, while the won reward is left for the receiver to bring in with Reveal, once the wheel has
 * stopped.
 */
#include "rewards/wheel/spin_request.h"

#include "base/log.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "rewards/ads/ads_manager.h"
#include "telemetry/analytics_manager.h"

namespace game {
namespace {

using Answer = std::function<void(const SpinAnswer&)>;

// Indexed by the value of SpinKind, so the order here must follow the enum's: free, nectar, ad.
constexpr Analytic kEvents[] = {Analytic::LUCKY_SPIN_FREE, Analytic::LUCKY_SPIN_NECTAR, Analytic::LUCKY_SPIN_WATCHAD};

void ReportGranted(SpinKind kind, bool byTicket) {
    BrekAnalyticsManager::Instance()->AnalyticWithCustomKey(byTicket ? Analytic::LUCKY_SPIN_FREE_TICKET
                                                                     : kEvents[static_cast<int>(kind)]);
    if (kind == SpinKind::Ads) BrekAdsManager::Instance()->ReportAnswer(true);
}

void Grant(SpinKind kind, const Answer& onAnswer) {
    Economy().SpinWheel(kind, {.done =
                                   [=](const LuckyWheelRewardResponse& reply) {
                                       // Applied before the answer, because the popup reads the
                                       // wheel's free spins and ad time as soon as it is answered.
                                       EconomyApplier::Apply(kind, reply);
                                       ReportGranted(kind, reply.byTicket);
                                       onAnswer({.isGranted = true, .slot = reply.slot, .balances = reply.property});
                                   },
                               .refused =
                                   [=](const EconomyRefusal& refusal) {
                                       if (refusal.kind == EconomyRefusal::Kind::Error)
                                           base::LogError("{}", refusal.why);
                                       // Every refusal leaves isGranted false; this one word alone
                                       // also sets lacksNectar, on which the popup offers nectar.
                                       onAnswer({.lacksNectar = refusal.why == "INSUFFICIENT"});
                                   }});
}

}  // namespace

void SpinAnswer::Reveal() const {
    BrekDataManager* player = BrekDataManager::Instance();
    if (!isGranted || !player) return;
    // Balances that came with the answer are applied as they are. Without them the stored ones are
    // fetched, which makes the reward visible when that read is done.
    if (balances) return EconomyApplier::Apply(*balances);
    Economy().StoredBalances({.done = [](const UserProperty& stored) { EconomyApplier::Apply(stored); }});
}

void RequestSpin(SpinKind kind, Answer onAnswer) {
    if (kind != SpinKind::Ads) return Grant(kind, onAnswer);
    BrekAdsManager::Instance()->ShowRewardedAds(
        [onAnswer](bool watched) {
            if (watched) return Grant(SpinKind::Ads, onAnswer);
            BrekAdsManager::Instance()->ReportAnswer(false);
            // An ad that was not watched to the end gives an empty answer: not granted, and no
            // lack of nectar.
            onAnswer({});
        },
        BrekAdsManager::Placement::GET_TICKET_LUCKY_SPIN, "LUCKY_SPIN", 1);
}

}  // namespace game
