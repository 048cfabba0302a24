// What the Beetle King sends down his lane.
#include "battle/bosses/framework/boss_arena.h"
#include "battle/core/game_play_manager.h"
#include "battle/core/logic/difficulty/tower_disable_drain.h"
#include "battle/towers/tower_controller.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/register.h"

namespace game {
namespace {

constexpr float kRestrictSeconds = 5;
constexpr float kFireballDamage = 99999;
constexpr float kFireballEffectSeconds = 3;

class BKProjectile : public engine::Component, public engine::TriggerListener {
public:
    FIELDS(_moveSpeed, _liveTime, _impactVFX);

    void Start() override {
        Ref(Get<engine::Body>())->velocity = {-_moveSpeed, 0};
        // Bounds the flight of a shot that is not destroyed earlier: at the default speed of 5, a
        // life of 5 seconds reaches 25 units and one of 20 reaches 100.
        arena::DestroyAfter(*this, _liveTime);
    }

protected:
    explicit BKProjectile(float liveTime) : _liveTime(liveTime) {}

    float _moveSpeed = 5;
    float _liveTime;
    std::string _impactVFX;
};

// Chains up the column of the first tower that it touches, and the column behind.
class BKDisableProjectile : public BKProjectile {
public:
    BKDisableProjectile() : BKProjectile(5) {}

    void OnTriggerEnter(engine::Collider& other) override {
        // A node marked for destruction can still be told of another touch; without the second
        // test, two towers touched together would chain up to four columns.
        if (!arena::TowerOf(other) || GetNode()->IsBeingDestroyed()) return;
        // Halves go to the even number: 2.5 gives column 2 and 3.5 gives column 4.
        const int column = base::RoundHalfEven(other.GetNode()->Position().x);
        Restrict(column);
        Restrict(column - 1);
        arena::ShowEffect(_impactVFX, GetNode()->Position(), _liveTime);
        GetNode()->Destroy();
    }

private:
    static void Restrict(int column) {
        // Takes a column, whatever its name says. A column without a list, such as one past the
        // edge, yields an empty one and nothing happens. value_or returns a copy, so the loop does
        // not depend on the manager's own list.
        for (const auto& tower : BrekGamePlayManager::Instance()->GetAllTowersInRow(column).value_or(TowerRefs()))
            tower->TakeEffect(MakeEffect<Restricted>(kRestrictSeconds, BossDisableDrainTuning::Active().BeetleKing));
    }
};

// The fireball. Nothing stops it.
class BKUltimateProjectile : public BKProjectile {
public:
    BKUltimateProjectile() : BKProjectile(20) {}

    void Start() override {
        // Sets the velocity and the end of life; without it the fireball would stand still and
        // stay.
        BKProjectile::Start();
        arena::PlaySound("BeetleKingFireballRolling");
    }

    void OnTriggerEnter(engine::Collider& other) override {
        BrekTowerController* tower = arena::TowerOf(other);
        if (!tower) return;
        // Placed before the strike, while the tower is sure to be there to give its position. The
        // fireball does not destroy itself, so it goes on to the next tower.
        arena::ShowEffect(_impactVFX, tower->GetNode()->Position(), kFireballEffectSeconds);
        arena::Strike(*tower, kFireballDamage);
    }
};

}  // namespace

REGISTER_COMPONENT(BKDisableProjectile);
REGISTER_COMPONENT(BKUltimateProjectile);

}  // namespace game
