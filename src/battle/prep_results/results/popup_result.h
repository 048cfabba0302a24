// The end of a battle. The popup has the victory or the defeat reported, refreshes what that may have changed, reveals
// a new tower or power-up, and shows the panel. Every wait is bounded: the player always gets a way out.
#pragma once

#include <functional>

#include "core/player/level_map_info.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "telemetry/logic/analytic.h"
#include "ui/popups/popup_manager.h"

namespace game {

class BrekUnlockNewTower;
class PopupResultDefeat;
class PopupResultVictory;

class BrekPopupResult : public engine::Component, public ResultPopup {
public:
    static constexpr int MAX_RESULT_FLOW_ATTEMPTS = 2;
    static constexpr float RESULT_FLOW_ATTEMPT_TIMEOUT = 7;  // real seconds

    FIELDS(_resultVictory, _resultDefeat, _unlockNewTower, _levelText, _shareButton);

    void SetStatus(bool isVictory) override;
    void OnpopupResult(bool isVictory);  // shows the panel

    // Hears of a tap on Share, with the level. Assign a new hook to reset it.
    struct ShareHook {
        ShareHook();
        std::function<void(Analytic, int)> report;
    };
    static ShareHook& ShareAnalytics();

    void OnCreate() override;

private:
    // What the level unlocks, and how the player stood with it before the win was counted.
    struct Prize {
        std::string newTower;  // empty when there is none, or it was owned
        std::string powerUp;
        bool powerUpWasOwned = false;
        bool powerUpHadNoUses = false;
    };

    void GetLevelDetail();
    Prize NotePrize() const;
    engine::Routine WaitSendAPI(bool isVictory);
    engine::Routine EnsurePots();
    engine::Routine SendOutcome(bool isVictory);
    engine::Routine RefreshTowers();
    void RefreshPowerUps();
    bool Reveal(const Prize& prize);
    void OnClickedShare();

    Ref<PopupResultVictory> _resultVictory;
    Ref<PopupResultDefeat> _resultDefeat;
    Ref<BrekUnlockNewTower> _unlockNewTower;
    Ref<engine::Label> _levelText;
    Ref<engine::Button> _shareButton;

    std::shared_ptr<LevelDetail> _levelDetail;  // null for a level that no table knows
    int _currentPlayLevel = 1;
    int _currentLevel = 0;  // the highest reached, before this battle
};

}  // namespace game
