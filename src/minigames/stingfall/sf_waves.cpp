/*
 * Turns the authored wave table into timed spawns around the player. Start loads the table,
 * listens for the game's state and sets the first composite's patterns; Update then performs the
 * current patterns and steps the chain, setting the patterns again when it moves on. OnPerform
 * decides when a pattern fires, Fire decides where its objects go, and the scene's pool places
 * them, in rows one after another through SpawnChain. Timers and picks live in _runs under the
 * pattern's name, which is how OnSet and OnPerform share them.
 */
#include "minigames/stingfall/sf_waves.h"

#include <limits>

#include "base/log.h"
#include "base/random.h"
#include "base/weighted_choice.h"
#include "engine/assets/content.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/time/clock.h"
#include "minigames/hub/framework/game_state_machine.h"
#include "minigames/stingfall/sf_gameplay.h"
#include "minigames/stingfall/sf_player.h"

namespace game::stingfall {

REGISTER_COMPONENT(WaveSpawner);
REGISTER_COMPONENT(HealthPackSpawner);

namespace {

// Without a controller there are no borders to ask about, so every x counts as inside.
bool InsideBorders(float x) {
    auto* controller = GameplayController::Instance();
    return !controller || controller->IsValidXPosition(x);
}

// The patterns with a timer of their own cannot be made to fire.
bool OffersForcePerform(const PatternData* pattern) {
    return pattern && pattern->kind != PatternKind::RandomCollectible && pattern->kind != PatternKind::InvokeOne;
}

// Names a kind for the error about a refused force; the kinds that can be forced do not reach that
// error and share the default.
const char* PatternTypeName(PatternKind kind) {
    switch (kind) {
        case PatternKind::RandomCollectible: return "PatternRandomCollectible";
        case PatternKind::InvokeOne: return "InvokeOnePattern";
        default: return "WavePattern";
    }
}

}  // namespace

void WaveSpawner::Start() {
    _table = engine::LoadOptionalContent<WaveTable>("Configs", table).value_or(WaveTable{});
    engine::MessageStream(minigame::kOnGameStateChange).Subscribe(this, [this](const engine::Signal& signal) {
        // Signals of another type are ignored. The state stays None until the first SFState
        // arrives, and Update performs nothing before it is Running.
        if (signal.Holds<SFState>()) _gameState = signal.As<SFState>();
    });
    // With no composite the chain stays null, which the getters answer with null, false or 0, and
    // which makes InitWave and Update return at once.
    if (_table.composites.empty()) return base::LogError("{} has no wave composite", table);
    _chain = std::make_unique<WaveChain>(&_table);
    InitWave();
}

const CompositeData* WaveSpawner::CurrentComposite() const {
    return _chain ? &_chain->Current() : nullptr;
}

bool WaveSpawner::UseOverrideSpeed() const {
    return _chain && _chain->Current().useOverrideSpeed;
}

float WaveSpawner::GetCurrentOverrideNormalDropSpeed() const {
    return _chain ? _chain->Current().normalBombDropSpeed : 0;
}

float WaveSpawner::GetCurrentOverrideFatDropSpeed() const {
    return _chain ? _chain->Current().fatBombDropSpeed : 0;
}

void WaveSpawner::InitWave() {
    if (!_chain) return;
    for (const std::string& name : _chain->Current().patterns) OnSet(name);
}

void WaveSpawner::Update() {
    if (!_chain || _gameState != SFState::Running) return;
    for (const std::string& name : _chain->Current().patterns) OnPerform(name);
    // Stepped after the loop, so the chain does not move on while the list of its current
    // composite is being walked.
    if (_chain->Step(engine::DeltaTime())) InitWave();
}

void WaveSpawner::OnSet(const std::string& name) {
    const PatternData* pattern = _table.Pattern(name);
    if (!pattern) return base::LogError("No wave pattern {} in {}", name, table);
    Run& run = _runs[name];
    // A pattern that the previous composite also named starts its count from zero again.
    run.timer.count = 0;
    const float roll = base::Random().Value();
    if (pattern->kind == PatternKind::RandomCollectible) {
        run.currentInterval = PickInterval(pattern->repeatIntervalMin, pattern->repeatIntervalMax, roll);
    } else if (pattern->kind == PatternKind::InvokeOne) {
        run.currentInterval = PickInterval(pattern->minInterval, pattern->maxInterval, roll);
        run.consistent.clear();
        // With consistency one weighted choice is made here and kept until the pattern is set
        // again; without it the empty name makes OnPerform draw anew at each firing.
        if (pattern->useConsistency) {
            const auto picked =
                base::PickWeightedIndex(pattern->patternsToChoose, [](const PatternChoice& c) { return c.weight; });
            if (picked) run.consistent = pattern->patternsToChoose[*picked].pattern;
        }
    }
}

// A forced pattern fires now, by its own chance; the ones with their own timer cannot be forced.
void WaveSpawner::OnPerform(const std::string& name, bool forced) {
    const PatternData* pattern = _table.Pattern(name);
    // OnSet has already logged the unknown name, so this check, which runs every frame, stays
    // silent.
    if (!pattern) return;
    Run& run = _runs[name];
    const float dt = engine::DeltaTime();
    if (forced && !OffersForcePerform(pattern)) {
        return base::LogError("Pattern {} does not implement IForcePerform", PatternTypeName(pattern->kind));
    }
    switch (pattern->kind) {
        case PatternKind::RandomCollectible:
            // The count must pass the interval, not just reach it: with an interval of 2, a count
            // of 2 waits and 2.01 fires. What runs over is dropped, and the next interval is drawn
            // afresh.
            if ((run.timer.count += dt) > run.currentInterval) {
                run.timer.count = 0;
                run.currentInterval =
                    PickInterval(pattern->repeatIntervalMin, pattern->repeatIntervalMax, base::Random().Value());
                Fire(*pattern);
            }
            return;
        case PatternKind::InvokeOne: {
            if ((run.timer.count += dt) <= run.currentInterval) return;
            std::string chosen = run.consistent;
            // An empty or unknown name, or a pattern with a timer of its own, fails this test, and
            // a weighted draw takes the place of the kept choice.
            if (!OffersForcePerform(_table.Pattern(chosen))) {
                const auto picked =
                    base::PickWeightedIndex(pattern->patternsToChoose, [](const PatternChoice& c) { return c.weight; });
                if (picked) chosen = pattern->patternsToChoose[*picked].pattern;
            }
            // The recursion is one level deep, since a forced InvokeOne is refused above. The call
            // may add an entry to _runs, but references into a std::map survive insertion, so run
            // is still valid afterwards.
            if (!chosen.empty()) OnPerform(chosen, true);
            run.timer.count = 0;
            run.currentInterval = PickInterval(pattern->minInterval, pattern->maxInterval, base::Random().Value());
            return;
        }
        default: {
            // Forcing raises the count and then steps by 0 instead of the frame's time, so the
            // same Step call decides for a forced and an ordinary run.
            if (forced)
                run.timer.count = pattern->kind == PatternKind::Alternating || pattern->kind == PatternKind::Ladder
                                      ? std::numeric_limits<float>::infinity()
                                      : 100;
            // Drawn again at each call, unlike the interval the two kinds above keep: with a range
            // of 2 to 4 one frame may test against 2.1 and the next against 3.8.
            const float threshold =
                PickInterval(pattern->repeatIntervalMin, pattern->repeatIntervalMax, base::Random().Value());
            if (run.timer.Step(forced ? 0 : dt, threshold)) Fire(*pattern);
        }
    }
}

// Gives an empty name when the weights yield no pick.
std::string WaveSpawner::Draw(const std::vector<SpawnObject>& entries) const {
    const auto picked = base::PickWeightedIndex(entries, [](const SpawnObject& s) { return s.weight; });
    return picked ? entries[*picked].objToSpawn : std::string();
}

// Each object of a row, a ladder or a zigzag waits for the one before it to be placed.
void WaveSpawner::SpawnChain(std::vector<Point> points, size_t index, std::vector<SpawnObject> entries) {
    auto* pool = GameplayController::ScenePool();
    // Ends the chain: with three points, indices 0 to 2 spawn and the call with 3 returns here. An
    // empty list spawns nothing.
    if (!pool || index >= points.size()) return;
    // Placing may finish after the spawner is gone, so the callback tests this Ref before it goes
    // on.
    const Ref<WaveSpawner> owner = this;
    const Point at = points[index];
    pool->SpawnAsync(Draw(entries), {at.x, at.y}, 0,
                     [owner, points = std::move(points), index, entries = std::move(entries)](Node*) mutable {
                         if (owner) owner->SpawnChain(std::move(points), index + 1, std::move(entries));
                     });
}

void WaveSpawner::Fire(const PatternData& pattern) {
    if (pattern.spawnObjects.empty()) return;
    base::RandomGenerator& random = base::Random();
    // A failed roll ends this firing. RandomCollectible has restarted its interval by then, so it
    // waits out a whole new one.
    if (!Invokes(random.Value(), pattern.invokePercentage)) return;
    const Vec2 player = GameplayController::PlayerPosition();
    auto* pool = GameplayController::ScenePool();
    if (!pool) return;
    const auto keep = [&](float emptyRate) { return random.Value() >= emptyRate; };
    switch (pattern.kind) {
        case PatternKind::Horizontal:
        case PatternKind::Alternating: {
            // Alternating fills every slot, whatever empty rate its data carries.
            const float emptyRate = pattern.kind == PatternKind::Horizontal ? pattern.emptyRate : 0;
            const Row row = RowSlots(player.x, pattern.Padding(), InsideBorders);
            // The two sides are separate chains, so neither waits for the other's objects to be
            // placed.
            for (const std::vector<float>* side : {&row.left, &row.right}) {
                std::vector<Point> points;
                for (const float x : *side) {
                    if (keep(emptyRate)) points.push_back({x, player.y + pattern.spawnHeight});
                }
                SpawnChain(std::move(points), 0, pattern.spawnObjects);
            }
            return;
        }
        case PatternKind::Ladder: {
            // Unlike a row, the ladder is given the spawn height alone, without the player's y
            // added.
            const Ladder ladder =
                LadderPoints(player.x, pattern.spawnHeight, pattern.Padding(), pattern.paddingY, InsideBorders);
            for (const std::vector<Point>* side : {&ladder.left, &ladder.right}) {
                std::vector<Point> points;
                for (const Point& p : *side) {
                    if (random.Value() > pattern.emptyRate) points.push_back(p);
                }
                SpawnChain(std::move(points), 0, pattern.spawnObjects);
            }
            return;
        }
        case PatternKind::ZigZag:
            SpawnChain(ZigZagPoints(player.x, player.y, pattern.spawnNum, pattern.heightToPlayer, pattern.OffsetX(),
                                    pattern.OffsetY(), InsideBorders),
                       0, pattern.spawnObjects);
            return;
        case PatternKind::Random:
        case PatternKind::RandomCollectible:
            // The spot does not depend on the player: a width range of 8 gives an x from -8 to 8,
            // at the spawn height as it stands.
            pool->Spawn(Draw(pattern.spawnObjects),
                        {random.Float(-pattern.widthRange, pattern.widthRange), pattern.spawnHeight});
            return;
        case PatternKind::DropOnPlayer:
            pool->Spawn(Draw(pattern.spawnObjects), player + Vec2{pattern.OffsetX(), pattern.OffsetY()});
            return;
        // It has no objects of its own to place; OnPerform fires the pattern it chose instead.
        case PatternKind::InvokeOne: return;
    }
}

void HealthPackSpawner::Start() {
    auto* controller = GameplayController::Instance();
    if (!controller || !controller->player) return;
    // Active means at most 2 health and not full: 2 of 3 is active, 3 of 5 is not, nor is 2 of 2.
    // Until the first change is reported it stays false.
    controller->player->Stats().OnHealthChange.Subscribe(
        this, [this](int current, int max) { _isActive = !(current > 2 || current == max); });
}

}  // namespace game::stingfall
