// The one world of rigid bodies, stepped in each fixed step of 0.02 s after the components' FixedUpdate. Box2D's
// contact callbacks only queue; the listeners hear of the contacts once the step is over, when bodies may be made,
// moved, switched off and destroyed freely.
#pragma once

#include <vector>

#include "engine/types.h"

class b2World;
class b2Body;
class b2Fixture;

namespace engine {

class Collider2D;
class RigidBody2D;

Vec2 Gravity2D();
void SetGravity2D(Vec2 gravity);  // world units a second squared; (0, -9.81) at the start

namespace physics2d {

b2World& World();  // made at first use
bool HasWorld();
bool IsStepping();  // inside Box2D's step, when nothing may be made or destroyed

// What is switched on enters the world at the next step or query, once the code that made it has set its fields.
void Add(RigidBody2D& body);
void Remove(RigidBody2D& body);
void AddPending(Collider2D& collider);
void Add(Collider2D& collider);
void Remove(Collider2D& collider);
void Flush();
const std::vector<Collider2D*>& Colliders();  // those simulated, in the order they were attached

// Box2D's own destructions end contacts with calls that nobody must hear: a switched-off body says nothing.
void DestroyQuietly(b2Body& body);
void DestroyQuietly(b2Body& body, b2Fixture& fixture);
void RefilterAll();
void StepOnce();  // one fixed step of the rigid bodies alone, for the bench

}  // namespace physics2d
}  // namespace engine
