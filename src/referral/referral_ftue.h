// The referral programme's first-time prompts: a spotlight on the main menu's medallion until the player has opened the
// referral centre once, then every few days a pointing finger until they tap Share, and inside the centre a finger at
// the Share button. The prompt is drawn by the menu tutorials' overlay; this decides when, and what it shows.
#pragma once

#include <cstdint>
#include <functional>

#include "base/event.h"
#include "base/ref.h"
#include "engine/types.h"
#include "referral/logic/referral_rules.h"

namespace engine {
class Button;
}

namespace game {

// What draws a prompt: the spotlight view on the menu tutorials' overlay.
class ReferralFtuePresenter : public base::Tracked {
public:
    virtual ~ReferralFtuePresenter() = default;
    virtual void Show(ReferralFtueVisual visual, Node* anchor, engine::Button* medallion) = 0;
    virtual void TearDown() = 0;
    virtual bool IsShowing() const = 0;

    base::Event<> Tapped, MedallionTapped, TornDown;
    std::function<bool()> StillHolds;
};

struct ReferralFtueEnvironment {
    static std::function<ReferralFtueGateInputs()>& Probe();  // used instead of the screens when set
    static ReferralFtueGateInputs Read();
    static bool AnyBlockingPopupUp();
};

struct ReferralFtueRow;

// The prompts' state, kept on the signed-in account's row; the seams stand in for the row and the clock when set.
struct ReferralFtueStore {
    struct Seams {
        std::function<ReferralFtueRow()> StateReader;
        std::function<void(const ReferralFtueRow&)> StateWriter;
        std::function<std::int64_t()> Clock;  // Unix seconds
    };
    static Seams& Collaborators();
    static ReferralFtueState Read();
    static void Write(const ReferralFtueState& state);
    static void MarkReferralOpened();
    static void MarkShareTapped();
    static void StampNudgeDismissed();
    static std::int64_t Now();
};

class ReferralFtueSpotlight {
public:
    enum class Prompt { None, MainMenuSpotlight, MainMenuNudge, ShareFinger };

    struct Seams {
        std::function<ReferralFtueState()> StateReader;
        std::function<std::int64_t()> Clock;
        std::function<double()> MonotonicClock;
        std::function<ReferralFtueGateInputs()> EnvironmentProbe;
        std::function<int()> NudgeIntervalDays;
        std::function<bool(ReferralFtueVisual)> PresenterShow;
        std::function<void()> PresenterHide;
        std::function<void()> MedallionClicker;
        std::function<void()> ShareTappedPersister, ReferralOpenedPersister, NudgeAnchorStamper;
        std::function<void(const std::string&)> AnalyticsReporter;
        std::function<void()> MenuReasker;
    };
    static Seams& Collaborators();
    // Where the default PresenterShow finds its view: by default the spotlight view on the scene's tutorial overlay.
    static std::function<ReferralFtuePresenter*()>& ViewResolver();

    static void TryShowOnMainMenu(engine::Button* medallion, Node* anchor);
    static void NotifyMainMenuBusy();
    static void HideAll();
    static void TryShowShareFinger(engine::Button* shareButton);
    static void HideShareFinger();
    static void NotifyShareTapped();
    static void NotifyReferralCenterOpened();

    static ReferralFtueVisual Showing();
    static bool IsShowing() { return Showing() != ReferralFtueVisual::None; }
    static bool IsShowingShareFinger();

    // From the bound view.
    static void OnOverlayTapped();
    static void OnMedallionTapped();
    static void OnPresenterTornDown();
    static bool ReconcileTick();

    static void Reset();
};

}  // namespace game
