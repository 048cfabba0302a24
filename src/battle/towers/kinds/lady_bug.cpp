// The ladybug, a plain shooter. Its ultimate calls down strikes anywhere on the map: on a boss first, then on pests
// picked at random, and when those run out on cells at the far end.
#include "base/log.h"
#include "base/random.h"
#include "battle/bosses/boss_adapter.h"
#include "battle/core/damage_formulas.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/kinds/lane_shooter.h"
#include "battle/towers/skills/tower_skill_tree_abilities.h"
#include "battle/towers/tower_vfx.h"
#include "core/utils.h"
#include "engine/physics/queries.h"
#include "engine/scene/register.h"
#include "ui/animation/dynamic_animation.h"

namespace game {

namespace {

const Muzzle kShell{TowerProjectile::LadyBugProjectile, {0, 0}, 0.75f};
constexpr float kShotSpeed = 15;
constexpr std::size_t kTargets = 3;
constexpr std::size_t kMoreTargets = 5;
constexpr float kStrikeRadius = 0.5f;
constexpr Vec2 kWholeMap{100, 100};
constexpr int kFirstStrayColumn = 7;
constexpr int kLastColumn = 8;
constexpr int kLastLane = 4;
// Real seconds.
constexpr float kBossRespite = 1.5f;
constexpr float kAfterbeat = 0.1f;

}  // namespace

class BrekLadybugProjectileController final : public BrekTowerProjectileController {
public:
    using BrekTowerProjectileController::ShootUltimateTargetEnemy;

    // The hit is prepared from the target now, but carried out when the clip ends.
    void ShootUltimateTargetEnemy(engine::Collider* target) override { StrikeAtClipEnd(AimedUltimateHit(target)); }
    void ShootUltimateRandom() override {
        StrikeAtClipEnd([this] { HitRandom(); });
    }

private:
    // The strike is moved into the clip's callback, since it must last until the clip is over. The
    // shot retires a moment after striking, not in the same step.
    void StrikeAtClipEnd(Action strike) {
        isUltimate = true;
        _attackAnimation->SetAnimation(Clip::Ultimate, false, [this, strike = std::move(strike)] {
            PlaySfxAt(Data().sfxUltimateImpact, GetNode());
            strike();
            RetireAfter(kAfterbeat);
        });
    }
};

class BrekLadyBugController final : public LaneShooter {
public:
    // Its skills are not rolled against a boss.
    void DoAttackBossSkill(float damage, BossAdapter* /*boss*/) override { DoAttack(damage); }

    void DoUltimate(const ColliderRefs& enemies, float damageEnemy, float damageBoss) override {
        LaneShooter::DoUltimate(enemies, damageEnemy, damageBoss);
        // The targets are picked before the clip starts, so that they are ready for its first
        // strike. If the picking fails the ultimate still plays, and a turn without a target falls
        // on a stray cell.
        base::Guarded("BrekLadyBugController/DoUltimateLadyBug", [this] { PickTargets(); });
        PlayUltimate([this] { Strike(); }, [this] { Finish(); });
    }

private:
    bool HasMoreStrikes() const { return Data().add2MoreRandomTargetsOnUltimateWhenUsingPowerUpMedicine; }

    void DoAttack(float damage) override {
        PlaySfx(Data().sfxAttack);
        // The critical hit is settled as the attack begins and carried to the moment of firing.
        // That is why FireRolled is used here: Fire would roll a second time.
        PlayAttack(false, [this, rolled = PreparedOrRolledCritical(damage)] {
            FireRolled(kShell, rolled, {.force = kShotSpeed, .isDestroy = true});
        });
    }

    void PickTargets() {
        // The strike count is the index into the target list, so the two must be reset together.
        _strikes = 0;
        _targets.clear();
        for (BrekEnemyController* pest : AllPests()) {
            if (pest->Position().x <= maxRangeMapToAttack) _targets.emplace_back(pest);
        }
        base::Random().Shuffle(_targets);
        // Cutting the shuffled list gives a random choice without repeats. The smaller number is
        // taken so that the list is never padded: seven pests are cut to three, or five with the
        // medicine, while two stay two and the third strike goes astray.
        _targets.resize(std::min(_targets.size(), HasMoreStrikes() ? kMoreTargets : kTargets));
    }

    void Finish() {
        Skills().RestoreDamagePoint();
        PlayIdle();
        if (HasMoreStrikes()) {
            After(kAfterbeat, [this] { Strike(); });
            After(2 * kAfterbeat, [this] { Strike(); });
        }
        // The end has to come after the extra strikes, which fall 0.1 and 0.2 seconds from now;
        // with them it waits 0.3 seconds, without them 0.2.
        After((HasMoreStrikes() ? 3 : 2) * kAfterbeat, [this] { EndUltimate(); });
    }

    void Strike() {
        PlaySfx(Data().sfxUltimate);
        // The turn is taken before the boss is tried, so a strike spent on the boss also uses up a
        // pest's place: if the first strike hits the boss, the next one to fall on a pest starts
        // from the second entry.
        const std::size_t turn = _strikes++;
        if (StrikeBoss()) return;

        // A pest picked at the start may be gone by its turn, so the entry is tested before its
        // position is read; its strike then goes to a stray cell.
        const Vec2 place = turn < _targets.size() && _targets[turn] ? _targets[turn]->Position() : StrayCell();
        ShowStrike(place);
        PlaySfx(Data().sfxUltimateImpact);
        for (BrekEnemyController* pest : PestsAround(place)) {
            // Anything close to the place is hurt, not just the pest that was picked. The distance
            // makes the area a circle: a pest 0.4 off on both axes is about 0.57 away and is
            // spared.
            if (glm::distance(pest->Position(), place) <= kStrikeRadius)
                pest->TakeDamage(BrekUtils::GetUltimateDamageFromTower(Data(), pest));
        }
    }

    bool StrikeBoss() {
        const auto bosses = engine::OverlapBox({0, 0}, kWholeMap, BossLayer());
        BossAdapter* boss = bosses.empty() ? nullptr : BossOf(bosses.front());
        // The gate is tried last, so that a pass is not spent when there is no boss. While it is
        // shut, for 1.5 seconds after a strike on the boss, false sends the strike on to the
        // pests.
        if (!boss || !_bossGate.TryPass()) return false;
        ShowStrike(boss->GetNode()->Position());
        boss->TakeDamage(BrekUtils::GetUltimateDamageFromTowerToBoss(Data(), boss));
        return true;
    }

    Vec2 StrayCell() const {
        const int column = BrekUtils::GetRandomInt(kFirstStrayColumn, kLastColumn, base::RoundHalfEven(Position().x));
        return Vec2(column, BrekUtils::GetRandomInt(0, kLastLane));
    }

    static void ShowStrike(Vec2 place) { SpawnEffect("UltimateLadyBug", place, 0.3f); }

    std::vector<KnownEnemy> _targets;
    std::size_t _strikes = 0;
    EffectGate _bossGate{kBossRespite};
};

REGISTER_COMPONENT(BrekLadybugProjectileController);
REGISTER_TOWER_KIND(LadyBug, BrekLadyBugController);

}  // namespace game
