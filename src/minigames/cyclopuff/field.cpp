/*
 * Lays out the field from the camera's view, scrolls its sky, and runs the borders, portals and
 * other moving parts in it. EnvironmentSetup reads the orthographic size that ScaleCameraByWidth
 * writes on its camera, both in OnCreate, so the camera has to be sized first for the layout to
 * fit it. Borders filter contacts down to beetles and the player, then leave the response to their
 * subclass. A portal keeps a list of held beetles, fed by its trigger and an overlap query, and
 * pulls each of them every frame until it closes.
 */
#include "minigames/cyclopuff/field.h"

#include "engine/physics2d/queries2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/register.h"
#include "engine/time/clock.h"
#include "minigames/cyclopuff/beetle.h"
#include "minigames/cyclopuff/game.h"
#include "minigames/cyclopuff/logic/play_area.h"
#include "minigames/cyclopuff/player.h"

namespace game::cyclopuff {

REGISTER_COMPONENT(EnvironmentSetup);
REGISTER_COMPONENT(Ceiling);
REGISTER_COMPONENT(SideBorder);
REGISTER_COMPONENT(Portal);
REGISTER_COMPONENT(SpinningPlatform);
REGISTER_COMPONENT(BlinkObject);
REGISTER_COMPONENT(ScaleCameraByWidth);

namespace {

// The agent a border's contact belongs to: a body that carries a creature.
Node* AgentOf(engine::Collider2D& other) {
    // A collider without a body gives no agent, and the creature's component must sit on the
    // body's own node; parents are not searched.
    auto* body = other.AttachedBody();
    Node* node = body ? body->GetNode() : nullptr;
    if (!node) return nullptr;
    const bool creature = node->Get<BeetleAgent>() || node->Get<PlayerAgent>();
    return creature ? node : nullptr;
}

}  // namespace

// ---- The field ----

void EnvironmentSetup::OnCreate() {
    // Must come before the bound is worked out, because it sets the background scale used there.
    SetupEnvironments();
    if (ground) ground->SetPosition(groundPosDefault);
    if (backgrounds.size() >= 2 && backgrounds[0]) {
        // The distance between the two backgrounds: picture height in units, less a small overlap
        // to hide the seam. A picture 1100 pixels high at scale 1 gives 11 - 0.02 = 10.98.
        _bound = backgrounds[0]->picture.Size().y / 100 * backgrounds[0]->GetNode()->Scale().y - bufferBound;
        backgrounds[1]->GetNode()->SetPosition({0, -_bound});
    }
}

// The sizes come from the portrait view the camera renders: its shorter side over its longer, whatever the window.
void EnvironmentSetup::SetupEnvironments() {
    const engine::Camera* camera = engine::Camera::Main();
    // The orthographic size is half the view's height, so the fallback of 5.5 gives 11 units.
    _worldScreenHeight = 2 * (camera ? camera->orthographicSize : 5.5f);
    const Vec2 view = engine::Screen::CanvasSize();
    _worldScreenWidth = cyclopuff::WorldScreenWidth(_worldScreenHeight, view.x, view.y);
    if (!backgrounds.empty() && backgrounds[0]) {
        // One scale, taken from the first background's width, serves them all, so their pictures
        // should be equally wide. At 600 pixels, or 6 units, a field 6 wide gives scale 1.
        const float width = backgrounds[0]->picture.Size().x / 100;
        if (width > 0) {
            for (const Ref<engine::Sprite>& background : backgrounds) {
                background->GetNode()->SetScale(_worldScreenWidth / width);
            }
        }
    }
    if (leftBoundary) leftBoundary->SetPosition({-_worldScreenWidth / 2, 0});
    if (rightBoundary) rightBoundary->SetPosition({_worldScreenWidth / 2, 0});
    if (ceiling) ceiling->SetPosition({0, _worldScreenHeight / 2});
}

void EnvironmentSetup::Start() {
    if (flower) flower->SetPosition({0, _worldScreenHeight / 2});
}

void EnvironmentSetup::Update() {
    auto* game = Game();
    if (game && game->State() == CPState::End) return;
    const float step = scrollSpeed * engine::DeltaTime();
    for (const Ref<engine::Sprite>& background : backgrounds) {
        Node* node = background->GetNode();
        node->Translate({0, -step});
        // A background that has sunk by one bound goes back above the other. The second one,
        // placed at -_bound in OnCreate, makes this jump on the first scrolling frame.
        if (node->Position().y <= -_bound) node->SetPosition({0, _bound});
    }
}

// ---- Borders ----

void Border::OnTriggerEnter2D(engine::Collider2D& other) {
    if (Node* agent = AgentOf(other)) OnTrigger(*agent);
}

void Border::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (Node* agent = AgentOf(*collision.collider)) OnCollision(*agent);
}

