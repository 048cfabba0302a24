// The score of a Cyclopuff run: only finished levels add to it (their reward stars); beetles, bubbles and time add
// nothing. The keeper also counts the levels finished, the beetles knocked out, the run time and the bubble chains:
// each bubble lengthens the chain up to 9, a beetle's death breaks it, and the result shows how often each length
// was reached.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace game::cyclopuff {

class ScoreKeeper {
public:
    static constexpr int kLongestChain = 9;

    int rewardBaseScore = 100;  // score points a unit of the shown reward figure

    std::function<void(int)> onScore;  // the new score
    std::function<void(int)> onChain;  // the new chain length

    void ResetData();  // a run's preparation: the combo counts, beetles, time and score
    void RewardMission(int reward);
    void CountMission() { ++_mission; }
    void CountEliminatedEnemies() { ++_eliminated; }
    void ResetCountCombo() { _countCombo = 0; }
    int CountCombo();  // a bubble was taken; the new chain length
    void SetTime(float seconds) { _time = seconds; }

    int GetScore() const { return _score; }
    int GetMission() const { return _mission; }
    int GetEliminatedEnemies() const { return _eliminated; }
    int GetCountCombo() const { return _countCombo; }
    float GetTime() const { return _time; }
    const std::array<int, kLongestChain>& GetCombo() const { return _combo; }
    int GetRewards() const;  // score / rewardBaseScore, 0 without a base

private:
    int _score = 0, _mission = 0, _eliminated = 0, _countCombo = 0;
    float _time = 0;
    std::array<int, kLongestChain> _combo{};  // entry k - 1: how often the chain reached length k
};

// "mm:ss" of whole seconds, the minutes not capped (3725 s is 62:05).
std::string FormatTimer(float seconds);
// A count in short: plain below 100000, then thousands with one decimal and "K", millions and thousand millions with
// two and "M" or "B", rounded half to even.
std::string AbbreviateNumber(long long count);

}  // namespace game::cyclopuff
