/*
 * Gives bosses and their side objects one way to the battle's towers, pests, effects and sounds.
 * Towers are filtered through KnownTower, which pairs a pooled body with the generation it was
 * spawned in, so that a reused body does not pass for the tower that was meant. Pests are spawned
 * by the wave manager, and the growing kind is then scaled up from nothing.
 */
#include "battle/bosses/framework/boss_arena.h"

#include "base/random.h"
#include "battle/core/game_play_manager.h"
#include "battle/core/pool.h"
#include "battle/core/wave_manager.h"
#include "battle/towers/tower_controller.h"
#include "core/audio/audio_manager.h"
#include "core/audio/haptic_feedback_controller.h"
#include "core/units/unit_config_manager.h"
#include "engine/physics/queries.h"
#include "engine/render/drawable.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"

namespace game {

KnownTower::KnownTower(BrekTowerController* tower)
    : _tower(tower), _spawnGeneration(tower ? tower->SpawnGeneration() : 0) {}

BrekTowerController* KnownTower::Get() const {
    // A tower remembered at generation 3 is refused once its body has another generation, even if
    // that body is active and healthy. The pointer comes first, as the other tests read through
    // it.
    const bool stands = _tower && _tower->SpawnGeneration() == _spawnGeneration && _tower->GetNode()->IsActive() &&
                        !_tower->IsDeadExactly();
    return stands ? _tower.Get() : nullptr;
}

namespace arena {
namespace {

// Indexed by lane: lane 0 is drawn in Row5, lane 4 in Row1.
constexpr const char* kLaneLayers[kLanes] = {"Row5", "Row4", "Row3", "Row2", "Row1"};
constexpr float kPestScale = 0.25f;
constexpr float kGrowSeconds = 0.2f;

BrekGamePlayManager& Battle() {
    return *Ref(BrekGamePlayManager::Instance());
}

}  // namespace

float FrameStride() {
    // A fixed step instead of the frame's real length: something that moves at 2 gains 2 *
    // kFixedStepSeconds in a frame, at double speed too.
    return engine::TimeScale() > 0 ? engine::kFixedStepSeconds : 0;
}

bool CoinFlip() {
    return base::Random().Value() > 0.5f;
}

std::vector<int> ShuffledLanes() {
    std::vector lanes{0, 1, 2, 3, 4};
    base::Random().Shuffle(lanes);
    return lanes;
}

bool HasTowers() {
    // Dying towers are not filtered out here, so a true answer does not spare callers of
    // RandomTower their null check.
    return !Battle().Towers().empty();
}

std::vector<BrekTowerController*> Towers() {
    std::vector<BrekTowerController*> towers;
    for (const auto& tower : Battle().Towers()) {
        // The KnownTower is made on the spot, so its generation matches, and what this really
        // tests is that the tower is active and not dying.
        if (KnownTower(tower.Get())) towers.push_back(tower.Get());
    }
    return towers;
}

BrekTowerController* RandomTower() {
    const std::vector<BrekTowerController*> towers = Towers();
    return towers.empty() ? nullptr : base::Random().Pick(towers);
}

BrekTowerController* TowerOf(const engine::Collider& other) {
    return other.GetNode()->Tag() == "Tower" ? other.Get<BrekTowerController>() : nullptr;
}

void Strike(BrekTowerController& tower, float damage) {
    tower.TakeDamageFromEnemy(damage, true);
}

void StrikeAround(Vec2 center, float radius, float damage) {
    for (const engine::Collider* body : engine::OverlapCircle(center, radius, engine::LayerMask::Of({"Tower"}))) {
        // Being on the layer is not enough: a collider without the tag or the controller is passed
        // over.
        if (BrekTowerController* tower = TowerOf(*body)) Strike(*tower, damage);
    }
}

Node* Place(std::string_view templateName, Vec2 position, Node* parent) {
    return engine::Instantiate(templateName, parent, [&](Node& node) { node.SetPosition(position); });
}

void ShowEffect(std::string_view templateName, Vec2 position, float seconds) {
    if (!templateName.empty()) BrekPool::Instance()->SpawnVFXWithLifetime(templateName, position, 0, seconds);
}

void DestroyAfter(engine::Component& object, float gameSeconds) {
    // The timer runs on the very object that it destroys, and in game time.
    object.After(gameSeconds, [&object] { object.GetNode()->Destroy(); }, engine::Clock::Game);
}

void SortIntoLane(engine::Drawable& figure, float y) {
    // Rounded down, so y = 2.7 belongs to lane 2 and is drawn in Row3, while y = -0.1 gives -1 and
    // changes nothing.
    if (const int lane = base::FloorToInt(y); lane >= 0 && lane < kLanes) figure.sortingLayer = kLaneLayers[lane];
}

void PlaySound(std::string_view clip) {
    BrekAudioManager::Instance()->PlaySfx(clip);
}

void Vibrate() {
    HapticFeedbackController::Instance()->PlayMediumVibration();
}

std::shared_ptr<BrekEnemy> PestByCode(std::string_view code) {
    return BrekUnitConfigManager::Instance()->GetConfigEnemyByCode(code);
}

Node* Summon(const std::shared_ptr<BrekEnemy>& pest, Vec2 position) {
    return pest ? Battle().WaveManager()->SpawnEnemy(pest, position, false, true) : nullptr;
}

Node* SummonGrowing(const std::shared_ptr<BrekEnemy>& pest, Vec2 position) {
    Node* body = Summon(pest, position);
    if (!body) return nullptr;
    // Must come before the tween, which is told just its end: a scale of 0.25, reached after 0.2
    // seconds.
    body->SetScale(0);
    engine::TweenScale(body, kPestScale, kGrowSeconds);
    return body;
}

}  // namespace arena
}  // namespace game
