// The health that a tower loses while a boss holds it disabled. It is taken in whole points once a second, and adds
// up to exactly rate x duration however the ticks fall.
#pragma once

namespace game {

// Percent of the tower's full health a second.
struct BossDisableDrainTuning {
    static constexpr float BossWormDefault = 4;
    static constexpr float BeetleKingDefault = 5;
    static constexpr float ScorpionKingDefault = 9;
    static constexpr float HornetQueenDefault = 6;

    static BossDisableDrainTuning& Active();
    void Reset() { *this = {}; }

    float BossWorm = BossWormDefault;
    float BeetleKing = BeetleKingDefault;
    float ScorpionKing = ScorpionKingDefault;
    float HornetQueen = HornetQueenDefault;
};

class TowerDisableDrain {
public:
    static constexpr float TickIntervalSeconds = 1;
    static constexpr float BoundaryEpsilon = 1e-4f;

    TowerDisableDrain(float ratePercentPerSecond, float durationSeconds);

    // Both give the health to take now.
    int Tick(float deltaTime, float currentEffectiveMaxHp);
    int Bill(float seconds, float maxHp);

    int ExpectedTotalHp(float effectiveMaxHp) const;
    float RatePercentPerSecond() const { return _rate; }
    float DurationSeconds() const { return _duration; }
    float RemainingSeconds() const { return _remaining; }
    float ElapsedSeconds() const { return _duration - _remaining; }
    bool IsFinished() const { return _remaining <= 0; }
    int DeliveredHp() const { return _deliveredHp; }

private:
    float _rate;
    float _duration;
    float _remaining;
    float _billedSeconds = 0;
    double _owedHp = 0;
    int _deliveredHp = 0;
};

}  // namespace game
