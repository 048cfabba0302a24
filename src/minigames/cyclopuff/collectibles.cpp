/*
 * Turns a touch on a pickup into its effect, and drives the objects that effect releases. OnEnable
 * resets a pickup, Update makes it touchable, and only then does OnCollected act: it hides the
 * pickup and changes the player, strikes beetles or spawns pooled nodes. A spawned node gets its
 * setup from the caller straight afterwards, through SetMoveDir, Show or ChoseAnim. Pooled nodes
 * are reused, so state left over from the last use has to be cleared on enable.
 */
#include "minigames/cyclopuff/collectibles.h"

#include <cmath>
#include <set>

#include "base/log.h"
#include "engine/physics2d/queries2d.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "engine/time/clock.h"
#include "minigames/cyclopuff/beetle.h"
#include "minigames/cyclopuff/game.h"
#include "minigames/cyclopuff/logic/play_area.h"
#include "minigames/cyclopuff/player.h"
#include "minigames/hub/framework/panel_flash.h"
#include "minigames/hub/framework/panel_host.h"

namespace game::cyclopuff {

REGISTER_COMPONENT(Collectible);
REGISTER_COMPONENT(Twister);
REGISTER_COMPONENT(Projectile);
REGISTER_COMPONENT(Magnet);
REGISTER_COMPONENT(ComboText);
REGISTER_COMPONENT(ComboVFX);

namespace {

Vec2 Normalised(Vec2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    // The zero vector comes back as it is, since dividing by its length would give NaN; the
    // magnet's random direction may be zero.
    return length == 0 ? Vec2{} : v / length;
}

}  // namespace

// ---- A pickup ----

void Collectible::OnCreate() {
    _collider = GetNode()->GetInChildren<engine::Collider2D>(true);
    // Read once at creation, so that OnEnable can put the same gravity back on every reuse of the
    // node.
    if (rgBody) _originalGravity = rgBody->gravityScale;
}

// Each appearance: untouchable for `collisionTime`, still, at its own gravity.
void Collectible::OnEnable() {
    if (_collider) _collider->SetEnabled(false);
    MagnetTriggerDetect = false;
    _touchable = false;
    _timer = 0;
    if (rgBody) {
        rgBody->SetVelocity({});
        rgBody->SetGravityScale(_originalGravity);
    }
    if (kind == CollectibleKind::Twister) {
        // The value indexes kArrows here and kPairs in ReleaseTwisters, so it must stay within 0
        // to 2, and both tables must keep the order of Direction.
        _direction = static_cast<Direction>(base::Random().Int(0, 3));
        static const char* kArrows[] = {"Left", "straight", "right"};
        if (skeletonAnim) skeletonAnim->PlayAnimation(kArrows[static_cast<int>(_direction)], true, 0);
    }
}

void Collectible::Update() {
    if (_touchable) return;
    if ((_timer += engine::DeltaTime()) >= collisionTime) {
        _touchable = true;
        if (_collider) _collider->SetEnabled(true);
        // Should it have come to rest meanwhile, a touch of nothing wakes it to drift again.
        if (rgBody) rgBody->AddImpulse({0, 0});
    }
}

void Collectible::OnCollected(PlayerAgent& player) {
    // Hide leaves the node inactive, so a second contact with a pickup already taken gives
    // nothing.
    if (!_touchable || !GetNode()->IsActive()) return;
    const Vec2 at = GetNode()->Position();
    switch (kind) {
        case CollectibleKind::Bubble: {
            auto* game = Game();
            // Without a running game the bubble counts as a chain of 1: no combo text, but still
            // the smallest burst.
            const int combo = game ? game->Score().CountCombo() : 1;
            if (combo > 1) ShowComboText(combo);
            if (Node* burst = SpawnFromPool("VFX_Combo", at)) {
                if (auto* vfx = burst->Get<ComboVFX>()) vfx->ChoseAnim(combo);
            }
            Hide();
            PlaySound(CPAudio::BubbleCollecting);
            break;
        }
        case CollectibleKind::Heart:
            player.GetStats().ChangeHealth(1);
            player.OnCollectedHeart.Raise();
            Hide();
            PlaySound(CPAudio::BubbleCollecting);
            SpawnFromPool(pickupEffect, at);
            break;
        case CollectibleKind::MushroomDestroyer:
            player.OnCollectedMD.Raise();
            PlaySound(CPAudio::BubbleCollecting);
            Hide();
            if (auto* host = minigame::UIManager::Instance()) {
                // The strike is a static function, so the callback holds nothing of this pickup,
                // which is already hidden. With no panel host the strike comes at once, without
                // the flash.
                host->ShowPanel("PanelFlash", minigame::PanelFlash::Param{0.2f, [] { AttackAllMushrooms(); }});
            } else {
                AttackAllMushrooms();
            }
            break;
        case CollectibleKind::Pollen:
            PlaySound(CPAudio::Invincible);
            Hide();
            player.ReceiveShield(shieldDuration);
            break;
        case CollectibleKind::Thorn: {
            PlaySound(CPAudio::BubbleCollecting);
            Hide();
            // A shield spares the player both the damage and the push, yet the thorn is still used
            // up.
            if (player.IsShieldActive()) break;
            player.TakeDamage(1);
            const Vec2 to = player.GetNode()->Position();
            player.body->AddImpulse(DirectionFrom(at, to) * 10.0f);
            break;
        }
        case CollectibleKind::Twister:
            player.OnCollectedTwister.Raise();
            Hide();
            PlaySound(CPAudio::BubbleCollecting);
            ReleaseTwisters();
            break;
    }
}

// Sends two twisters out in opposite directions along the line that the pickup's arrow showed. A
// spawn that fails, or a template without a Twister, is passed over.
void Collectible::ReleaseTwisters() {
    static const std::pair<Vec2, Vec2> kPairs[] = {{{1, 1}, {-1, -1}},   // left: up right and down left
                                                   {{0, 1}, {0, -1}},    // up: up and down
                                                   {{-1, 1}, {1, -1}}};  // right: up left and down right
    const auto& [first, second] = kPairs[static_cast<int>(_direction)];
    for (Vec2 direction : {first, second}) {
        Node* released = SpawnFromPool(pickupEffect, GetNode()->Position());
        // Normalising keeps diagonal twisters as fast as vertical ones: {1, 1} becomes about
        // {0.71, 0.71}, which at speed 4 is 2.83 on each axis and 4 overall.
        if (auto* twister = released ? released->Get<Twister>() : nullptr) twister->SetMoveDir(Normalised(direction));
    }
}

void Collectible::ShowComboText(int combo) {
    const Vec2 at = GetNode()->Position();
    // The text is set toward the middle of the field: a bubble at x 2 shows it at 0.5, one at -2
    // at -0.5. At exactly 0 it goes left.
    Node* text = SpawnFromPool("txt_Combo", {at.x + (at.x < 0 ? 1.5f : -1.5f), at.y});
    if (auto* combo_text = text ? text->Get<ComboText>() : nullptr) combo_text->Show(combo);
}

// At the flash's peak: every beetle on screen with more than 1 health is brought down to 1.
void Collectible::AttackAllMushrooms() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const Vec2 size = camera->VisibleRect().Size();
    std::set<BeetleAgent*> struck;
    // The box has the size of the view but is centred on the world origin, so it covers the screen
    // only while the camera looks there.
    for (engine::Collider2D* collider : engine::OverlapBoxAll2D({0, 0}, size, 0, engine::LayerMask::Of({"CPEnemy"}))) {
        auto* beetle = collider->GetNode()->GetInParents<BeetleAgent>();
        if (!beetle) {
            base::LogError("Agent not found in parent of {}", collider->GetNode()->Name());
            continue;
        }
        // One beetle can be found through several colliders, such as its body and its hitbox; the
        // set lets it be struck once.
        if (!struck.insert(beetle).second) continue;
        const int health = beetle->GetStats().CurrentHealth;
        // The damage leaves exactly 1: health 3 takes 2, while health 1 is left alone, so this
        // strike itself finishes no beetle.
        if (health > 1) beetle->TakeDamage(health - 1, beetle->GetNode()->Position() + Vec2{0, 0.5f});
    }
}

