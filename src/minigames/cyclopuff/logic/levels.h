// Cyclopuff's levels: a chain of timed levels, each drawing a few missions (knock out beetles of a kind, collect
// clovers, twisters or mushrooms, reach a bubble chain) that must all be finished before the level's time runs out.
// A finished level pays its reward stars once its stars have flown to the board; a level that runs out of time costs
// the player 10 health, which ends the run. The machine runs only while the game is Running.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/named_enum.h"
#include "base/random.h"

namespace game::cyclopuff {

NAMED_ENUM(MissionType, None, ComboMission, NormalJBMission, SmartJBMission, ToughJBMission, FourLeaveGrassMission,
           TwisterMission, MushroomDestroyerMission);

struct Mission {
    int Count = 1;  // points needed
    MissionType missionType = MissionType::None;
    FIELDS(Count, missionType);
};

// One level. Its next is the following entry of the table; the last has none.
struct MissionStats {
    int Tier = 1;   // how many missions it draws, and how many stars complete it
    int Level = 1;  // the number shown
    std::vector<Mission> missions;
    int RewardStar = 0;    // score when completed
    int LimitedTime = 60;  // seconds
    FIELDS(Tier, Level, missions, RewardStar, LimitedTime);
};

struct LevelTable {
    std::vector<MissionStats> levels;
    FIELDS(levels);
};

// A table that cannot be played is refused whole: no level, a tier that falls, or fewer distinct mission types than
// the tier (the level's stars would never all arrive).
void CheckLevels(const LevelTable& table);  // throws std::invalid_argument

// One drawn mission.
struct SingleMission {
    MissionType type = MissionType::None;
    int PointNeeded = 1;
    int CurrentPoint = 0;
    int LevelMission = 1;
    bool counting = false;  // subscribed: between Inprogress and its end, until done

    bool Done() const { return CurrentPoint >= PointNeeded; }
    // Whether a chain of this length counts for a combo mission of this level.
    bool CountsChain(int length) const { return LevelMission <= 7 ? length > LevelMission : length == 9; }
};

// The random order of the seven types, then every candidate of each type in that order while fewer than Tier are drawn.
std::vector<MissionType> DrawOrder(base::RandomGenerator& random);
std::vector<SingleMission> DrawMissions(const MissionStats& level, int currentLevel, base::RandomGenerator& random);

NAMED_ENUM(MissionState, None, Prepare, Inprogress, Succeed, Failed);

class LevelMissions {
public:
    static constexpr float kPrepareSeconds = 6.5f;
    static constexpr int kFailPenalty = 10;
    static constexpr int kRaiseReward = 1500, kRaiseTime = 20;  // each level past the last asset

    LevelMissions(LevelTable table, base::RandomGenerator& random);

    // ---- What the scene hears ----
    std::function<void(int)> onAnnounce;  // the state's value on "OnGameStateChange": 1, 2, 3 (Failed too)
    std::function<void()> onPrepare;      // a level is about to start: the board hides
    std::function<void()> onInprogress;   // the board shows, one row a drawn mission
    std::function<void()> onDoneAllMission, onMissionFailed;
    std::function<void(size_t mission)> onPointChange, onMissionDone;
    std::function<void()> onCountMission;           // a level succeeded
    std::function<void(int reward)> onLevelScored;  // the level's last star arrived: its stars go to the score
    std::function<void(int damage)> onGameOver;     // the level ran out of time

    void Start();                                       // the first frame: Prepare, during the game's preparation
    void Update(float dt);                              // only while the game is Running
    void Count(MissionType type, int chainLength = 0);  // a beetle died, an item was taken, a chain grew
    void StarArrived();                                 // one of the level's stars reached the board

    MissionState State() const { return _state; }
    const MissionStats& Current() const { return _current; }
    int CurrentLevel() const { return _currentLevel; }
    float TimeLimitedLevel() const { return _timeLeft; }
    void SetTimeLimitedLevel(float seconds) { _timeLeft = seconds; }
    const std::vector<SingleMission>& Missions() const { return _missions; }

private:
    void Enter(MissionState state);
    void Exit();
    void NextLevel();
    void Request(MissionState state) { _requested = state; }

    LevelTable _table;
    base::RandomGenerator& _random;
    size_t _index = 0;
    MissionStats _current;  // this run's copy: raising it past the last level changes no later run
    int _currentLevel = 1;
    float _timeLeft = 0;
    MissionState _state = MissionState::None, _requested = MissionState::None;
    float _count = 0, _duration = 0;
    int _doneMissions = 0, _starsArrived = 0;
    std::vector<SingleMission> _missions;
};

}  // namespace game::cyclopuff
