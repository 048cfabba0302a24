// Counts down to the next point of energy for the screens. When the time is up, and when the application comes back,
// it asks the economy port for the new balance. A refill that fails is signalled
// (PlayerInfoSignal::kEnergyRefillFailed).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/singleton.h"

namespace game {

class BrekCoolDownManager : public RunLongManager<BrekCoolDownManager> {
public:
    Event<> OnNextEnergyTimeChanged;

    void SetupNextTimeEnergy();  // starts the count-down afresh
    void ForceStopCoolDownEnergy() { _tick.Stop(); }

    // Milliseconds left; 0 or less while there is nothing to count.
    std::int64_t NextTimeEnergy() const { return _remainEnergySpawnTime; }
    std::string CountDownText() const;  // "05:07", "1:59:55"; empty while there is nothing to count
    bool IsValidEnergyTime() const;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override { SetupNextTimeEnergy(); }
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine AwaitNextEnergyTime();
    std::optional<std::int64_t> ReadNextEnergyTime() const;  // Unix milliseconds
    bool IsShortOfEnergy() const;
    void CatchUpEnergy();  // where the device keeps the energy, adds what is due; then starts the count-down afresh
    void CalcNextTimeEnergy();
    bool HoldToOneRefill(std::int64_t now);  // true when the count was started again
    void SetTheTimeRight();
    void SetRemaining(std::int64_t milliseconds);

    std::int64_t _nextTimeEnergy = 0;  // Unix milliseconds
    std::int64_t _remainEnergySpawnTime = 0;
    bool _settingTheTimeRight = false;  // no time, or one more than a refill away, was read, and a catch-up asked for
    std::optional<std::int64_t> _heldFrom;  // the record's time that the count was held from, and where it was held to
    std::int64_t _heldTo = 0;
    bool _askedAtTheEnd = false;  // a count ended and the new balances were asked for: the time they bring is theirs
    engine::Job _routine;
    engine::Job _tick;
};

}  // namespace game
