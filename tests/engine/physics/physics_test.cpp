/*
 * Checks trigger contacts, overlap queries and rays on small scenes of named boxes. Bodies and
 * contacts move on as frames run, and a ContactDiary on a node writes down what that node enters
 * and leaves. Names joined into one string let a single comparison check both which colliders were
 * met and in what order.
 */
#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct ContactDiary : Component, TriggerListener {
    void OnTriggerEnter(Collider& other) override { text += "+" + other.GetNode()->Name(); }
    void OnTriggerExit(Collider& other) override { text += "-" + other.GetNode()->Name(); }

    std::string text;
};

class PhysicsTest : public support::EngineTest {
protected:
    // Makes a trigger box on a node of its own. With no size given it reaches 0.5 to each side,
    // which the distances in the tests count on.
    static BoxCollider* Box(std::string name, Vec2 position, std::string_view layer = "Default") {
        Node* node = Node::Create(std::move(name));
        node->SetPosition(position);
        node->SetLayer(LayerNamed(layer));
        auto* box = node->Add<BoxCollider>();
        box->isTrigger = true;
        return box;
    }

    static std::string Names(const std::vector<Collider*>& hits) {
        std::string names;
        for (const Collider* hit : hits) names += hit->GetNode()->Name();
        return names;
    }
};

TEST_F(PhysicsTest, AShotEntersAndLeavesWhatItFliesThroughOnGameTime) {
    Box("A", {2, 0});
    Box("B", {5, 0});
    Box("OtherLane", {2, 2});
    Node* shot = Box("Shot", {0, 0})->GetNode();
    shot->Add<Body>()->velocity = {5, 0};
    const auto* diary = shot->Add<ContactDiary>();

    SetTimeScale(0);
    Wait(1);
    EXPECT_EQ(shot->Position().x, 0);
    SetTimeScale(2);
    // Wait does not count scaled time: half a second at double speed is one second for the shot,
    // so 5 units. It has left A behind and is inside B.
    Wait(0.5f);
    EXPECT_NEAR(shot->Position().x, 5, 0.2f);
    EXPECT_EQ(diary->text, "+A-A+B");
}

TEST_F(PhysicsTest, SwitchingOnEntersButSwitchingOffAndDestroyingNeverExit) {
    Node* sensor = Box("Sensor", {0, 0})->GetNode();
    sensor->Add<Body>();
    const auto* diary = sensor->Add<ContactDiary>();
    BoxCollider* pest = Box("A", {0.5f, 0});
    Frames(3);
    pest->SetEnabled(false);
    Frames(3);
    pest->SetEnabled(true);
    Frames(3);
    pest->GetNode()->Destroy();
    Frames(3);
    // One + for the first meeting and one for switching back on.
    EXPECT_EQ(diary->text, "+A+A");
}

TEST_F(PhysicsTest, OverlapsComeInAStableOrderAndHonourLayersScaleAndMereTouching) {
    Box("A", {1, 0}, "Enemy");
    Box("B", {0, 0}, "Tower");
    Box("C", {3, 0}, "Enemy")->GetNode()->SetScale({-5, 1});
    Box("D", {3, 0}, "Enemy");
    // The query reaches x = 0.5, just where A (0.5 to 1.5) and C (mirrored and five wide, 0.5 to
    // 5.5) begin. D begins at 2.5. A comes before B although B is nearer.
    EXPECT_EQ(Names(OverlapBox({0, 0}, {0.5f, 0})), "ABC");
    EXPECT_EQ(Names(OverlapCircle({0, 0}, 0.6f, LayerMask::Of({"Enemy"}))), "AC");
}

TEST_F(PhysicsTest, ARayIgnoresTheColliderThatItStartsIn) {
    Box("Own", {0, 0});
    Box("Far", {6, 0});
    Box("Near", {3, 0});
    const auto hit = Raycast({0, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->GetNode()->Name(), "Near");
    EXPECT_FLOAT_EQ(hit->distance, 2.5f);
    // Near's face is at 2.5, out of reach of a ray of length 2.
    EXPECT_FALSE(Raycast({0, 0}, {1, 0}, 2));
}

}  // namespace
}  // namespace engine
