#include "core/player/cool_down_manager.h"

#include "base/calendar.h"
#include "base/wait_clock.h"
#include "core/config/system_config.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"

namespace game {
namespace {

constexpr float kTickSeconds = 1;
constexpr int kFallbackIntervalMinutes = 30;

std::int64_t RefillMs() {
    const int minutes = SystemConfig().EnergyRegenIntervalMinutes;
    return base::Milliseconds(std::chrono::minutes(minutes < 1 ? kFallbackIntervalMinutes : minutes)).count();
}

auto& CoolDownSignal() {
    return engine::SignalStream(PlayerInfoSignal::kCategory, PlayerInfoSignal::kEnergyCoolDown);
}

// The popups show it (ui/popups/popup_manager.cpp).
// A refill that a full disk refused has been told by the disk's notice, as what it is: time's write, which loses
// nothing of the player's. Told again here, it would cover that notice with the store's own words at every point due.
void TellRefillFailed(const EconomyRefusal& refusal) {
    if (refusal.diskFull) return;
    const bool timedOut = refusal.kind == EconomyRefusal::Kind::TimedOut;
    engine::SendSignal(PlayerInfoSignal::kCategory, PlayerInfoSignal::kEnergyRefillFailed,
                       timedOut ? Tr("REQUEST_TIMEOUT") : refusal.why);
}

}  // namespace

REGISTER_COMPONENT(BrekCoolDownManager);

void BrekCoolDownManager::OnEnable() {
    CoolDownSignal().Subscribe(this, &BrekCoolDownManager::SetupNextTimeEnergy);
}

void BrekCoolDownManager::OnDisable() {
    CoolDownSignal().Unsubscribe(this);
}

void BrekCoolDownManager::OnApplicationPause(bool paused) {
    if (!paused) CatchUpEnergy();
}

void BrekCoolDownManager::CatchUpEnergy() {
    Economy().CatchUpEnergy({.done = [this](const UserProperty& balances) {
        EconomyApplier::Apply(balances);
        SetupNextTimeEnergy();
    }});
}

bool BrekCoolDownManager::IsValidEnergyTime() const {
    return !BrekDataManager::Instance()->GetUserData()->NextEnergyTime().empty();
}

std::string BrekCoolDownManager::CountDownText() const {
    return _remainEnergySpawnTime > 0 ? base::CountDownText(_remainEnergySpawnTime) : "";
}

void BrekCoolDownManager::SetupNextTimeEnergy() {
    _routine.Stop();
    _tick.Stop();
    SetRemaining(0);
    _routine = Run(AwaitNextEnergyTime());
}

engine::Routine BrekCoolDownManager::AwaitNextEnergyTime() {
    co_await engine::Until([this] { return IsValidEnergyTime() || IsShortOfEnergy(); });
    const std::int64_t now = base::WaitNowMs();
    const std::optional<std::int64_t> next = ReadNextEnergyTime();
    const bool asked = std::exchange(_askedAtTheEnd, false);
    if (!next && !IsShortOfEnergy()) co_return;
    // A garden short of energy always has its next refill counting. With no time the count starts at one refill from
    // now; a time held to a refill from the moment the clock went back stays held while the record keeps that time.
    if (!next) {
        _nextTimeEnergy = now + RefillMs();
        SetTheTimeRight();
    } else {
        _nextTimeEnergy = *next == _heldFrom ? _heldTo : *next;
        if (asked && *next <= now) {
            // Asked for at the end of a count, and already past: a clock ahead of the back end's reads every time it
            // gives so. The count shows a refill afresh and asks again at its end, not at every tick.
            _heldFrom = *next;
            _heldTo = _nextTimeEnergy = now + RefillMs();
        } else if (!HoldToOneRefill(now)) {
            _settingTheTimeRight = false;
        }
    }
    _tick = Repeat(kTickSeconds, kTickSeconds, [this] { CalcNextTimeEnergy(); }, engine::Clock::Real);
}

// A time more than a refill away (set while the clock ran ahead, or the clock has gone back since) would keep the
// energy away for as long: the count starts again at one refill from now, and is kept so that it does not slide with
// every tick or every visit of the menu.
bool BrekCoolDownManager::HoldToOneRefill(std::int64_t now) {
    const std::int64_t held = base::WaitEndSeenAt(_nextTimeEnergy, RefillMs(), now);
    if (held == _nextTimeEnergy) return false;
    if (const auto next = ReadNextEnergyTime()) _heldFrom = *next;
    _heldTo = _nextTimeEnergy = held;
    SetTheTimeRight();
    return true;
}

// Where the device keeps the energy it sets that time in the save; online the back end is asked again when the count
// ends. Once for each such time: a catch-up that could not set it right would otherwise start it again at once.
void BrekCoolDownManager::SetTheTimeRight() {
    if (!std::exchange(_settingTheTimeRight, true)) After(0, [this] { CatchUpEnergy(); });
}

// None when the text is empty or unreadable, or names no time after 1970.
std::optional<std::int64_t> BrekCoolDownManager::ReadNextEnergyTime() const {
    const auto next = base::ParseTime(BrekDataManager::Instance()->GetUserData()->NextEnergyTime());
    if (!next || base::ToUnixMs(*next) <= 0) return std::nullopt;
    return base::ToUnixMs(*next);
}

// Only a player's garden: before the sign-in the record holds no balances yet.
bool BrekCoolDownManager::IsShortOfEnergy() const {
    const auto& user = *BrekDataManager::Instance()->GetUserData();
    return !user.UserCode().empty() && user.Energy() < BrekDataManager::GetMaxEnergyCap();
}

void BrekCoolDownManager::SetRemaining(std::int64_t milliseconds) {
    _remainEnergySpawnTime = milliseconds;
    OnNextEnergyTimeChanged.Raise();
}

void BrekCoolDownManager::CalcNextTimeEnergy() {
    const std::int64_t now = base::WaitNowMs();
    HoldToOneRefill(now);
    SetRemaining(_nextTimeEnergy - now);
    if (_remainEnergySpawnTime > 0) return;
    _tick.Stop();
    // A held count that has ended is not held again: a back end that has not yet paid the point counts a refill more.
    _heldFrom.reset();
    _askedAtTheEnd = true;
    // The new balances bring the signal that restarts the count-down; the count starts afresh either way. A refill
    // refused, or never answered, is told, and the count goes on: it shows a refill afresh and asks again at its end.
    Economy().RefillEnergy({.done =
                                [this](const UserProperty& balances) {
                                    EconomyApplier::Apply(balances);
                                    SetupNextTimeEnergy();
                                },
                            .refused =
                                [this](const EconomyRefusal& refusal) {
                                    TellRefillFailed(refusal);
                                    _askedAtTheEnd = true;
                                    SetupNextTimeEnergy();
                                }});
}

}  // namespace game
