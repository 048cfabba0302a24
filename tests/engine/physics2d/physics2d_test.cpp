/*
 * Runs small scenes through the 2D physics and checks what listeners hear, how bodies move and
 * what queries find. Thing makes a node with a body, Shaped gives a node a collider, and a Diary
 * on a node records its contacts as text, so that one comparison checks kind, name and order
 * together. Changes to bodies and layers are checked after frames have run, because the world
 * takes them up when it steps. The last test plays a whole scene twice from one seed to show that
 * runs repeat.
 */
#include <fmt/format.h>

#include "base/random.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision_matrix.h"
#include "engine/physics2d/queries2d.h"
#include "engine/physics2d/rigid_body2d.h"
#include "engine/physics2d/world2d.h"
#include "engine/scene/frame.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// Writes down what it hears, and may act on it.
struct Diary : Component, ContactListener2D {
    // The entry is written before onEnter runs, so it stands even when the action switches this
    // node off or changes its layer.
    void OnCollisionEnter2D(const Collision2D& collision) override {
        text += "+" + collision.collider->GetNode()->Name();
        points.push_back(collision.point);
        worldWasFree = !physics2d::IsStepping();
        if (onEnter) onEnter(*collision.collider);
    }
    // Counts solid contacts that last; triggers are not counted here.
    void OnCollisionStay2D(const Collision2D&) override { ++stays; }
    void OnTriggerEnter2D(Collider2D& other) override {
        text += ">" + other.GetNode()->Name();
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(Collider2D& other) override { text += "<" + other.GetNode()->Name(); }

    // One mark and name for each event: + for a solid contact, > for entering a trigger, < for
    // leaving one. The end of a solid contact is not written.
    std::string text;
    std::vector<Vec2> points;
    int stays = 0;
    // Overwritten by each solid contact, so it tells of the latest.
    bool worldWasFree = false;
    // May be empty. It is called for solid contacts and triggers alike, with the other collider.
    std::function<void(Collider2D&)> onEnter;
};

// The body has no shape yet; the caller adds one with Shaped, or several on child nodes.
Node* Thing(std::string name, Vec2 position, BodyType2D type, std::string_view layer = "Default") {
    Node* node = Node::Create(std::move(name));
    node->SetPosition(position);
    node->SetLayer(LayerNamed(layer));
    node->Add<RigidBody2D>()->bodyType = type;
    return node;
}

// Returns the new collider so that the caller can set its size or radius in the same statement.
template <class Shape>
Shape* Shaped(Node* node, bool trigger = false) {
    auto* shape = node->Add<Shape>();
    shape->isTrigger = trigger;
    return shape;
}

// A collider with no body of its own. Two units high and centred at y = -1, it has its top at y =
// 0, the height the tests measure from.
Node* Ground() {
    Node* ground = Node::Create("Ground");
    ground->SetPosition({0, -1});
    Shaped<BoxCollider2D>(ground)->size = {40, 2};
    return ground;
}

using Physics2DTest = support::EngineTest;

TEST_F(Physics2DTest, ABodyFallsLandsAndIsToldOnlyAfterTheStepWithTheFirstContactPoint) {
    Ground();
    Node* ball = Thing("Ball", {0, 3}, BodyType2D::Dynamic);
    Shaped<CircleCollider2D>(ball);
    auto* diary = ball->Add<Diary>();
    // Making and destroying bodies inside the step would trip Box2D; here it must be allowed.
    diary->onEnter = [](Collider2D&) { Shaped<CircleCollider2D>(Thing("Dust", {5, 5}, BodyType2D::Dynamic)); };

    Wait(2);
    EXPECT_EQ(diary->text, "+Ground");
    EXPECT_TRUE(diary->worldWasFree);
    ASSERT_EQ(diary->points.size(), 1u);
    EXPECT_NEAR(diary->points[0].y, 0, 0.05f);
    EXPECT_GT(diary->stays, 10);
    // The circle's radius of 0.5 above the ground's top at 0.
    EXPECT_NEAR(ball->Position().y, 0.5f, 0.05f);
    EXPECT_EQ(ball->Rotation(), 0);  // rotation is frozen by default
}

TEST_F(Physics2DTest, TriggersMeetTriggersAndExitOnlyByParting) {
    Node* hoop = Thing("Hoop", {0, 0}, BodyType2D::Static);
    Shaped<BoxCollider2D>(hoop, true);
    Node* bee = Thing("Bee", {-3, 0}, BodyType2D::Dynamic);
    bee->Get<RigidBody2D>()->gravityScale = 0;
    Shaped<CircleCollider2D>(bee, true);
    auto* diary = hoop->Add<Diary>();

    Frames(1);
    bee->Get<RigidBody2D>()->SetVelocity({6, 0});
    // At 6 units a second for 1.2 seconds the bee covers about 7 units, from -3 to about 4: into
    // the hoop at 0 and out on the far side.
    Wait(1.2f);
    EXPECT_EQ(diary->text, ">Bee<Bee");

    // Back inside, then switched off there: no exit from that.
    bee->Get<RigidBody2D>()->Teleport({0, 0}, 0);
    // Stopped, so that it cannot fly out by itself and write a true exit.
    bee->Get<RigidBody2D>()->SetVelocity({});
    Frames(2);
    bee->SetActive(false);
    Frames(2);
    EXPECT_EQ(diary->text, ">Bee<Bee>Bee");
}

// Gravity and a push act on a body by its own mass, whatever shapes it has: only triggers, all switched off, turned
// into a trigger while it lies there, or solid but set free to spin.
TEST_F(Physics2DTest, ABodyWeighsItsOwnMassWhateverItsShapes) {
    // One way of shaping a body. Both functions are applied to a falling body and to a pushed one;
    // later may be null.
    struct Case {
        const char* name;
        std::function<void(Node*)> shape;  // before it enters the world
        std::function<void(Node*)> later;  // once it is in
    };
    const std::vector<Case> cases = {
        {"triggers", [](Node* node) { Shaped<BoxCollider2D>(node, true)->size = {2, 2}; }, nullptr},
        {"switched off", [](Node* node) { Shaped<CircleCollider2D>(node)->SetEnabled(false); }, nullptr},
        {"made a trigger", [](Node* node) { Shaped<BoxCollider2D>(node)->size = {2, 2}; },
         [](Node* node) { node->Get<BoxCollider2D>()->isTrigger = true; }},
        {"set spinning", [](Node* node) { Shaped<BoxCollider2D>(node)->size = {2, 2}; },
         [](Node* node) { node->Get<RigidBody2D>()->SetFreezeRotation(false); }},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // Each case has a column of its own, 10 units from the next, since the bodies of earlier
        // cases are still in the world.
        const float x = 10.0f * static_cast<float>(i);
        Node* faller = Thing("Faller", {x, 20}, BodyType2D::Dynamic);
        cases[i].shape(faller);
        Node* pushed = Thing("Pushed", {x, 40}, BodyType2D::Dynamic);
        pushed->Get<RigidBody2D>()->mass = 2;
        pushed->Get<RigidBody2D>()->gravityScale = 0;
        cases[i].shape(pushed);
        Frames(2);
        if (cases[i].later) {
            cases[i].later(faller);
            cases[i].later(pushed);
            Frames(2);
        }
        // Measured from here because it has been falling during the frames above.
        const float from = faller->Position().y;
        pushed->Get<RigidBody2D>()->AddImpulse({6, 0});
        Wait(0.5f);
        EXPECT_LT(faller->Position().y, from - 0.8f);  // about 1.2 units in half a second
        // An impulse of 6 on a mass of 2 gives a speed of 3. A mass worked out from the shapes
        // would give another.
        EXPECT_NEAR(pushed->Get<RigidBody2D>()->Velocity().x, 3, 0.05f);
    }
}

TEST_F(Physics2DTest, ALayerChangedInsideACallbackCountsFromTheNextStep) {
    // The player and the thorn overlap throughout, so each entry in the diary comes from a layer
    // change and not from movement.
    Collisions2D().SetCollides("Ghost", "Thorn", false);
    Node* player = Thing("Player", {0, 0}, BodyType2D::Kinematic, "Hero");
    Shaped<CircleCollider2D>(player);
    Node* thorn = Thing("Thorn", {0, 0}, BodyType2D::Dynamic, "Thorn");
    thorn->Get<RigidBody2D>()->gravityScale = 0;
    Shaped<BoxCollider2D>(thorn, true);
    auto* diary = player->Add<Diary>();
    // Hit once, then untouchable: the player goes over to a layer that does not meet the thorn.
    diary->onEnter = [player](Collider2D&) { player->SetLayer(LayerNamed("Ghost")); };

    Frames(5);
    // Leaving the Hero layer ends the contact with an exit, and no second entry follows while the
    // player is a Ghost.
    EXPECT_EQ(diary->text, ">Thorn<Thorn");
    // Queries see the new layer too: nothing is left on Hero at that spot.
    EXPECT_FALSE(OverlapCircle2D({0, 0}, 0.1f, LayerMask::Of({"Hero"})));

    // Without this, the next entry would send the player back to Ghost and add another exit.
    diary->onEnter = nullptr;
    player->SetLayer(LayerNamed("Hero"));
    Frames(4);
    EXPECT_EQ(diary->text, ">Thorn<Thorn>Thorn");
}

TEST_F(Physics2DTest, AChildColliderHasItsOwnLayerAndListenerAndTheBodyHearsThemAll) {
    Node* player = Thing("Player", {0, 0}, BodyType2D::Kinematic, "Hero");
    Shaped<CircleCollider2D>(player)->radius = 0.2f;
    Node* magnet = Node::Create("Magnet", player);
    magnet->SetLayer(LayerNamed("Reach"));
    magnet->SetLocalPosition({2, 0});
    Shaped<CircleCollider2D>(magnet, true);
    auto* bodyDiary = player->Add<Diary>();
    auto* magnetDiary = magnet->Add<Diary>();

    // The coin, 2.1 to 2.3 along x, lies within the magnet's circle around 2 and far from the
    // player's own, which ends at 0.2. What the player's diary hears can thus come only through
    // its child.
    Node* coin = Thing("Coin", {2.2f, 0}, BodyType2D::Dynamic, "Coin");
    coin->Get<RigidBody2D>()->gravityScale = 0;
    Shaped<CircleCollider2D>(coin, true)->radius = 0.1f;
    Frames(2);
    EXPECT_EQ(magnetDiary->text, ">Coin");
    EXPECT_EQ(bodyDiary->text, ">Coin");
    // On the rim of the magnet, at 2 + 0.5, and clear of the coin.
    EXPECT_EQ(OverlapPoint2D({2.5f, 0}), magnet->Get<Collider2D>());
    // The mask is held against the child's layer, Reach, not against that of the body it belongs
    // to.
    EXPECT_EQ(OverlapPoint2D({2.5f, 0}, LayerMask::Of({"Hero"})), nullptr);
}

TEST_F(Physics2DTest, TheMiniGamesLayersMeetAsTheContentSays) {
    // Asks the collision matrix by layer name, with no bodies involved.
    const auto meets = [](std::string_view a, std::string_view b) {
        return Collisions2D().Collides(LayerNamed(a), LayerNamed(b));
    };
    EXPECT_TRUE(meets("CPPlayer", "CPEnemy"));
    EXPECT_FALSE(meets("CPEnemy", "CPEnemy"));
    EXPECT_FALSE(meets("SFEnemy", "Predator"));  // both ways
    EXPECT_FALSE(meets("Predator", "SFEnemy"));
    EXPECT_TRUE(meets("Predator", "Ground"));
}

TEST_F(Physics2DTest, APickupSwitchedOffByItsFirstContactPaysOnceAndItsRoutinesStop) {
    Node* player = Thing("Player", {0, 0}, BodyType2D::Dynamic, "Hero");
    Shaped<CircleCollider2D>(player)->radius = 0.5f;
    // Lies exactly on the player, so both colliders reach the nectar in the same step. The second
    // must find it already switched off.
    Node* wing = Node::Create("Wing", player);
    Shaped<CircleCollider2D>(wing)->radius = 0.5f;

    player->Get<RigidBody2D>()->gravityScale = 0;  // contacts need a dynamic body on one side
    Node* nectar = Thing("Nectar", {0.3f, 0}, BodyType2D::Static, "Coin");
    Shaped<CircleCollider2D>(nectar, true);
    int paid = 0;
    int sparkles = 0;
    auto* diary = nectar->Add<Diary>();
    diary->Repeat(0, 0.02f, [&] { ++sparkles; });
    diary->onEnter = [&](Collider2D&) {
        ++paid;
        nectar->SetActive(false);
    };

    Frames(3);
    EXPECT_EQ(paid, 1);
    // Taken after the nectar was switched off; a routine still running would add to it in the next
    // ten frames.
    const int sparklesThen = sparkles;
    Frames(10);
    EXPECT_EQ(sparkles, sparklesThen);
    // The last > is also the first character, so only one entry was written.
    EXPECT_EQ(diary->text.rfind('>'), 0u);  // one of the player's two colliders, whichever came first
}

TEST_F(Physics2DTest, BodiesSwitchKindMoveKinematicallyAndTeleport) {
    Ground();
    Node* crate = Thing("Crate", {0, 2}, BodyType2D::Static);
    Shaped<BoxCollider2D>(crate)->angle = 45;
    Wait(0.5f);
    // A static body does not fall, though nothing is under it until the ground at 0.
    EXPECT_EQ(crate->Position().y, 2);

    crate->Get<RigidBody2D>()->SetBodyType(BodyType2D::Dynamic);
    Wait(0.5f);
    EXPECT_LT(crate->Position().y, 1.5f);

    Node* lift = Thing("Lift", {5, 0}, BodyType2D::Kinematic);
    Shaped<BoxCollider2D>(lift);
    Frames(2);
    // Sweeps the body to the target within a step instead of setting it there at once.
    lift->Get<RigidBody2D>()->MovePosition({6, 1});
    Frames(2);  // one fixed step
    EXPECT_NEAR(lift->Position().x, 6, 1e-3f);
    EXPECT_NEAR(lift->Position().y, 1, 1e-3f);
    Frames(3);
    EXPECT_NEAR(lift->Position().x, 6, 1e-3f);  // the sweep lasts one step

    lift->SetPosition({-10, 5});  // moving the node teleports the body
    Frames(3);
    EXPECT_EQ(lift->Position(), Vec2(-10, 5));
    // Asks the world and not the node, to show that the collider went along.
    ASSERT_TRUE(OverlapBox2D({-10, 5}, {0.2f, 0.2f}, 0));
    EXPECT_EQ(OverlapBox2D({-10, 5}, {0.2f, 0.2f}, 0)->GetNode(), lift);
}

// A body made this frame enters the world at the next step; until then it reports the velocity it was given, so that
// easing it from there in the same frame keeps that velocity rather than starting from rest.
TEST_F(Physics2DTest, AVelocityGivenBeforeTheFirstStepIsReadBack) {
    Node* seed = Thing("Seed", {0, 0}, BodyType2D::Dynamic);
    Shaped<CircleCollider2D>(seed);
    auto* body = seed->Get<RigidBody2D>();
    // With gravity on, the speed read after three frames would no longer be the one given.
    body->SetGravityScale(0);
    body->SetVelocity({0, 3});
    EXPECT_EQ(body->Velocity(), Vec2(0, 3));
    body->SetVelocity(body->Velocity() + Vec2{0.5f, 0});
    Frames(3);
    EXPECT_NEAR(body->Velocity().x, 0.5f, 1e-4f);
    EXPECT_NEAR(body->Velocity().y, 3, 1e-4f);
}

TEST_F(Physics2DTest, QueriesHonourMasksAndOrderAndTheRayFindsTheGroundBelow) {
    Ground();
    for (int i = 0; i < 3; ++i) {
        // Three circles at x = 0, 0.5 and 1. Bee1 is on a layer of its own and Bee2 is a trigger,
        // which queries still find.
        Node* bee = Thing(fmt::format("Bee{}", i), {i * 0.5f, 3}, BodyType2D::Static, i == 1 ? "SFEnemy" : "Default");
        Shaped<CircleCollider2D>(bee, i == 2)->radius = 0.3f;
    }
    Frames(1);
    std::string names;
    // The outer bees' centres are 0.5 away, less than the two radii together, 0.5 + 0.3, so all
    // three are hit.
    for (Collider2D* hit : OverlapCircleAll2D({0.5f, 3}, 0.5f)) names += hit->GetNode()->Name();
    EXPECT_EQ(names, "Bee0Bee1Bee2");
    EXPECT_EQ(OverlapCircle2D({0.5f, 3}, 0.5f, LayerMask::Of({"SFEnemy"}))->GetNode()->Name(), "Bee1");
    EXPECT_EQ(OverlapBoxAll2D({5, 3}, {1, 1}, 30).size(), 0u);

    // At x = 0.5 the ray passes between Bee0, which ends at 0.3, and Bee2, which begins at 0.7.
    const auto below =
        RaycastDown2D({0.5f, 3}, 10, LayerMask::Of({"Default"}));  // from inside Bee1, on a layer it does not look at
    ASSERT_TRUE(below);
    EXPECT_EQ(below->collider->GetNode()->Name(), "Ground");
    EXPECT_NEAR(below->point.y, 0, 1e-3f);
    // Starting at 10 with length 2 it ends at 8, well above the bees.
    EXPECT_FALSE(RaycastDown2D({0, 10}, 2));
}

// Where fifty tumbling shapes come to rest, from a seed.
std::string RunFromSeed(std::uint64_t seed) {
    // Seeded afresh for each run, so that what was drawn earlier has no effect.
    base::SeedRandom(seed);
    Ground();
    std::vector<Node*> bodies;
    for (int i = 0; i < 50; ++i) {
        Node* node = Node::Create("Body");
        // Braces fix the order of the two draws, x before y. As arguments of an ordinary call they
        // could be drawn in either order, and the run would depend on the compiler.
        node->SetPosition({base::Random().Float(-5, 5), base::Random().Float(1, 20)});
        auto* body = node->Add<RigidBody2D>();
        // Free to spin, so that the rotation in the result tells something too.
        body->freezeRotation = false;
        if (i % 2) {
            node->Add<CircleCollider2D>()->radius = base::Random().Float(0.2f, 0.6f);
        } else {
            node->Add<BoxCollider2D>()->angle = base::Random().Float(0, 90);
        }
        bodies.push_back(node);
    }
    for (int frame = 0; frame < 180; ++frame) StepFrame();
    std::string where;
    for (const Node* node : bodies)
        where += fmt::format("{:.6f},{:.6f},{:.4f};", node->Position().x, node->Position().y, node->Rotation());
    // Comes after the positions are read, and clears the scene so that the next run does not start
    // among these bodies.
    EndRun();
    return where;
}

TEST_F(Physics2DTest, TheSameSeedGivesTheSameRun) {
    const std::string first = RunFromSeed(7);
    EXPECT_EQ(RunFromSeed(7), first);
    // Guards against a result that is the same for every seed, which would pass the check above
    // without proving anything.
    EXPECT_NE(RunFromSeed(8), first);
}

}  // namespace
}  // namespace engine
