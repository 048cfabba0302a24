// Hands a level either to the wave spawner or to the boss manager, and so knows when it has been won.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace game {

class BrekBossManager;
class BrekWaveManager;
struct BrekEnemyWaveList;

class EnemyBossWaveAdapter : public engine::Component {
public:
    FIELDS(_brekBossManager, _brekWaveManager);

    static constexpr float kBossDelaySeconds = 6;  // real time

    void Start() override;

    void SetBossData(std::shared_ptr<BrekEnemyWaveList> list);
    void StartBossLevel();
    bool IsEndGame() const;

private:
    Ref<BrekBossManager> _brekBossManager;
    Ref<BrekWaveManager> _brekWaveManager;
};

}  // namespace game
