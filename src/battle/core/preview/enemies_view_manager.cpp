/*
 * Fills the empty lane slots with preview figures, or hands the level to the boss manager when it
 * is a boss wave. OnCreate reads the level and its roster and starts Prewarm, which makes figures
 * ahead of need; StartCreatEnemy later starts Build, which picks seats, gives each a kind and
 * shows them one at a time. Both routines share _figures, where an inactive node marks a figure
 * that can be reused. ClearEnemiesView hides everything and takes the figures back out of the
 * slots.
 */
#include "battle/core/preview/enemies_view_manager.h"

#include "battle/core/boss_flow/boss_manager.h"
#include "battle/core/map/battle_grid.h"
#include "battle/core/preview/enemy_preview_view.h"
#include "battle/core/session/level_played.h"
#include "core/screen_shape.h"
#include "core/units/enemy_wave_list.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"

namespace game {
namespace {

// Values of Seat::index, tried in this order. With five lanes, 16 is column 3 of lane 1, since 3 *
// 5 + 1 = 16.
constexpr int kNestSeats[] = {16, 7, 11, 12};
// Local x of the first three slots in each lane, 2 units apart.
constexpr float kTabletColumnX[] = {-0.85f, 1.15f, 3.15f};

// The first levels should not look like an invasion.
size_t MostFigures(int level) {
    // At most 4 seats at level 1 and 12 up to level 5; beyond that only the number of free seats
    // limits the walkers.
    if (level == 1) return 4;
    return level <= 5 ? 12 : SIZE_MAX;
}

}  // namespace

REGISTER_COMPONENT(BrekEnemiesViewManager);

// Without a level everything later stays idle, as StartCreatEnemy checks _level. The tablet slots
// move before any figure can be put in them.
void BrekEnemiesViewManager::OnCreate() {
    if (!RegisterInScene()) return;
    _level = WaveListOf(LevelBeingPlayed());
    if (!_level) return;
    _roster = LevelRoster::Of(*_level);
    if (BrekUtils::GetDeviceType() == DeviceType::Tablet) SpreadSlotsForTablet();
    if (!_level->IsBossWave()) Run(Prewarm());
}

BrekCoreGamePlay BrekEnemiesViewManager::GetCoreGamePlay() const {
    return _level ? _level->coreGamePlay : BrekCoreGamePlay::CORE_GAMEPLAY_1;
}

bool BrekEnemiesViewManager::IsBossLevel() const {
    return _level && _level->isLevelBoss;
}

// Starts no second build while _build holds one or once creatEnemy is set.
void BrekEnemiesViewManager::StartCreatEnemy() {
    if (_level && !creatEnemy && !_build) _build = Run(Build());
}

// Figures return to this node, so their slots count as empty again. creatEnemy is left as it is,
// so a finished preview is not built anew.
void BrekEnemiesViewManager::ClearEnemiesView() {
    GetNode()->SetActive(false);
    if (_cameraMap) _cameraMap->SetActive(false);
    for (const auto& figure : _figures) {
        figure->GetNode()->SetActive(false);
        figure->GetNode()->SetParent(GetNode(), false);
    }
    _contentBoss->DestroyChildren();
}

void BrekEnemiesViewManager::SpreadSlotsForTablet() {
    for (const auto& lane : _lanes) {
        // The smaller count wins: a short lane is not overrun, and slots past the third keep their
        // x.
        for (int column = 0; column < std::min<int>(lane->ChildCount(), std::size(kTabletColumnX)); ++column) {
            Node* slot = lane->Child(column);
            slot->SetLocalPosition({kTabletColumnX[column], slot->LocalPosition().y});
        }
    }
}

// In reading order: from the top lane down.
std::vector<BrekEnemiesViewManager::Seat> BrekEnemiesViewManager::UsableSeats() const {
    std::vector<Seat> seats;
    const int lanes = static_cast<int>(_lanes.size());
    // The top lane has the highest index, hence the countdown.
    for (int lane = lanes - 1; lane >= 0; --lane) {
        if (IsLaneBlocked(*_level, lane)) continue;
        for (int column = 0; column < _lanes[lane]->ChildCount(); ++column) {
            Node* slot = _lanes[lane]->Child(column);
            // The index comes from lane and column, not from the place in the list, so kNestSeats
            // still points at the same slots when a blocked lane is left out.
            if (slot->ChildCount() == 0) seats.push_back({slot, column * lanes + lane});
        }
    }
    return seats;
}

// Nests claim their fixed seats first, then the walkers fill the gaps in reading order. A nest
// that finds none of its four seats free is not shown.
void BrekEnemiesViewManager::ChooseFigures(std::vector<Seat>& seats) const {
    const auto seatNest = [&seats](const std::shared_ptr<BrekEnemy>& nest) {
        for (const int index : kNestSeats) {
            const auto seat = std::ranges::find(seats, index, &Seat::index);
            // The seat may be missing, because its lane is blocked or its slot taken, or may
            // already hold another nest.
            if (seat == seats.end() || seat->enemy) continue;
            seat->enemy = nest;
            return;
        }
    };
    LevelRoster::Kinds walkers;
    for (const auto& kind : _roster.all) {
        if (NestKindOf(kind->type)) {
            seatNest(kind);
        } else {
            walkers.push_back(kind);
        }
    }

    // Every kind once, and then the commonest in turn.
    const LevelRoster::Kinds& common = _roster.byFrequency;
    // Counts the seats given out here, not those passed over for nests. With 3 walkers and 2
    // common kinds, values 0 to 2 take the walkers, then 3, 4 and 5 take common 0, 1 and 0.
    size_t next = 0;
    // The cap is on seats looked at, so a nest within the range uses up one of them, while a nest
    // further on is still shown.
    for (size_t i = 0; i < std::min(seats.size(), MostFigures(LevelBeingPlayed())); ++i) {
        if (seats[i].enemy) continue;
        if (next < walkers.size()) {
            seats[i].enemy = walkers[next];
        } else if (!common.empty()) {
            seats[i].enemy = common[(next - walkers.size()) % common.size()];
        }
        ++next;
    }
}

engine::Routine BrekEnemiesViewManager::Prewarm() {
    co_await WaitFrames(_tuning.initialDelayFrames);
    // Checked afresh for each figure, because Build may be filling slots and adding to _figures in
    // the meantime.
    while (std::ssize(_figures) < std::min<int>(_tuning.prewarmCount, UsableSeats().size())) {
        co_await engine::NextFrame();
        MakeFigure();
    }
}

engine::Routine BrekEnemiesViewManager::Build() {
    co_await WaitFrames(_tuning.initialDelayFrames);
    co_await engine::RealSeconds(_tuning.initialDelaySeconds);
    if (_level->IsBossWave()) {
        co_await WaitForCalmFrame();
        BrekBossManager::Instance()->SetBossData(_level);
        BrekBossManager::Instance()->SpawnBossView(_contentBoss.Get());
    } else {
        std::vector<Seat> seats = UsableSeats();
        ChooseFigures(seats);
        for (const Seat& seat : seats) {
            // A seat left without a kind costs no waiting.
            if (!seat.enemy) continue;
            co_await WaitForCalmFrame();
            SpawnFigure(seat);
            co_await engine::RealSeconds(_tuning.spawnDelaySeconds);
        }
    }
    // Set only after the last figure and its delay, or after the boss has been spawned.
    creatEnemy = true;
}

engine::Routine BrekEnemiesViewManager::WaitFrames(int count) {
    for (int frame = 0; frame < count; ++frame) co_await engine::NextFrame();
}

engine::Routine BrekEnemiesViewManager::WaitForCalmFrame() {
    const float longSeconds = _tuning.stableFrameThresholdMs / 1000;
    for (int waited = 0; waited < _tuning.maxStableFrameWait; ++waited) {
        // A threshold of zero or less turns the waiting off. At 28 ms the limit is 0.028 s, so a
        // frame of 0.040 s holds the figure back for another one.
        if (longSeconds <= 0 || engine::RealDeltaTime() <= longSeconds) break;
        co_await engine::NextFrame();
    }
}

BrekEnemyPreviewView& BrekEnemiesViewManager::MakeFigure() {
    // The reference is to the component, not to the vector's element, so it outlives later growth
    // of _figures.
    return *_figures.emplace_back(engine::Instantiate<BrekEnemyPreviewView>(_figureTemplate, GetNode()));
}

void BrekEnemiesViewManager::SpawnFigure(const Seat& seat) {
    const auto free = std::ranges::find_if(_figures, [](auto& figure) { return !figure->GetNode()->IsActiveSelf(); });
    BrekEnemyPreviewView& figure = free == _figures.end() ? MakeFigure() : **free;
    // The slot must be the parent before the slide, which works in local positions and ends at the
    // slot's origin.
    figure.GetNode()->SetParent(seat.slot.Get(), false);
    figure.SetData(*seat.enemy, _tuning.scale);
    figure.GetNode()->SetActive(true);
    figure.PlaySlideIn({0, 0}, _tuning.slideOffsetX, _tuning.slideDuration, _tuning.slideEase);
}

}  // namespace game
