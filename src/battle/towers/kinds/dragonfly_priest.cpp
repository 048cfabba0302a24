// The dragonfly priest, which heals and guards: a tower that falls while it is blessed rises again, once.
#include <cmath>

#include "battle/enemies/effects/effect_manager.h"
#include "battle/towers/kinds/healer.h"
#include "battle/towers/tower_controller.h"
#include "battle/towers/tower_vfx.h"

namespace game {

namespace {

constexpr float kHeal = 25;
constexpr float kGuardSeconds = 2;
constexpr float kVigourPercent = 20;
constexpr float kVigourSeconds = 4;
constexpr int kUltimateBlessings = 4;
constexpr float kUltimateInterval = 1;
constexpr float kSoundLockSeconds = 3;

}  // namespace

class BrekDragonflyPriest final : public Healer {
public:
    BrekDragonflyPriest() {
        _looksWhileBuffing = true;
        // Holds the buff sound to the gate's three seconds, which matters in the ultimate, where
        // blessings come every second.
        _buffSoundGate = EffectGate(kSoundLockSeconds);
    }

private:
    TowerRefs GetTargetTowers() const override {
        return Data().increaseHealTargetTo8SquaresAroundIt ? TowersInRadius(Data().attackRange, true)
                                                           : FourNeighbours();
    }

    void PerformBuff() override { Bless(GetTargetTowers(), kGuardSeconds); }

    void PerformUltimate() override {
        const float extra = ExtraUltimateSeconds();
        // Extra seconds lengthen both the series and each guard: 1.5 extra gives 4 + 2 = 6
        // blessings, each guarding for 3.5 seconds. Even without extra, a guard of 2 seconds
        // outlasts the 1 second interval, leaving no gap between blessings. The towers are looked
        // up anew each time, so one built meanwhile is blessed too.
        DoAction(kUltimateBlessings + static_cast<int>(std::ceil(extra)), kUltimateInterval,
                 [this, extra] { Bless(AllTowers(), kGuardSeconds + extra); });
    }

    void Bless(const TowerRefs& towers, float guardSeconds) const {
        for (const auto& tower : towers) {
            // The dead are passed over: the guard must be in place before a tower falls.
            if (tower->IsDead()) continue;
            GiveHeal(*tower, kHeal + Data().increaseFlatHealPerActionValue);
            // AntiRevive withholds only the revival. Such a tower is still healed and can still
            // gain health.
            if (!tower->Effects()->HasActiveEffect(EffectType::AntiRevive))
                tower->TakeEffect(MakeEffect<Revive>(guardSeconds));
            // The skill that widens the circle of towers also brings the raised maximum health.
            if (Data().increaseHealTargetTo8SquaresAroundIt)
                tower->TakeEffect(MakeEffect<IncreaseMaxHP>(kVigourSeconds, kVigourPercent, Data().towerCode));
        }
    }
};

REGISTER_TOWER_KIND(DragonflyPriest, BrekDragonflyPriest);

}  // namespace game
