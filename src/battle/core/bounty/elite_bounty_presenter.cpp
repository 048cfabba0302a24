/*
 * Each bounty becomes a shared PendingGrant, listed in _pending before anything is shown. It is
 * then either dropped on the ground, where a tap or the expiry decides, or flown directly to its
 * counter. An arrival pays through Settle, which also removes the entry, while a flush pays
 * whatever is still listed. Callbacks hold the same grant as the list, so one that comes after a
 * flush gets the stored answer instead of a second payment.
 */
#include "battle/core/bounty/elite_bounty_presenter.h"

#include "battle/core/bounty/bounty_flower_widget.h"
#include "battle/core/bounty/elite_bounty_drop_item.h"
#include "battle/core/game_play_manager.h"
#include "battle/core/logic/difficulty/elite_decider.h"
#include "battle/core/logic/difficulty/elite_drop.h"
#include "battle/core/pool.h"
#include "battle/core/session/level_played.h"
#include "battle/hud/game_play_top_view.h"
#include "core/economy/economy_port.h"
#include "core/player/economy_applier.h"
#include "core/units/unit_config_manager.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"
#include "offline/logic/elite_bounty.h"
#include "ui/motion/select_tower_polish_animator.h"

namespace game {
namespace {

constexpr char kTemplate[] = "EliteBountyPresenter";
constexpr float kGroundDropScale = 0.5f;

GamePlayTopView* TopBar() {
    BrekGamePlayManager* battle = BrekGamePlayManager::Instance();
    return battle ? battle->GamePlayTopUI() : nullptr;
}

void Punch(Node& target) {
    // Finishes a punch still running, so that the new one does not start from a half-swollen
    // scale.
    engine::CompleteTweens(&target);
    engine::PunchScale(&target, Vec2(0.18f), 0.24f, 8, 0.8f).OnRealTime();
}

// Without a camera there is no view to place the bounty in, so it lands where the elite died. The
// rolls are drawn in separate statements, which fixes their order: the first is for x, the second
// for y.
Vec2 LandingPlace(Vec2 death) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return death;
    const base::Rect view = camera->VisibleRect();
    const float rollX = EliteRuntimeState::Session().RollSource();
    const float rollY = EliteRuntimeState::Session().RollSource();
    const auto place = EliteDropPlacement::Resolve(death.x, death.y, rollX, rollY, EliteDropTuning::Active(),
                                                   view.min.x, view.max.x, view.min.y, view.max.y);
    return {place.X, place.Y};
}

// A power-up takes precedence over flowers, and a bounty that is neither becomes a drop of 0
// flowers.
EliteBountyDrop DropOf(const EliteBountyResult& bounty) {
    if (bounty.IsPowerUp()) return {.powerUp = bounty.PowerUpId};
    return {.flower = bounty.IsFlower() ? bounty.FlowerAmount : 0};
}

}  // namespace

bool EliteBountyPays(const EliteBountyResult& bounty) {
    return Economy().PaysEliteBounty(DropOf(bounty));
}

bool PayEliteBounty(const EliteBountyResult& bounty) {
    // Stays false unless the reply callback runs. The callback writes to this local by reference,
    // so the reply has to come before GrantEliteBounty returns.
    bool paid = false;
    Economy().GrantEliteBounty(DropOf(bounty), {.done = [&paid](const EliteBountyPaid& reply) {
                                   EconomyApplier::Apply(reply);
                                   paid = true;
                               }});
    return paid;
}

// Granting it again only repeats the first answer.
class BrekEliteBountyPresenter::PendingGrant {
public:
    explicit PendingGrant(EliteBountyResult result) : bounty(std::move(result)) {}

    bool Grant() {
        // An empty optional means not yet asked. A refusal is stored as well, so it is not tried
        // again.
        if (!_paid) _paid = PayEliteBounty(bounty);
        return *_paid;
    }

    // A copy of its own, because the grant outlives the call that presented the bounty.
    const EliteBountyResult bounty;

private:
    std::optional<bool> _paid;
};

REGISTER_COMPONENT(BrekEliteBountyPresenter);

BrekEliteBountyPresenter* BrekEliteBountyPresenter::Instance() {
    Ref<BrekEliteBountyPresenter>& instance = detail::InstanceOf<BrekEliteBountyPresenter>();
    // Also makes a new presenter when the earlier one is gone.
    if (!instance && engine::HasTemplate(kTemplate)) {
        instance = engine::Instantiate<BrekEliteBountyPresenter>(kTemplate);
        instance->GetNode()->SetName(kTemplate);
    }
    return instance.Get();
}

void BrekEliteBountyPresenter::PresentFlower(const EliteBountyResult& bounty, Vec2 deathPosition) {
    Present(bounty, deathPosition);
}

void BrekEliteBountyPresenter::PresentPowerUp(const EliteBountyResult& bounty, Vec2 deathPosition) {
    Present(bounty, deathPosition);
}

void BrekEliteBountyPresenter::FlushPending() {
    // The list is emptied before the first payment, so the loop runs over entries that nothing
    // else can erase. Bounties still on show keep their grants through their callbacks.
    for (const Pending& pending : std::exchange(_pending, {})) pending->Grant();
}

