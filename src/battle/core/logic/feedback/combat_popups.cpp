/*
 * Limits how often combat popups appear and settles how they look and stack. Damage numbers wait
 * in a queue that releases one per interval, while the rate limiter refuses a popup that comes too
 * early and keeps nothing for later. Callers pass in the current time and the interval. The tuning
 * and the drawing order are global, shared by all users.
 */
#include "battle/core/logic/feedback/combat_popups.h"

#include <numeric>

#include "base/global.h"

namespace game {
namespace {

struct PopupOrder {
    int offset = 0;
};

}  // namespace

CombatPopupTuning& CombatPopupTuning::Active() {
    return base::Global<CombatPopupTuning>();
}

float CombatPopupTuning::IntervalFor(CombatPopupChannel channel) const {
    if (channel == CombatPopupChannel::Evade) return EvadePopupIntervalSeconds;
    return channel == CombatPopupChannel::Critical ? CriticalPopupIntervalSeconds : DamageNumberIntervalSeconds;
}

void CombatDamageNumberQueue::Enqueue(float value) {
    if (PendingCount() >= _capacity) {
        // Capacity is at least 1, so a last element exists here. With room for three, 5, 6, 7 and
        // then 8 leave 5, 6 and 15: no damage is lost from the sum.
        _pending.back() += value;
    } else {
        _pending.push_back(value);
    }
}

std::optional<float> CombatDamageNumberQueue::TryDequeue(float now, float intervalSeconds) {
    if (_pending.empty() || now < _nextEmitTime) return std::nullopt;
    const float oldest = _pending.front();
    _pending.erase(_pending.begin());
    // Counted from now, not from the previous due time, so a late call doesn't earn a burst.
    _nextEmitTime = now + std::max(intervalSeconds, 0.0f);
    return oldest;
}

std::optional<float> CombatDamageNumberQueue::DrainAll() {
    if (_pending.empty()) return std::nullopt;
    const float total = std::accumulate(_pending.begin(), _pending.end(), 0.0f);
    // The next emit time stays as it was, unlike in Reset, which also clears the wait.
    _pending.clear();
    return total;
}

void CombatDamageNumberQueue::Reset() {
    _pending.clear();
    _nextEmitTime = 0;
}

bool CombatPopupRateLimiter::TryEmit(CombatPopupChannel channel, float now, float intervalSeconds) {
    const auto index = static_cast<size_t>(channel);
    // A channel without a slot is never limited.
    if (index >= _nextEmitTimes.size()) return true;
    if (now < _nextEmitTimes[index]) return false;
    _nextEmitTimes[index] = now + std::max(intervalSeconds, 0.0f);
    return true;
}

CombatPopupPresentation CombatPopupPresenterPolicy::Resolve(bool isCritical, float gameSpeed,
                                                            const CombatPopupTuning& tuning) {
    // At speed 2 a lifetime of 0.6 becomes 0.3. Speeds below 1 count as 1, so slow motion doesn't
    // stretch it.
    const float haste = tuning.CompensateLifetimeForGameSpeed ? std::max(gameSpeed, 1.0f) : 1;
    return {.A = isCritical ? 0.0f : 1.0f,
            .ShowCrit = isCritical,
            .Lifetime = tuning.PopupLifetimeSeconds / haste,
            .UnscaledTime = tuning.PopupUsesUnscaledTime};
}

int CombatPopupSortingOrder::Current() {
    return BaseOrder + base::Global<PopupOrder>().offset;
}

int CombatPopupSortingOrder::Next() {
    const int order = Current();
    int& offset = base::Global<PopupOrder>().offset;
    // Orders run from 1000 to 1099 and then start again at 1000, which keeps popups within their
    // band.
    offset = (offset + 1) % BandSize;
    return order;
}

void CombatPopupSortingOrder::Reset() {
    base::Global<PopupOrder>().offset = 0;
}

}  // namespace game
