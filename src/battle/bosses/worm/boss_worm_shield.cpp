/*
 * A shield whose collider follows its clips: off while it grows, on while it idles, and off again
 * once its health drops below zero. The last clip then plays out and its end destroys the node, so
 * the object outlives its fall by the length of that clip.
 */
#include "battle/bosses/boss_adapter.h"
#include "battle/bosses/framework/boss_arena.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "engine/scene/register.h"

namespace game {

// The cocoon that the Boss Worm spins in front of itself. It takes the towers' shots while it stands.
class BossWormShield : public engine::Component, public BossSideTarget {
public:
    FIELDS(_health, _skeletonAnim, _myCollider);

    void OnCreate() override {
        _currentHealth = _health;
        _myCollider->SetEnabled(false);
        arena::SortIntoLane(*_skeletonAnim, GetNode()->Position().y);
        _skeletonAnim->Play("In").onComplete.Subscribe(this, [this] {
            _skeletonAnim->Play("Idle", true);
            _myCollider->SetEnabled(true);
        });
    }

    void TakeDamage(float damage) override {
        // Makes the fall happen once. From 100 health, two hits of 60 leave 40 and then -20, which
        // starts the closing clip. A third hit finds it already fallen and must not start the clip
        // again.
        const bool hadFallen = _currentHealth < 0;
        _currentHealth -= damage;
        if (hadFallen || _currentHealth >= 0) return;
        _myCollider->SetEnabled(false);
        _skeletonAnim->Play("Out").onComplete.Subscribe(this, [this] { GetNode()->Destroy(); });
    }

    bool IsAlive() const override { return _currentHealth > 0; }

private:
    float _health = 0;
    Ref<engine::Rig> _skeletonAnim;
    Ref<engine::Collider> _myCollider;

    float _currentHealth = 0;
};

REGISTER_COMPONENT(BossWormShield);

}  // namespace game