// ---- Twisters, projectiles, the magnet ----

void Twister::SetMoveDir(Vec2 direction) {
    // The direction must have length 1 for moveSpeed to be the real speed.
    if (rgBody) rgBody->SetVelocity(direction * moveSpeed);
}

// Struck beetles stay in _targets after leaving the trigger, so one that comes back, or enters
// with another collider, is skipped until OnEnable clears the list.
void Twister::OnTriggerEnter2D(engine::Collider2D& other) {
    auto* brain = other.GetNode()->GetInParents<BeetleBrain>();
    auto* beetle = brain ? brain->Get<BeetleAgent>() : nullptr;
    if (!beetle) return;
    for (const Ref<BeetleAgent>& hit : _targets) {
        if (hit.Get() == beetle) return;
    }
    brain->HandleGetHitByTwister();
    _targets.emplace_back(beetle);
}

void Projectile::SetMoveDir(Vec2 direction) {
    if (rgBody) rgBody->SetVelocity(direction * moveSpeed);
}

void Projectile::Update() {
    if (!rgBody) return;
    const Vec2 v = rgBody->Velocity();
    // Only a speed above the limit is cut, keeping its direction; a slower projectile is not sped
    // up. At moveSpeed 3, a velocity of {3, 4} has length 5 and becomes {1.8, 2.4}.
    if (v.x * v.x + v.y * v.y > moveSpeed * moveSpeed) rgBody->SetVelocity(Normalised(v) * moveSpeed);
}

