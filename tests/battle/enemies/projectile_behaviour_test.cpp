/*
 * Flies homing projectiles through a running battle and checks which JSON the projectile action
 * parser refuses. Silk builds each shot by hand from a node, a body and a small trigger collider;
 * a test then gives it a target or a point and waits for its ref to turn empty.
 */
#include "battle/enemies/projectiles/projectile_behaviour.h"

#include "battle/core/projectiles/base_projectile.h"
#include "engine/physics/body.h"
#include "pest_test.h"

namespace game {
namespace {

Ref<BaseProjectile> Silk(Vec2 from) {
    Node* node = Node::Create("Silk");
    node->SetPosition(from);
    node->Add<engine::Body>();
    auto* collider = node->Add<engine::CircleCollider>();
    collider->radius = 0.1f;
    collider->isTrigger = true;
    auto* shot = node->Add<BaseProjectile>();
    shot->movementLogic = "TestHoming";
    shot->triggerLogic = "TestSilk";
    return shot;
}

TEST_F(PestTest, HomingShotStrikesOnlyItsTargetAndAStrayOneExpires) {
    AddContent("tests/battle/enemies/content");
    StartBattle();
    const TowerRef target = Dummy(1, 2), bystander = Dummy(3, 2);
    const Ref<BaseProjectile> shot = Silk({8, 2}), stray = Silk({8, 0});
    shot->SetTarget(*target);
    // The stray flies along row 0 towards a point far past both dummies, which stand on row 2, so
    // it has to go without a strike.
    stray->SetTargetPos({80, 0});
    Until([&] { return !shot; }, 3);
    EXPECT_EQ(Wounds(target), 25);
    EXPECT_TRUE(target->Effects()->HasActiveEffect(EffectType::Restricted));
    EXPECT_EQ(Wounds(bystander), 0);
    EXPECT_TRUE(bystander->Effects()->Actives().empty());
    Until([&] { return !stray; }, 4);
}

TEST(ProjectileBehaviour, RefusesUnknownKindsAndFields) {
    for (const char* text : {R"({"Boomerang": {}})", R"({"ProjectileMissile": {"speed": 1}})", "{}"}) {
        EXPECT_THROW(ProjectileAction::Parse(base::ParseJson(text)), base::JsonError) << text;
    }
}

}  // namespace
}  // namespace game
