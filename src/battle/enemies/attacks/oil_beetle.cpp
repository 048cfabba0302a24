/*
 * Steals pollen alongside the double bite. A scan every second claims a random pick-up, then the
 * DoMagnetPollen routine waits for it to be ready, pulls it to the magnet and releases it when its
 * time is up. Meanwhile CheckMagnetPollen looks each frame whether the pick-up has been collected
 * or lost, and if so stops the routine. All of them share _pollen, which is set from the claim
 * until LetGo and blocks further scans.
 */
#include "battle/enemies/attacks/oil_beetle.h"

#include "battle/core/pollen_collectable_item.h"
#include "battle/core/pool.h"
#include "battle/enemies/battlefield.h"
#include "battle/enemies/unit/enemy_look.h"
#include "engine/tween/tweens.h"

namespace game {
namespace {

constexpr float kScanSeconds = 1;
constexpr float kPullSeconds = 0.9f;
constexpr float kMapEdgeX = 9;

}  // namespace

void BrekEnemyOilBeetleController::Start() {
    _magnetPollenPosition = GetNode()->Find("MagnetPollenPosition");
    Repeat(kScanSeconds, kScanSeconds, [this] { DoScanPollenByMagnet(); });
}

void BrekEnemyOilBeetleController::OnDisable() {
    EnemyDoubleBite::OnDisable();
    _pull.Kill();
}

void BrekEnemyOilBeetleController::DoScanPollenByMagnet() {
    BrekPool* pool = BrekPool::Instance();
    if (!pool || _pollen || _isOutbid || Unit().IsDead() || Unit().IsAttack() || Unit().Position().x >= kMapEdgeX)
        return;
    Node* found = pool->GetRandomPollen();
    auto* pollen = found ? found->Get<PollenCollectableItem>() : nullptr;
    if (!pollen || pollen->isCollected) return;
    // Beaten to it by another beetle, it steals nothing more in this life.
    if (pollen->isGetSuckedByMagnet) {
        _isOutbid = true;
        return;
    }

    // This flag is the claim that other beetles see. One that picks the same pollen afterwards
    // counts itself outbid.
    pollen->isGetSuckedByMagnet = true;
    pollen->StopAllTweens();
    _pollen = pollen;
    Unit().SetCarriedPollen(found);
    _theft = Run(DoMagnetPollen());
}

engine::Routine BrekEnemyOilBeetleController::DoMagnetPollen() {
    // Also ends when the pick-up is gone, so the routine cannot wait forever.
    co_await engine::Until([this] { return !_pollen || _pollen->isReadyToMagnet; });
    if (!_pollen) co_return;
    // The absorbing animation would replace the attack clip, whose events deliver the blows.
    if (!Unit().IsAttack())
        Unit().Look().Play(EnemyLook::State::Absord, false, base::Owned(this, [this] { Unit().Look().ShowIdle(); }));

    // Held separately because LetGo clears _pollen before the node is released below.
    Ref<Node> loot = _pollen->GetNode();
    // The pull aims at where the magnet is now. The loot becomes the magnet's child, and so moves
    // with the beetle, only once the pull completes.
    _pull = engine::TweenMove(loot, _magnetPollenPosition->Position(), kPullSeconds)
                .SetEase(engine::Ease::Linear)
                .OnComplete(this, [this, loot] { loot->SetParent(_magnetPollenPosition.Get()); });

    // The pull is counted in: a keeping time of 3 seconds waits 3.9.
    co_await engine::RealSeconds(Unit().Data()->maxTimeKeepPollenWhenMagnet + kPullSeconds);
    LetGo();
    ReleaseEffect(loot);
}

// Every frame, because the pool may hand a collected pick-up out again at once, and that one is not the beetle's.
void BrekEnemyOilBeetleController::CheckMagnetPollen() {
    if (!_pollen) return;
    Node* loot = _pollen->GetNode();
    if (loot->IsActive() && _pollen->isGetSuckedByMagnet && !_pollen->isCollected) return;
    // Stopped first, so that the routine cannot later release a pick-up that is no longer the
    // beetle's.
    _theft.Stop();
    // Loot already hung on the magnet goes back under the pool, or it would stay a part of the
    // beetle's body.
    if (loot->IsInside(GetNode())) loot->SetParent(BrekPool::Instance()->GetNode());
    LetGo();
}

void BrekEnemyOilBeetleController::LetGo() {
    _pull.Kill();
    _pollen = nullptr;
    Unit().SetCarriedPollen(nullptr);
}

}  // namespace game