void Border::OnCollisionStay2D(const engine::Collision2D& collision) {
    // A lasting contact counts like a new one, so the ceiling keeps pushing for as long as an
    // agent presses against it.
    OnCollisionEnter2D(collision);
}

void Ceiling::OnCollision(Node& agent) {
    if (auto* body = agent.Get<engine::RigidBody2D>()) body->AddImpulse(Vec2{0, -1} * force);
}

void SideBorder::OnTrigger(Node& agent) {
    const Vec2 at = agent.Position();
    // The position is mirrored across x 0, then shifted: at x -3 an offset of -0.5 lands the agent
    // at 2.5. Without an offset it would land on the opposite border itself.
    agent.SetPosition({offsetToTelePosition.x - at.x, at.y + offsetToTelePosition.y});
}

// ---- Portals ----

void Portal::OnEnable() {
    _pos = GetNode()->Position();
    _col = GetNode()->GetInChildren<engine::Collider2D>(true);
    for (const Ref<Node>& particle : _childParticle) particle->SetScale(1);
    // Update shrinks the node toward the end of its life, so a reused portal needs its full size
    // back.
    GetNode()->SetScale(1);
    if (_col) _col->SetEnabled(false);
    _lifeTime = 0;
    // A magnet portal never turns its collider on and holds no beetles; it only releases the
    // magnet at the place where it opened.
    if (_canSpawnMagnet) {
        After(2, [this] { SpawnFromPool("Magnet", _pos); }, engine::Clock::Game);
        return;
    }
    After(
        static_cast<float>(_portalStats.TimeToActiveSuckEffect),
        [this] {
            if (_col) _col->SetEnabled(true);
            // Gathers the beetles already inside when the collider comes on. Hold ignores repeats,
            // so it does no harm if the trigger reports them too.
            for (engine::Collider2D* near :
                 engine::OverlapCircleAll2D(_pos, _radiusPortal, engine::LayerMask::Of({"CPEnemy"}))) {
                if (auto* beetle = near->GetNode()->GetInParents<BeetleBrain>()) Hold(*beetle);
            }
        },
        engine::Clock::Game);
}

// Gives each beetle still held its solid body back, then empties the list, so that the next use of
// this portal starts with none.
void Portal::OnDisable() {
    for (const Ref<BeetleBrain>& held : _listBeetleBrain) {
        if (held) held->SetBodyTrigger(false);
    }
    _listBeetleBrain.clear();
    // The delayed calls from OnEnable capture this portal and must not fire once it has closed.
    engine::CancelCalls(this);
}

void Portal::Hold(BeetleBrain& beetle) {
    for (const Ref<BeetleBrain>& held : _listBeetleBrain) {
        if (held.Get() == &beetle) return;
    }
    _listBeetleBrain.emplace_back(&beetle);
}

void Portal::LetGo(BeetleBrain& beetle) {
    beetle.SetBodyTrigger(false);
    std::erase_if(_listBeetleBrain, [&beetle](const Ref<BeetleBrain>& held) { return held.Get() == &beetle; });
}

void Portal::OnTriggerEnter2D(engine::Collider2D& other) {
    if (_canSpawnMagnet) return;
    if (auto* beetle = other.GetNode()->GetInParents<BeetleBrain>()) Hold(*beetle);
}

void Portal::OnTriggerExit2D(engine::Collider2D& other) {
    auto* beetle = other.GetNode()->GetInParents<BeetleBrain>();
    if (!beetle) return;
    // Any one of the beetle's colliders leaving is enough to let it go, even if another is still
    // inside.
    beetle->ExitPortalZone();
    LetGo(*beetle);
}

