/*
 * Runs the refresh attempts for the shop configuration that the shared refresh policy decides on.
 * Requests from outside, the background tick and the end of an offer all meet in Ask, which starts
 * a fetch, mints a guest token, sets a later re-ask or does nothing. Each started attempt carries
 * an id and is watched against a time limit; its answer or failure goes through Settled, which
 * lets a forced refresh that is still pending ask again. A single component that outlives scene
 * changes holds the timers, and Update drives them.
 */
#include "shop/promotions/shop_config_refresh_runner.h"

#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "backend/exchange/user_state_records.h"
#include "backend/session/guest_online_gate.h"
#include "backend/session/shop_promotion_runtime.h"
#include "base/log.h"
#include "core/economy/economy_port.h"
#include "engine/scene/frame.h"
#include "engine/scene/register.h"
#include "engine/time/clock.h"
#include "platform/device.h"
#include "store/user/snapshot_store.h"

namespace game {
namespace {

Ref<ShopConfigRefreshRunner>& TheInstance() {
    return detail::InstanceOf<ShopConfigRefreshRunner>();
}

const engine::StartUpHook kInstall(engine::StartUp::AfterFirstScene, "ShopConfigRefreshRunner",
                                   [] { ShopConfigRefreshRunner::EnsureInstance(); });

}  // namespace

REGISTER_COMPONENT(ShopConfigRefreshRunner);

// The instance is recorded by OnCreate and not here, so a component that came into being another
// way is found as well.
ShopConfigRefreshRunner* ShopConfigRefreshRunner::EnsureInstance() {
    if (TheInstance()) return TheInstance().Get();
    Node* node = Node::Create("ShopConfigRefreshRunner");
    node->KeepAcrossScenes();
    return node->Add<ShopConfigRefreshRunner>();
}

void ShopConfigRefreshRunner::RequestRefresh(const ShopRefreshRequest& request) {
    EnsureInstance()->Ask(request);
}

bool ShopConfigRefreshRunner::IsIdle() {
    // Both conditions are needed to work: orders kept on the device and an open snapshot store. If
    // either is missing, Ask returns before it reaches the policy.
    return !(Economy().ShopNeeds().ordersOnDevice && SnapshotStore::IsOpen());
}

void ShopConfigRefreshRunner::OnCreate() {
    // A second component destroys its own node and leaves before it subscribes. Its _isInstance
    // stays false, so its OnDestroy can't clear the pointer to the first.
    if (TheInstance() && TheInstance().Get() != this) {
        GetNode()->Destroy();
        return;
    }
    TheInstance() = this;
    _isInstance = true;
    _nextBackgroundCheckSec = engine::RealTime() + BackgroundCheckIntervalSeconds;
    ShopPromotionRuntime::ConfigChanged().Subscribe(this, [this] { ScheduleOfferEndRefresh(); });
    ScheduleOfferEndRefresh();
}

void ShopConfigRefreshRunner::OnDestroy() {
    ShopPromotionRuntime::ConfigChanged().Unsubscribe(this);
    if (_isInstance && TheInstance().Get() == this) TheInstance() = nullptr;
}

// The watchdog and the background tick run with the frames; the re-asks are the refresh policy's, whose times are
// the shop's own clock.
void ShopConfigRefreshRunner::Update() {
    const double now = engine::RealTime();
    // A request that never calls back would otherwise hold the watch for good. An attempt started
    // at 100 s is given up in the first frame at or after 115 s.
    if (_watchedAttemptId && now >= _watchdogDeadlineSec) {
        const int attempt = *_watchedAttemptId;
        base::LogWarning("{}attempt {}: no answer within {}s, counted as failed.", Tag, attempt, WatchdogSeconds);
        OnAttemptFailed(attempt);
    }
    if (_reAskAtSec && ShopPromotionRuntime::RealtimeSec() >= *_reAskAtSec) {
        // Cleared before the call, because ReAskPending may reach ScheduleReAsk and set a new
        // time, which a later reset would wipe out.
        _reAskAtSec.reset();
        ReAskPending();
    }
    if (now >= _nextBackgroundCheckSec) {
        // Counted from now and not from the missed time, so a long stall costs one tick: due at
        // 300 s but reached at 950 s, the next is at 1250 s.
        _nextBackgroundCheckSec = now + BackgroundCheckIntervalSeconds;
        Ask(ShopRefreshRequest::BackgroundTick());
    }
    CheckOfferEndRefresh();
}

void ShopConfigRefreshRunner::OnApplicationPause(bool paused) {
    // An offer may have ended during the pause, so its end is checked on the return.
    if (!paused) CheckOfferEndRefresh();
}

void ShopConfigRefreshRunner::Ask(const ShopRefreshRequest& request) {
    if (IsIdle()) return;
    const auto& config = ShopPromotionRuntime::Config();
    // Without a configuration the time to live is passed as empty, not as 0, so the policy can
    // tell the two apart.
    const ShopRefreshContext context{platform::Device().isNetworkReachable, APIUtils::IsLoggedIn(),
                                     GuestOnlineGate::IsGuestAccount(), ShopPromotionRuntime::RealtimeSec(),
                                     config ? std::optional(config->ttlSeconds) : std::nullopt};
    const ShopRefreshAction action = ShopPromotionRuntime::Policy().Decide(request, context);
    switch (action.Kind) {
        case ShopRefreshActionKind::Fetch: return StartFetch();
        case ShopRefreshActionKind::MintGuestToken: return StartMint();
        case ShopRefreshActionKind::DeferUntil: return ScheduleReAsk(action.DeferUntilRealtimeSec);
        case ShopRefreshActionKind::None:
        case ShopRefreshActionKind::Join:
        case ShopRefreshActionKind::WaitForToken: return;
    }
}

void ShopConfigRefreshRunner::ScheduleReAsk(double realtimeSec) {
    // The earliest time wins: with 40 s set, a wish for 55 s changes nothing and one for 30 s
    // replaces it.
    if (!_reAskAtSec || *_reAskAtSec > realtimeSec) _reAskAtSec = realtimeSec;
}

void ShopConfigRefreshRunner::Watch(int attemptId) {
    _watchedAttemptId = attemptId;
    _watchdogDeadlineSec = engine::RealTime() + WatchdogSeconds;
}

void ShopConfigRefreshRunner::StartFetch() {
    // The id is recorded before the request goes out and is captured by each callback, so a late
    // one reports on its own attempt and not on a newer one.
    const int id = ShopPromotionRuntime::Policy().RecordAttemptStart();
    Watch(id);
    APIUtils::GetAPI<ShopConfigDto>(
        this, nullptr, APIConfig::Instance()->GetURI(RequestString::SHOP_ITEMS_V2),
        [this, id](ShopConfigDto record) { OnAttemptAnswered(id, std::make_shared<ShopConfigDto>(std::move(record))); },
        [this, id] { OnAttemptFailed(id); }, [this, id](ErrorResponse) { OnAttemptFailed(id); });
}

void ShopConfigRefreshRunner::StartMint() {
    // A mint counts as an attempt just as a fetch does, since the sign-in answer carries the shop
    // configuration too.
    const int id = ShopPromotionRuntime::Policy().RecordAttemptStart();
    Watch(id);
    GuestOnlineGate::TryMintGuestTokenSilently(
        base::Owned(this, [this, id](const LoginV2Response& answer) { OnAttemptAnswered(id, answer.ShopConfig); }),
        base::Owned(this, [this, id] { OnAttemptFailed(id); }));
}

void ShopConfigRefreshRunner::OnAttemptAnswered(int attemptId, std::shared_ptr<ShopConfigDto> record) {
    if (ShopPromotionRuntime::Policy().IsCurrentAttempt(attemptId)) {
        // The idle state is tested again because it may have changed while the request was out. A
        // record that arrives then, or that TakeIn turns down, is counted as a failure.
        if (IsIdle() || !ShopPromotionRuntime::TakeIn(std::move(record)))
            ShopPromotionRuntime::RecordFetchFailure(attemptId);
    }
    Settled(attemptId);
}

void ShopConfigRefreshRunner::OnAttemptFailed(int attemptId) {
    ShopPromotionRuntime::RecordFetchFailure(attemptId);
    Settled(attemptId);
}

void ShopConfigRefreshRunner::Settled(int attemptId) {
    // A late callback of an older attempt must not end the watch over the current one, so only the
    // watched id gets past this line.
    if (_watchedAttemptId != attemptId) return;
    // The watch is cleared first: ReAskPending may start a new attempt at once, and that attempt
    // sets the watch again.
    _watchedAttemptId.reset();
    ReAskPending();
}

void ShopConfigRefreshRunner::ReAskPending() {
    if (const auto pending = ShopPromotionRuntime::Policy().PendingForcedNotBeforeMs())
        Ask(ShopRefreshRequest::Forced(*pending));
}

void ShopConfigRefreshRunner::ScheduleOfferEndRefresh() {
    _offerEndRefreshAtMs.reset();
    // The mark of the end already asked for belongs to one login. After a change of login it is
    // forgotten.
    if (ShopPromotionRuntime::LoginGeneration() != _offerEndLoginGeneration) {
        _offerEndRequestedMs.reset();
        _offerEndLoginGeneration = ShopPromotionRuntime::LoginGeneration();
    }
    const auto& config = ShopPromotionRuntime::Config();
    const std::optional<std::int64_t> now = ShopPromotionRuntime::TryDisplayNow();
    if (IsIdle() || !config || !now) return;
    // A display clock that now stands before the mark has gone back, as with a mark of 9000 and a
    // time of 7000, so the mark no longer holds.
    if (_offerEndRequestedMs && *now < *_offerEndRequestedMs) _offerEndRequestedMs.reset();
    if (const auto point = ShopOfferEndSchedule::TryNextRefresh(ShopOfferEndSchedule::EndsOf(config.get()), *now,
                                                                _offerEndRequestedMs)) {
        _offerEndRefreshAtMs = point->FireAtMs;
        _offerEndNotBeforeMs = point->NotBeforeMs;
    }
}

void ShopConfigRefreshRunner::CheckOfferEndRefresh() {
    if (!_offerEndRefreshAtMs) return;
    const std::optional<std::int64_t> now = ShopPromotionRuntime::TryDisplayNow();
    if (!now || *now < *_offerEndRefreshAtMs) return;
    _offerEndRefreshAtMs.reset();
    // Marked before the request, so that a rescheduling set off by Ask already passes this end on
    // as requested.
    _offerEndRequestedMs = _offerEndNotBeforeMs;
    Ask(ShopRefreshRequest::Forced(_offerEndNotBeforeMs));
    ScheduleOfferEndRefresh();
}

}  // namespace game
