// The antlion digs itself in, leaps out at the pest that walks over it, and then sleeps off the meal. After an ultimate
// its next leap hits everything around the pit.
#include "battle/towers/kinds/trap.h"
#include "battle/towers/tower_controller.h"
#include "battle/towers/unit/tower_status_effects.h"
#include "core/constants.h"
#include "core/saved_values.h"
#include "ui/animation/dynamic_animation.h"

namespace game {

namespace {

using Clip = BrekConstant::AnimationState;

// Played in this order, with the digging loop three times over, to make up the whole of the
// arming.
constexpr Clip kDigging[] = {Clip::Idle,     Clip::Dig_Start, Clip::Dig_Loop, Clip::Dig_Loop,
                             Clip::Dig_Loop, Clip::Dig_End,   Clip::Jump_In};
constexpr float kEarlyBiteSeconds = 0.3f;  // before the leap's end
constexpr float kPitHalfSide = 0.5f;

}  // namespace

// Arming, leaping and sleeping run as routines and timers over the base trap. An ultimate only
// charges the area attack, and the next bite spends it.
class BrekAntlionController final : public Trap {
public:
    // Under the ground it keeps to its own clips.
    bool ArmsItself(float readyInterval) override {
        // The interval merely decides whether to dig. The digging lasts as long as its clips do,
        // and at zero or less the trap is ready at once.
        if (readyInterval > 0) {
            Run(DigIn());
        } else {
            Animation().SetAnimation(Clip::UnderGround_Idle, true);
            Tower().SetReadyTrap();
        }
        return true;
    }
    std::optional<Clip> ArmedClip() const override { return std::nullopt; }
    Clip DeathClip() const override { return Clip::UnderGround_Dead; }

    void DoAttackSkill(float damage, BrekEnemyController* enemy) override {
        Trap::DoAttackSkill(damage, enemy);
        // Without a pest the base class still handles the attack, but there is no leap.
        if (enemy) Run(AntlionAttack(enemy));
    }

    void DoUltimate(const ColliderRefs& enemies, float damageEnemy, float damageBoss) override {
        Trap::DoUltimate(enemies, damageEnemy, damageBoss);
        ChargeAreaAttack();
    }

    // Its routines would go on to cut the death clip short.
    void PlayVFXDead() override {
        StopRoutines();
        ShowDeath();
    }

private:
    engine::Routine DigIn() {
        for (const Clip clip : kDigging) {
            Animation().SetAnimation(clip, false);
            co_await engine::RealSeconds(ClipSeconds(clip));
        }
        Animation().SetAnimation(Clip::UnderGround_Idle, true);
        // Reported after the last clip, so the trap does not count as ready while it is still
        // digging.
        Tower().SetReadyTrap();
    }

    engine::Routine AntlionAttack(Victim prey) {
        Animation().SetAnimation(Clip::Jump_Out, false);
        // The attack starts before the leap has finished: a Jump_Out of 1 second at game speed 1
        // is waited on for 0.7 seconds.
        co_await engine::GameSeconds(GameSecondsOf(Clip::Jump_Out) - kEarlyBiteSeconds);
        PlaySfx(Data().sfxAttack);
        PlayAttack(false, [this, prey] { Bite(prey); });
        co_await engine::GameSeconds(GameSecondsOf(Clip::Attack));
        Animation().SetAnimation(Clip::Jump_In, false);
        co_await engine::GameSeconds(GameSecondsOf(Clip::Jump_In));
        Animation().SetAnimation(Clip::UnderGround_Idle, true);
    }

    // Stretches a clip's length for waits on the game clock. A clip of 0.8 seconds at speed 2
    // gives 1.6 game seconds.
    float GameSecondsOf(Clip clip) const { return ClipSeconds(clip) * BrekUtils::GetGameSpeed(); }

    // The prey may be gone by the time of the bite, so it is tested here. Sleep comes first and
    // follows even a bite that hits nothing, and a charged bite needs no prey.
    void Bite(const Victim& prey) {
        Sleep();
        if (IsCharged()) {
            SpendAreaAttack();
            // The increase is applied as a fraction: 0.5 widens the half side from 0.5 to 0.75.
            HurtAllAround(kPitHalfSide * (1 + (Data().increaseAoeOfUltimate ? Data().increaseAoeOfUltimatePercent : 0)),
                          true);
        } else if (prey) {
            Crush(*prey.Pest(), prey.DamageFrom(Data()));
            DropPollenIfKilled(prey);
        }
    }

    void Sleep() {
        Tower().Status().OnObjectVFX(EffectType::Sleeping);
        // Without this, the timer of an earlier bite would end the new sleep too soon.
        _waking.Stop();
        _waking = After(
            Data().attackInterval, [this] { Tower().Status().OffObjectVFX(EffectType::Sleeping); },
            engine::Clock::Game);
    }

    engine::Job _waking;
};

REGISTER_TOWER_KIND(Antlion, BrekAntlionController);

}  // namespace game