void Portal::Update() {
    const float dt = engine::DeltaTime();
    _lifeTime += dt;
    // Over the last second the scale falls by 1 a second: with a life of 12, it starts shrinking
    // at 11 and is near 0 at the end. The clamp keeps it from going negative.
    if (_portalStats.LifeTime - _lifeTime <= 1) {
        const Vec2 shrink = GetNode()->Scale() - Vec2(dt);
        GetNode()->SetScale({std::max(shrink.x, 0.0f), std::max(shrink.y, 0.0f)});
    }
    if (_lifeTime >= _portalStats.LifeTime) return GetNode()->SetActive(false);
    std::vector<Ref<BeetleBrain>> gone;
    // Walks a copy, because pulling a beetle may end in LetGo, which erases from the list itself.
    for (const Ref<BeetleBrain>& held : std::vector(_listBeetleBrain)) {
        if (held && held->GetNode()->IsActive()) {
            held->HandleGetSuckByPortal(_pos, static_cast<float>(_portalStats.SuckForce));
        } else {
            gone.push_back(held);
        }
    }
    for (const Ref<BeetleBrain>& held : gone) {
        if (held) LetGo(*held);
        // LetGo finds its entry by address, which a reference to a destroyed beetle no longer has;
        // those are dropped here as empty.
        std::erase_if(_listBeetleBrain, [](const Ref<BeetleBrain>& listed) { return !listed; });
    }
}

// ---- The dandelion ----

void SpinningPlatform::OnCollisionEnter2D(const engine::Collision2D& collision) {
    auto* body = Get<engine::RigidBody2D>();
    if (!body) return;
    const Vec2 d = collision.point - GetNode()->Position();
    // The sign depends on the quarter that was hit: upper right or lower left gives -rotateSpeed,
    // the other two +rotateSpeed. A hit exactly on an axis counts as negative.
    _spin = d.y * d.x >= 0 ? -rotateSpeed : rotateSpeed;
    body->SetAngularVelocity(_spin);
    // A new bump during a spin starts the timing over, at full speed.
    _count = 0;
    _spinning = true;
    _easing = false;
}

void SpinningPlatform::Update() {
    auto* body = Get<engine::RigidBody2D>();
    if (!_spinning || !body) return;
    const float dt = engine::DeltaTime();
    if (!_easing) {
        // First phase: the speed is left alone while _count climbs to duration - 1. With the
        // defaults that takes 1 second, and the slowdown takes another.
        if (duration - _count > 1) {
            _count += dt / lerpTime;
            return;
        }
        _easing = true;
        _count = 1;
    }
    // The factor falls from 1 to 0 and multiplies a speed already reduced in earlier frames, so
    // the platform slows faster than in a straight line.
    body->SetAngularVelocity(body->AngularVelocity() * std::clamp(_count, 0.0f, 1.0f));
    _count -= dt / lerpTime;
    if (_count <= 0) {
        body->SetAngularVelocity(0);
        _spinning = false;
    }
}

// ---- Small rules of the scene ----

void BlinkObject::OnEnable() {
    if (target) target->SetActive(true);
    _count = 0;
    _blinking = false;
}

void BlinkObject::Update() {
    if (!target) return;
    _count += engine::DeltaTime();
    if (!_blinking) {
        if (_count < blinkAfter) return;
        _blinking = true;
        // Counting restarts here, so the first flip comes one interval later: with the defaults
        // the target disappears just after 1.2 seconds.
        _count = 0;
    }
    if (_count > blinkInterval) {
        target->SetActive(!target->IsActiveSelf());
        _count = 0;
    }
}

void ScaleCameraByWidth::OnCreate() {
    auto* camera = Get<engine::Camera>();
    if (!camera) return;
    const Vec2 screen = engine::Screen::CanvasSize();
    // With the defaults, 1100 pixels at 100 per unit are 11 units, which an orthographic size of
    // 5.5 shows from top to bottom.
    camera->orthographicSize =
        CameraSize(useWidth, targetWidth, targetHeight, screen.x, screen.y, referencePixelByUnit);
}

}  // namespace game::cyclopuff
