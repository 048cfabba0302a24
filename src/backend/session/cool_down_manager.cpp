/*
 * Counts down to the player's next energy and gets it when the time is reached. A signal starts
 * SetupNextTimeEnergy, which waits for the user data to hold a time, then ticks once a second
 * until nothing remains. In offline mode the energy is then recovered on the device and the
 * count-down restarts directly; otherwise the balances are requested from the back end.
 */
#include "backend/session/cool_down_manager.h"

#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "backend/client/request_string.h"
#include "base/calendar.h"
#include "core/player/data_manager.h"
#include "core/player/offline_mode_gate.h"
#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "offline/currency/energy_service.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

constexpr float kTickSeconds = 1;
constexpr float kErrorTextSize = 60;

auto& CoolDownSignal() {
    return engine::SignalStream(PlayerInfoSignal::kCategory, PlayerInfoSignal::kEnergyCoolDown);
}

void ShowError(std::string text) {
    BrekPopupManager::Instance()->ShowMessage(Tr("ERROR"), std::move(text), BrekConstant::ButtonMessage::Ok, {}, false,
                                              {}, kErrorTextSize);
}

}  // namespace

REGISTER_COMPONENT(BrekCoolDownManager);

void BrekCoolDownManager::OnEnable() {
    CoolDownSignal().Subscribe(this, &BrekCoolDownManager::SetupNextTimeEnergy);
}

void BrekCoolDownManager::OnDisable() {
    CoolDownSignal().Unsubscribe(this);
}

// Time has passed while the game was paused, so offline energy is checked on return. The
// count-down restarts whether or not any was due.
void BrekCoolDownManager::OnApplicationPause(bool paused) {
    if (!paused && BrekOfflineModeGate::IsEnabled()) RegenerateLocally();
}

bool BrekCoolDownManager::IsValidEnergyTime() const {
    return !BrekDataManager::Instance()->GetUserData()->NextEnergyTime().empty();
}

// 125999 ms give "02:05", as part seconds are dropped. The last second shows "00:00", and from
// zero down the text is empty.
std::string BrekCoolDownManager::CountDownText() const {
    const std::int64_t seconds = _remainEnergySpawnTime / 1000;
    return _remainEnergySpawnTime > 0 ? fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60) : "";
}

// Both the waiting routine and the tick are stopped first, so that a repeated signal never leaves
// two count-downs running. Setting zero tells listeners to blank the old time meanwhile.
void BrekCoolDownManager::SetupNextTimeEnergy() {
    _routine.Stop();
    _tick.Stop();
    SetRemaining(0);
    _routine = Run(AwaitNextEnergyTime());
}

engine::Routine BrekCoolDownManager::AwaitNextEnergyTime() {
    co_await engine::Until([this] { return IsValidEnergyTime(); });
    const auto next = base::ParseTime(BrekDataManager::Instance()->GetUserData()->NextEnergyTime());
    // A time that cannot be parsed starts no tick; the remaining time stays 0 until the next
    // setup.
    if (!next) co_return;
    _nextTimeEnergy = base::ToUnixMs(*next);
    _tick = Repeat(kTickSeconds, kTickSeconds, [this] { CalcNextTimeEnergy(); }, engine::Clock::Real);
}

void BrekCoolDownManager::SetRemaining(std::int64_t milliseconds) {
    _remainEnergySpawnTime = milliseconds;
    OnNextEnergyTimeChanged.Raise();
}

void BrekCoolDownManager::CalcNextTimeEnergy() {
    // Taken anew from the wall clock at each tick, so late ticks add up to no error.
    SetRemaining(_nextTimeEnergy - base::UnixNowMs());
    if (_remainEnergySpawnTime > 0) return;
    // Stopped before the energy is fetched, or each further second would ask again.
    _tick.Stop();
    if (BrekOfflineModeGate::IsEnabled()) {
        RegenerateLocally();
    } else {
        ReloadFromBackEnd();
    }
}

void BrekCoolDownManager::RegenerateLocally() {
    // Recovery comes first, because the restart reads the next energy time from the user data.
    EnergyService::RecoverIfDue();
    SetupNextTimeEnergy();
}

// The new balances bring the signal that restarts the count-down.
void BrekCoolDownManager::ReloadFromBackEnd() {
    APIUtils::GetAPI<UserProperty>(
        this, nullptr, APIConfig::Instance()->GetURI(RequestString::GET_RELOAD_PROPERTIES),
        [](const UserProperty& property) { BrekDataManager::Instance()->UpdateProperty(property); },
        [] { ShowError(Tr("REQUEST_TIMEOUT")); }, [](const ErrorResponse& reply) { ShowError(reply.error); });
}

}  // namespace game