void BrekEliteBountyPresenter::OnApplicationPause(bool paused) {
    if (paused) FlushPending();
}

void BrekEliteBountyPresenter::Present(const EliteBountyResult& bounty, Vec2 deathPosition) {
    // Listed first, so a flush can pay it at any moment of the show. The local copy keeps the
    // grant alive after Settle has erased the list's entry.
    const Pending pending = _pending.emplace_back(std::make_shared<PendingGrant>(bounty));
    if (!TryDropOnGround(pending, deathPosition)) FlyDirectly(pending, deathPosition);
}

// An empty name means there is nothing to draw: the ground drop is then refused and FlyDirectly
// settles at once.
std::string BrekEliteBountyPresenter::IconOf(const EliteBountyResult& bounty) const {
    if (bounty.IsFlower()) return _flowerIcon;
    const auto powerUp = BrekUnitConfigManager::Instance()->GetConfigPowerUpByCode(bounty.PowerUpId);
    return powerUp ? powerUp->avatar : "";
}

// Returning false leaves the grant pending and unpaid, for FlyDirectly to take over.
bool BrekEliteBountyPresenter::TryDropOnGround(const Pending& pending, Vec2 deathPosition) {
    const EliteDropTuning& tuning = EliteDropTuning::Active();
    const BrekGamePlayManager* battle = BrekGamePlayManager::Instance();
    BrekPool* pool = BrekPool::Instance();
    const std::string icon = IconOf(pending->bounty);
    if (!tuning.Enabled || !pool || icon.empty()) return false;
    if (!battle || !battle->EnemyWaveList() || IsRandomMode(*battle->EnemyWaveList())) return false;

    const Vec2 landingPlace = LandingPlace(deathPosition);
    // A size multiplier of 1 gives a scale of 0.5, which Bind then takes as the resting scale.
    Node* node =
        pool->Spawn(PrefabName::EliteBountyDrop, deathPosition, 0, tuning.ClampedSizeMultiplier() * kGroundDropScale);
    auto* drop = node ? node->Get<EliteBountyDropItem>() : nullptr;
    if (!drop) {
        pool->Despawn(node);
        return false;
    }
    // The target is opened only on the tap, not while the bounty lies on the ground.
    const auto onCollected = [this, drop, pending] {
        drop->FlyToUiTargetAndThen(OpenTarget(*pending), base::Owned(this, [this, pending] { Arrive(pending); }));
    };
    const auto onExpired = [this, pending] {
        // The policy decides whether an untouched bounty is paid. The entry is erased either way,
        // so a later flush cannot pay one that the policy let go.
        if (EliteDropExpiryPolicy::Resolve(true) == EliteDropExpiryAction::Grant) pending->Grant();
        std::erase(_pending, pending);
    };
    drop->Bind(icon, landingPlace, base::Owned(this, onCollected), base::Owned(this, onExpired));
    return true;
}

void BrekEliteBountyPresenter::FlyDirectly(const Pending& pending, Vec2 deathPosition) {
    const std::string picture = IconOf(pending->bounty);
    const Ref<Node> target = picture.empty() ? nullptr : OpenTarget(*pending);
    // With no picture or no place to fly to, the bounty is paid at once and nothing is shown.
    if (!target) return Settle(pending);

    const Vec2 start = engine::Camera::MainView().Apply(deathPosition);
    // A flower flying to a target 100 wide is drawn 62 wide with the default scale, while a
    // power-up takes the target's full size.
    const Vec2 size = engine::ScreenRect(*target).Size() * (pending->bounty.IsFlower() ? _flowerDropScale : 1);
    const auto onArrive = [this, pending, target] {
        Arrive(pending);
        // Checked again, because the target may have gone during the flight.
        if (target) Punch(*target);
    };
    BrekSelectTowerPolishAnimator::PlayDropThenFlyToSlot(GetNode(), start, target.Get(), picture, size,
                                                         _dropLingerSeconds, base::Owned(this, onArrive));
}

Node* BrekEliteBountyPresenter::OpenTarget(const PendingGrant& pending) {
    if (pending.bounty.IsFlower()) return _flowerWidget ? _flowerWidget->ShowForIncomingFlower() : nullptr;
    return TopBar() ? TopBar()->GetPowerUpFlyTarget(pending.bounty.PowerUpId) : nullptr;
}

void BrekEliteBountyPresenter::Arrive(const Pending& pending) {
    // Read before Settle, which may raise the count. With 12 flowers and a paid bounty of 3, the
    // widget is told 12 while the player already has 15.
    const int flowersBefore = BountyFlowerWidget::PlayersFlowers();
    Settle(pending);
    if (pending->bounty.IsFlower()) {
        if (_flowerWidget) _flowerWidget->Receive(flowersBefore);
    } else if (pending->Grant() && TopBar()) {
        TopBar()->AddPowerUpUses(pending->bounty.PowerUpId, 1);
    }
}

void BrekEliteBountyPresenter::Settle(const Pending& pending) {
    pending->Grant();
    // Compares pointers, so another pending bounty with the same content stays. After a flush
    // there is nothing left to erase.
    std::erase(_pending, pending);
}

}  // namespace game
