/*
 * Takes a snapshot of the running battle and judges its lanes. Board::Look reads the lawn first,
 * then the cards that can be picked up, then the pollen, and leaves out whatever a finger could
 * not use. The Lane methods work from that snapshot alone and rely on its pests being sorted from
 * left to right.
 */
#include "campaign/board.h"

#include "battle/core/game_play_manager.h"
#include "battle/core/pollen_collectable_item.h"
#include "battle/core/pollen_counter.h"
#include "battle/core/wave_manager.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/hud/bar/top_ui_tower_item.h"
#include "battle/hud/game_play_top_view.h"
#include "battle/hud/power_ups/top_ui_power_up_item.h"
#include "battle/towers/tower_controller.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/hit_test.h"

namespace campaign {
namespace {

using namespace game;

constexpr float kSecondsPerCellAtSpeed1 = 0.677f;
// Both the base score of a lane without damage and the ceiling for a defended one.
constexpr float kUnguardedDanger = 10;
constexpr float kReachSlack = 0.25f;  // a pest's body reaches back from where it stands

void LookAtLawn(BrekGamePlayManager& battle, Board& board) {
    for (int y = 0; y < kLanes; ++y) {
        Lane& lane = board.lanes[y];
        lane.y = y;
        lane.isOpen = !battle.Grid().IsInBlockedLane({0, y});
        for (int x = 0; x < kColumns; ++x) {
            lane.isFree[x] =
                lane.isOpen && !battle.CheckDuplicatePosition(x, y) && !battle.Grid().IsHiddenByNest({x, y});
        }
    }
    for (const auto& tower : battle.Towers()) {
        if (!tower || tower->IsDead()) continue;
        const GridCell cell = GridCell::Of(tower->GetNode()->Position());
        // Towers outside the columns are skipped, while a row outside the lanes would throw from
        // at().
        if (cell.x >= 0 && cell.x < kColumns) board.lanes.at(cell.y).towers[cell.x] = tower->Data();
    }
    for (const auto& pest : battle.WaveManager()->EnemiesInstance()) {
        if (!pest || pest->IsDead()) continue;
        const GridCell cell = GridCell::Of(pest->Position());
        // Nests are kept apart from the lanes, so they add nothing to a lane's foes or danger. A
        // pest's row is clamped, which counts one straying past the edge in the nearest lane.
        if (!NestKindOf(pest->Kind())) {
            board.lanes[std::clamp(cell.y, 0, kLanes - 1)].pests.push_back(
                {pest->Data(), pest->Position().x, pest->IsAttack()});
        } else if (!battle.CheckDuplicatePosition(cell.x, cell.y)) {
            board.nests.push_back({cell, pest->Kind()});
        }
    }
    // Puts the pest furthest left at the front, which Reaches and Danger take as the leader.
    for (Lane& lane : board.lanes) std::ranges::stable_sort(lane.pests, {}, &Pest::x);
}

// Where a finger can take the card, if it can.
template <class Item>
std::optional<Vec2> PlaceOf(const Item& item) {
    // A card without data or still recharging has no place, nor does one whose button cannot be
    // reached at its centre.
    if (!item.Data() || item.IsRecharging()) return std::nullopt;
    const Node& button = *item.UiButton().GetNode();
    const Vec2 place = engine::ScreenRect(button).Center();
    return engine::IsReachable(button, place) ? std::optional(place) : std::nullopt;
}

void LookAtCards(const BrekEnemyWaveList& level, Board& board) {
    board.arePowerUpsDealt = level.coreGamePlay == BrekCoreGamePlay::CORE_GAMEPLAY_4;
    board.areTowersDealt = level.coreGamePlay == BrekCoreGamePlay::CORE_GAMEPLAY_3;
    for (const auto* item : engine::FindComponents<TopUITowerItem>()) {
        if (const auto place = PlaceOf(*item)) board.towerCards.push_back({item->Data(), *place});
    }
    for (const auto* item : engine::FindComponents<TopUIPowerUpItem>()) {
        const auto place = PlaceOf(*item);
        // Dealt power-ups count whatever their numberOfUse; otherwise at least one use must be
        // left.
        if (place && (board.arePowerUpsDealt || item->Data()->numberOfUse > 0))
            board.powerUpCards.push_back({item->Data().get(), *place});
    }
}

}  // namespace

std::vector<Foe> Lane::Foes() const {
    std::vector<Foe> foes;
    for (const Pest& pest : pests) foes.push_back(Foe::Of(*pest.data));
    return foes;
}

int Lane::Count(bool (*matches)(const BrekTower&)) const {
    return std::ranges::count_if(towers, [=](const BrekTower* tower) { return tower && matches(*tower); });
}

// Range matters only once the leading pest has stopped to attack, as a walking one may still come
// closer. At x 2 with range 3, a tower reaches 5.25: a front at 5.2 is within it, one at 5.5 is
// not.
bool Lane::Reaches(const BrekTower& tower, int x) const {
    if (pests.empty() || !pests.front().isAttacking || !IsAttacker(tower)) return true;
    return x + tower.attackRange + kReachSlack >= Front();
}

float Lane::DamagePerSecond(std::span<const Foe> foes) const {
    float damage = 0;
    // Towers level with or beyond the leading pest are left out. With the front at 4.3, columns 0
    // to 4 count.
    for (int x = 0; x < kColumns && x < Front(); ++x) {
        if (towers[x]) damage += campaign::DamagePerSecond(*towers[x], foes);
    }
    return damage;
}

// The time needed to kill the lane's pests over the time they need to reach the foremost shooter;
// above 1 they get there first. With 300 health against 20 damage a second, 15 seconds are needed.
// A walk of 2.7 seconds and a wall lasting 10 leave 12.7, so the danger is about 1.18.
float Lane::Danger() const {
    if (pests.empty()) return 0;
    const std::vector<Foe> foes = Foes();
    const float damage = DamagePerSecond(foes);
    // Each cell that the pests advance adds 1, so among undefended lanes the most advanced ranks
    // highest.
    if (damage <= 0) return kUnguardedDanger + (kColumns - Front());

    float health = 0;
    float biting = 0;  // a second
    for (const Pest& pest : pests) {
        health += pest.data->hp;
        biting += pest.data->damagePoint / pest.data->attackInterval;
    }
    // They have until the pests begin on the foremost shooter.
    int x = std::min(kColumns - 1, static_cast<int>(Front()));
    float wallSeconds = 0;
    // Walks left from the leading pest, adding up the walls it must chew through, and stops at the
    // first ranged tower or at column 0. The start is clamped because pests can stand beyond the
    // last column.
    for (; x > 0 && !(towers[x] && towers[x]->attackType == TowerAttackType::Range); --x) {
        if (towers[x] && IsWall(*towers[x])) wallSeconds += towers[x]->hp / std::max(biting, 1.f);
    }
    const float walkSeconds = (Front() - x) * kSecondsPerCellAtSpeed1 * pests.front().data->movingSpeed;
    // With no time left the quotient is infinite, and the minimum brings it down to the ceiling.
    return std::min(kUnguardedDanger, health / damage / (walkSeconds + wallSeconds));
}

Board Board::Look() {
    BrekGamePlayManager& battle = *BrekGamePlayManager::Instance();
    Board board;
    LookAtLawn(battle, board);
    LookAtCards(*battle.EnemyWaveList(), board);
    board.pollen = CollectedPollen().Value();
    for (const auto* clump : engine::FindComponents<PollenCollectableItem>()) {
        const Vec2 place = engine::Camera::Main()->WorldToScreen(clump->GetNode()->Position());
        const bool isInSight = engine::Rect{{}, engine::Screen::CanvasSize()}.Contains(place);
        // The first clump that passes is kept. One lying under the interface is refused, since a
        // tap there would land on the interface.
        if (board.loosePollen || clump->isCollected || !isInSight || engine::IsPointerOverUi(place)) continue;
        board.loosePollen = place;
    }
    return board;
}

}  // namespace campaign
