/*
 * Runs the levels as a state machine: Prepare draws the missions, Inprogress counts points against
 * the clock, and Succeed or Failed follows. A change asked for through _requested waits for the
 * next Update, which calls Exit on the old state and then Enter on the new one. Start and
 * StarArrived enter Prepare at once instead, and until Start has run Update does nothing. Count
 * feeds the points in, and the scene hears of progress through the callbacks.
 */
#include "minigames/cyclopuff/logic/levels.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "base/log.h"

namespace game::cyclopuff {

// The rest of the code relies on these rules without testing them again: LevelMissions takes the
// first level unasked, and DrawMissions can reach Tier only if enough types have a candidate.
void CheckLevels(const LevelTable& table) {
    if (table.levels.empty()) throw std::invalid_argument("the level table has no level");
    int tier = 0;
    for (const MissionStats& level : table.levels) {
        const std::string name = "level " + std::to_string(level.Level);
        if (level.Tier < tier) throw std::invalid_argument(name + ": its tier falls below the level before");
        tier = level.Tier;
        std::set<MissionType> types;
        for (const Mission& mission : level.missions) {
            // None is left out because DrawOrder yields only 1 to 7, so such a mission is never
            // drawn. Repeated types count once: two ComboMission entries and one TwisterMission
            // satisfy tier 2 but not tier 3.
            if (mission.missionType != MissionType::None) types.insert(mission.missionType);
            if (mission.Count < 1) throw std::invalid_argument(name + ": a mission needs at least one point");
        }
        if (static_cast<int>(types.size()) < level.Tier) {
            throw std::invalid_argument(name + ": fewer distinct mission types than its tier");
        }
        if (level.LimitedTime <= 0) throw std::invalid_argument(name + ": no time to play it");
    }
}

std::vector<MissionType> DrawOrder(base::RandomGenerator& random) {
    std::vector<int> slots(7, 0);
    for (int& slot : slots) {
        int value = 0;
        // The empty slots count as holding 0, so 0 is never kept and the result is an order of 1 to 7.
        do value = random.Int(0, 8);
        while (std::ranges::find(slots, value) != slots.end());
        // Stored only after the search, so the slot being filled still holds 0 during it; that is
        // why 0 is refused even for the seventh slot.
        slot = value;
    }
    std::string logged = "randomArray: ";
    std::vector<MissionType> order;
    for (int slot : slots) {
        order.push_back(static_cast<MissionType>(slot));
        logged += std::to_string(slot) + ", ";
    }
    base::Log("{}", logged);
    return order;
}

std::vector<SingleMission> DrawMissions(const MissionStats& level, int currentLevel, base::RandomGenerator& random) {
    std::vector<SingleMission> drawn;
    for (MissionType type : DrawOrder(random)) {
        // Tested between types, not between candidates, so the result can exceed Tier: with Tier
        // 2, a type with one candidate followed by a type with two gives three missions.
        if (static_cast<int>(drawn.size()) >= level.Tier) break;
        for (const Mission& candidate : level.missions) {
            if (candidate.missionType != type) continue;
            SingleMission mission;
            mission.type = type;
            mission.LevelMission = currentLevel;
            // Past level 30 each level adds one point: a Count of 5 needs 7 points on level 32.
            mission.PointNeeded = candidate.Count + std::max(0, currentLevel - 30);
            base::Log("Level: {} MissonType: {} Point needed: {}", currentLevel, base::EnumName(type),
                      mission.PointNeeded);
            drawn.push_back(mission);
        }
    }
    return drawn;
}

LevelMissions::LevelMissions(LevelTable table, base::RandomGenerator& random)
    : _table(std::move(table)), _random(random) {
    // Reads _table because the parameter has been moved from, and comes before front(), which must
    // not be called on an empty vector.
    CheckLevels(_table);
    _current = _table.levels.front();
    _currentLevel = _current.Level;
    _timeLeft = static_cast<float>(_current.LimitedTime);
}

void LevelMissions::Start() {
    _index = 0;
    _current = _table.levels.front();
    _currentLevel = _current.Level;
    _timeLeft = static_cast<float>(_current.LimitedTime);
    _requested = MissionState::None;
    Enter(MissionState::Prepare);
}

void LevelMissions::Update(float dt) {
    if (_state == MissionState::None) return;
    // The change comes before any time is counted, so this frame's dt already belongs to the new
    // state.
    if (_requested != MissionState::None && _requested != _state) {
        const MissionState next = _requested;
        Exit();
        Enter(next);
    }
    switch (_state) {
        case MissionState::Prepare:
            _count += dt;
            if (_count >= kPrepareSeconds) Request(MissionState::Inprogress);
            break;
        case MissionState::Inprogress:
            _count += dt;
            // Recomputed from _count, so a value given to SetTimeLimitedLevel lasts only until the
            // next update here and does not move the deadline.
            _timeLeft = _duration - _count;
            if (_count >= _duration) Request(MissionState::Failed);
            break;
        default: break;
    }
}

void LevelMissions::Enter(MissionState state) {
    // Set before any callback runs, so a listener that reads State() sees the new state. The
    // missions are likewise ready before onPrepare, though not yet at the announcement of 1.
    _state = state;
    _count = 0;
    switch (state) {
        case MissionState::Prepare:
            if (onAnnounce) onAnnounce(1);
            _timeLeft = static_cast<float>(_current.LimitedTime);
            base::Log("Mission asset: level {}", _current.Level);
            _missions = DrawMissions(_current, _currentLevel, _random);
            if (onPrepare) onPrepare();
            break;
        case MissionState::Inprogress:
            if (onAnnounce) onAnnounce(2);
            for (SingleMission& mission : _missions) mission.counting = true;
            _doneMissions = 0;
            _duration = static_cast<float>(_current.LimitedTime);
            if (onInprogress) onInprogress();
            break;
        case MissionState::Succeed:
            if (onAnnounce) onAnnounce(3);
            if (onDoneAllMission) onDoneAllMission();
            base::Log("Mission {} Succeed", _currentLevel);
            if (onCountMission) onCountMission();
            break;
        case MissionState::Failed:
            if (onAnnounce) onAnnounce(3);  // the same value as Succeed
            if (onMissionFailed) onMissionFailed();
            base::Log("Mission {} Failed", _currentLevel);
            for (SingleMission& mission : _missions) mission.counting = false;
            Request(MissionState::Prepare);  // a new draw for the same level, should the run go on
            if (onGameOver) onGameOver(kFailPenalty);
            break;
        default: break;
    }
}

void LevelMissions::Exit() {
    // Cleared before Enter runs, so that a request made inside Enter, as Failed does, survives
    // until the next Update.
    _requested = MissionState::None;
    if (_state == MissionState::Inprogress) {
        for (SingleMission& mission : _missions) mission.counting = false;
    } else if (_state == MissionState::Succeed) {
        // Leaving Failed does not come here, so _current stays and the same level is drawn again.
        NextLevel();
    }
}

void LevelMissions::NextLevel() {
    if (_index + 1 < _table.levels.size()) {
        _current = _table.levels[++_index];
        _currentLevel = _current.Level;
    } else {
        base::LogWarning("IS LEVEL 30?");
        // _index stays on the last entry and its missions are reused, while only _currentLevel
        // rises; _current.Level keeps the table's number. A last level 30 with 60 seconds is
        // followed by 31 with 80 and 32 with 100.
        ++_currentLevel;
        _current.RewardStar += kRaiseReward;
        _current.LimitedTime += kRaiseTime;
    }
    _timeLeft = static_cast<float>(_current.LimitedTime);
}

void LevelMissions::Count(MissionType type, int chainLength) {
    if (_state != MissionState::Inprogress) return;
    for (size_t i = 0; i < _missions.size(); ++i) {
        SingleMission& mission = _missions[i];
        if (!mission.counting || mission.type != type) continue;
        if (type == MissionType::ComboMission) {
            base::Log("Combo X{}", chainLength);
            // On level 3 a chain growing from 3 to 6 scores at 4, 5 and 6; from level 8 on only
            // length 9 scores.
            if (!mission.CountsChain(chainLength)) continue;
        }
        ++mission.CurrentPoint;
        if (onPointChange) onPointChange(i);
        if (mission.Done()) {
            // Stops the mission from taking further points, so it adds to _doneMissions only once.
            mission.counting = false;
            if (onMissionDone) onMissionDone(i);
            if (++_doneMissions >= static_cast<int>(_missions.size())) Request(MissionState::Succeed);
        }
    }
}

void LevelMissions::StarArrived() {
    if (++_starsArrived < _current.Tier) return;
    _starsArrived = 0;
    // Paid before Exit, because NextLevel replaces the reward in _current with the next level's.
    if (onLevelScored) onLevelScored(_current.RewardStar);
    // Straight on to the next level, without waiting for a frame.
    Exit();
    Enter(MissionState::Prepare);
}

}  // namespace game::cyclopuff
