// The busiest moment of the mini-games' rigid bodies: 200 of them at once, as a late wave of falling creeps over a
// running player, with nectar and shields to pick up. One fixed step must stay well under a millisecond.
#include <benchmark/benchmark.h>

#include "base/random.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigid_body2d.h"
#include "engine/physics2d/world2d.h"
#include "engine/scene/frame.h"
#include "engine/scene/layers.h"

namespace {

using namespace engine;

constexpr int kCreeps = 150;
constexpr int kPickups = 48;

struct Wave {
    std::vector<Node*> creeps;
    Node* player = nullptr;
};

Node* Body(std::string_view layer, Vec2 at, BodyType2D type) {
    Node* node = Node::Create(std::string(layer));
    node->SetLayer(LayerNamed(layer));
    node->SetPosition(at);
    node->Add<RigidBody2D>()->bodyType = type;
    return node;
}

Wave PlantWave() {
    base::SeedRandom(3);
    Wave wave;
    Node* ground = Node::Create("Ground");
    ground->SetLayer(LayerNamed("Map"));
    ground->SetPosition({0, -1});
    ground->Add<BoxCollider2D>()->size = {32, 2};
    wave.player = Body("SFPlayer", {0, 0.6f}, BodyType2D::Kinematic);
    wave.player->Add<BoxCollider2D>()->size = {0.8f, 1.2f};
    for (int i = 0; i < kCreeps; ++i) {
        Node* creep =
            Body("SFEnemy", {base::Random().Float(-15, 15), base::Random().Float(1, 25)}, BodyType2D::Dynamic);
        if (i % 3 == 0) {
            creep->Add<BoxCollider2D>()->angle = base::Random().Float(0, 90);
            creep->Get<RigidBody2D>()->freezeRotation = false;
        } else {
            creep->Add<CircleCollider2D>()->radius = 0.35f;
        }
        Node* hitbox = Node::Create("Hitbox", creep);  // what hurts the player, on a trigger of its own
        hitbox->Add<CircleCollider2D>()->isTrigger = true;
        wave.creeps.push_back(creep);
    }
    for (int i = 0; i < kPickups; ++i) {
        Node* pickup =
            Body("SFCollectible", {base::Random().Float(-15, 15), base::Random().Float(0.3f, 3)}, BodyType2D::Static);
        pickup->Add<CircleCollider2D>()->isTrigger = true;
    }
    return wave;
}

void RigidBodies200Step(benchmark::State& state) {
    Wave wave = PlantWave();
    for (int step = 0; step < 100; ++step) physics2d::StepOnce();  // the wave has landed in heaps
    int step = 0;
    for (auto _ : state) {
        physics2d::StepOnce();
        // The player runs to and fro, and creeps that have landed drop again from the sky, so nothing sleeps.
        wave.player->Get<RigidBody2D>()->MovePosition({std::sin(++step * 0.05f) * 12, 0.6f});
        Node* creep = wave.creeps[step % kCreeps];
        if (creep->Position().y < 1) creep->SetPosition({creep->Position().x, 25});
    }
    engine::EndRun();
}
BENCHMARK(RigidBodies200Step)->Unit(benchmark::kMicrosecond);

}  // namespace
