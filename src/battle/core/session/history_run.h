// Opens the offline game's history of a battle, seeded with every tower, power-up and pest that may take part.
#pragma once

#include <memory>

namespace game {

class EndgameHistoryCollector;
struct BrekEnemyWaveList;
struct BrekPowerUp;
class BrekTower;

class HistoryRun {
public:
    HistoryRun();
    ~HistoryRun();

    EndgameHistoryCollector& Collector() const { return *_collector; }

    void Start(int levelId, const BrekEnemyWaveList& level, bool hasAdReward);
    void RecordGranted(const BrekTower* tower);
    void RecordGranted(const BrekPowerUp* powerUp);

private:
    struct StoredRows;

    std::unique_ptr<EndgameHistoryCollector> _collector;
    std::unique_ptr<StoredRows> _stored;  // read once, so that a grant in the thick of it never touches the store
};

}  // namespace game