void Magnet::OnEnable() {
    GetNode()->SetScale(0.4f);
    _magnetSpawned = false;
    _launch = 0;
    const engine::Camera* camera = engine::Camera::Main();
    const Vec2 field = camera ? camera->VisibleRect().Size() : Vec2{6, 11};
    const MagnetRange range = MagnetRoom(GetNode()->Position(), field);
    // The ranges settle only the heading, because the drawn vector is normalised before the launch
    // speed is applied.
    const Vec2 direction =
        Normalised({base::Random().Float(range.xMin, range.xMax), base::Random().Float(range.yMin, range.yMax)});
    if (rgBody) {
        // Velocity is impulse over mass: mass 1 gives 3, mass 2 gives 1.5. The floor of 0.01 keeps
        // a zero mass from dividing by zero.
        rgBody->SetVelocity(direction * 3.0f / std::max(rgBody->mass, 0.01f));  // an impulse of 3
    }
}

void Magnet::Update() {
    if (_magnetSpawned) return;
    const float dt = engine::DeltaTime();
    // Growth lasts as long as the launch, about a second, so the scale goes from 0.4 to roughly
    // 0.4 + 1 / 1.4 = 1.11 before the magnet stops.
    GetNode()->SetScale(GetNode()->Scale() + Vec2(dt / 1.4f));
    if ((_launch += dt) >= 1) {
        if (rgBody) rgBody->SetVelocity({});
        _magnetSpawned = true;
    }
}

void Magnet::OnTriggerEnter2D(engine::Collider2D& other) {
    // Nothing here waits for _magnetSpawned, so the player can take the magnet while it is still
    // floating out.
    if (other.Layer() == Layers::Player()) GetNode()->SetActive(false);
}

// ---- The combo's looks ----

void ComboText::Show(int combo) {
    ChoseTexture(combo);
    if (text) text->SetKey("CP_COMBO", {std::to_string(combo)});
}

void ComboText::ChoseTexture(int combo) {
    // With fewer than three textures the plate keeps its picture, since the index below can reach
    // 2.
    if (!plate || textures.size() < 3) return;
    plate->picture = engine::Picture(textures[combo < 4 ? 0 : combo <= 6 ? 1 : 2]);
}

void ComboVFX::ChoseAnim(int combo) {
    // The steps match those of ComboText::ChoseTexture (3 is the first, 4 and 6 the second, 7 the
    // third); change them together or plate and burst will disagree.
    if (skeletonAnimation) skeletonAnimation->PlayAnimation(combo < 4 ? "Combo1" : combo <= 6 ? "Combo2" : "Combo3");
}

}  // namespace game::cyclopuff
