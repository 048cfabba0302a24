// Ends the battle, once: it watches for the win, hears of the defeat, stops the clock and brings up the result.
#pragma once

#include "core/singleton.h"

namespace game {

class EnemyBossWaveAdapter;

class BrekEndGameManager : public Singleton<BrekEndGameManager> {
public:
    FIELDS(_adapter);

    enum class Outcome { Undecided, Won, Lost };

    void Update() override;

    void ShowWinStatus();
    void ShowDefeatStatus();  // a pest has left the map
    bool IsShowResult() const { return _outcome != Outcome::Undecided; }
    Outcome GetOutcome() const { return _outcome; }

    // The story that follows the boss of the level being played. The callback runs even when there is none to show.
    static void ShowCutScene(Action callback);

private:
    bool End(Outcome outcome);

    Ref<EnemyBossWaveAdapter> _adapter;
    Outcome _outcome = Outcome::Undecided;
};

}  // namespace game
