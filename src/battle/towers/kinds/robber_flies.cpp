// The robber flies, which heal by what they deal and hit their whole range with every third bite. Their drain also
// halves the pests' armour.
#include "base/log.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/kinds/life_stealer.h"
#include "battle/towers/tower_vfx.h"

namespace game {

namespace {

// Two single bites bring _bites from 0 to 2, so the third blow finds it equal to this and sweeps.
constexpr int kBitesBeforeSweep = 2;
constexpr float kArmorLeft = 0.5f;
constexpr float kArmorLossSeconds = 5;

}  // namespace

class BrekRobberFliesController final : public LifeStealer {
private:
    float StealPercent() const override { return static_cast<float>(Data().percentStealHpByDamage); }
    void StealMore(float damage) override {
        Steal(Data().addLifeStealForDefaultAbility * damage, Data().towerCode, 0.35f);
    }
    void BeforeDrain(BrekEnemyController& pest) override {
        pest.SetReduceArmorWhenHitByPercent(kArmorLeft, kArmorLossSeconds);
    }

    // The critical is settled once, before the cases split, so a sweep shares it with the blow
    // that set it off. Bosses neither advance nor reset _bites, and a boss takes its own bite even
    // when the skill adds one along the lane.
    void OnBlow(const Victim& target, float damage) override {
        SpawnEffect("RobberFliesMeleeAttack", Position() + Vec2(1, 0.2f), 0.35f);
        const RolledDamage blow = PreparedCritical(damage);
        if (target.Boss()) {
            if (Data().addChanceToDealAoeAttack != 0) BiteAlongTheLane(blow.isCritical);
            // The sweep is tested before the target, so it goes off even when the target is empty.
            // An empty target before that leaves the count as it was.
            Bite(target, blow);
        } else if (_bites == kBitesBeforeSweep) {
            _bites = 0;
            BiteAlongTheLane(blow.isCritical);
        } else if (target) {
            ++_bites;
            Bite(target, blow);
        }
    }

    void OnUltimateStrike(const Victims& victims) override {
        base::Guarded("BrekRobberFliesController/DoUltimateRobberFlies",
                      [&] { LifeStealer::OnUltimateStrike(victims); });
    }

    int _bites = 0;
};

REGISTER_TOWER_KIND(RobberFlies, BrekRobberFliesController);

}  // namespace game
