// What the victory and the defeat panel share: reporting the end of the battle, and the ways out of it. The time scale
// is 0 for as long as either shows, so everything on them runs on real time.
#pragma once

#include "backend/records/battle_records.h"
#include "core/audio/audio_name.h"
#include "core/constants.h"
#include "engine/rig/rig.h"
#include "engine/widgets/button.h"
#include "telemetry/logic/analytic.h"

namespace game {

// A light pulse and the reward sound.
void CelebrateReward();

class ResultPanel : public engine::Component {
public:
    FIELDS(_animation, _banner, _bannerSeat, _details, _buttons, _tapToContinueButton, _backToMainMenuButton,
           _replayButton);

    void Start() override;

protected:
    using Placement = BrekConstant::AdsTrackingFunction;

    struct Outcome {
        const char* name;  // in the battle's history and in analytics
        const char* clip;
        AudioName jingle;
        Placement mainMenuAd;
        Placement replayAd;
    };

    explicit ResultPanel(Outcome outcome) : _outcome(outcome) {}

    // ---- The end of the battle ----
    static EndGameRequest BuildRequest(int levelId, std::optional<std::vector<int>> passedMissions);
    void NoteOutcome() const;  // in the battle's history, which the device keeps where it holds the books
    static void RecoverFromTimeOut();

    // ---- The screen ----
    void BeginShow();
    virtual void OnTapToContinue() = 0;
    void ShowButtons();  // the banner steps aside for the details; harmless to repeat

    // ---- Leaving ----
    // The streak invite and an interstitial come first; `go` runs with the time scale back at 1.
    void Leave(Placement placement, bool refreshLeaderboard, Action go);
    static void PromoteEndgameHistoryOnExit();
    static void GoToMainMenu();
    static void ReloadBattle();
    void Track(Analytic event) const;

    int _currentPlayLevel = 0;
    Ref<Node> _banner;
    Ref<engine::Button> _tapToContinueButton;

private:
    void OnClickBackToMainMenuButton();
    void OnClickRetryButton();

    Outcome _outcome;
    bool _isLeaving = false;
    Ref<engine::Rig> _animation;
    Ref<Node> _bannerSeat;
    Ref<Node> _details;  // the rewards, or the ways to get stronger
    Ref<Node> _buttons;
    Ref<engine::Button> _backToMainMenuButton;
    Ref<engine::Button> _replayButton;
};

}  // namespace game
