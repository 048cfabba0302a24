// The referral centre's small parts: a reward cell and a mission row of either tab, the activity ladder with its chests
// and the tooltip that opens over one, the celebration of what a claim paid, and the pill that says the share text was
// copied. They draw what the panels give them and report taps back; they send nothing.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "referral/logic/referral_ladders.h"
#include "referral/referral_center_config.h"

namespace engine {
class CanvasGroup;
}

namespace game {

// Levels a row of auto-sized captions to one size, so that when one must shrink its neighbours shrink with it.
struct ReferralCaptionFaceSync {
    // Kept by whoever calls Apply and passed by reference, so its contents outlast one call. A new
    // band has cached false and both bounds at 0, so those zeros stand for no size yet.
    struct Band {
        float floor = 0, ceiling = 0;
        bool cached = false;
    };
    static void Apply(const std::vector<engine::Label*>& labels, Band& band, bool skipInactive = true);
};

// The picture of a reward: its own icon, else that of its kind.
engine::Picture ReferralRewardPicture(const ReferralRewardEntry& entry);

class ReferralRewardItem : public engine::Component {
public:
    FIELDS(_icon, _amount);
    void Bind(const ReferralRewardEntry* entry);
    engine::Label* AmountLabel() const { return _amount.Get(); }

private:
    Ref<engine::Image> _icon;
    Ref<engine::Label> _amount;
};

class ReferralRewardRow : public engine::Component {
public:
    FIELDS(_title, _ratioBox, _ratioLabel, _rewardContainer, _rewardTemplate, _claimedRoot, _claimRoot, _lockedRoot,
           _claimButton, _multiplier, _notice);

    using ClaimCallback = std::function<void(const std::string& missionCode)>;
    // Without the last two arguments, the row binds with an empty claim handler and an
    // interactable claim. The handler takes the mission code as a string, so one function can
    // serve many rows.
    void Bind(const ReferralMissionRow* row, ReferralRewardState state, ClaimCallback onClaim = {},
              bool claimInteractable = true);
    void SetClaimInteractable(bool interactable);
    const std::string& MissionCode() const { return _missionCode; }
    engine::Button* ClaimButton() const { return _claimButton.Get(); }

private:
    Ref<engine::Label> _title;
    Ref<Node> _ratioBox;
    Ref<engine::Label> _ratioLabel;
    Ref<Node> _rewardContainer;
    std::string _rewardTemplate;
    Ref<Node> _claimedRoot, _claimRoot, _lockedRoot;
    Ref<engine::Button> _claimButton;
    Ref<engine::Label> _multiplier;
    Ref<Node> _notice;

    std::string _missionCode;
    ReferralCaptionFaceSync::Band _amountBand;
};

// The state drawn comes from the ladder entry together with an optional status that overrides it.
// StateOf and IsClaimable are static, so an owner can ask about an entry without having a widget
// for it.
class ReferralMilestone : public engine::Component {
public:
    FIELDS(_glow, _pulseGlow, _claimedArt, _claimableArt, _lockedArt, _node, _nodeOn, _nodeOff, _points, _chestButton,
           _tick, _towerBadge);
    static constexpr float PulseMinAlpha = 0.35f;
    static constexpr float PulseLegSeconds = 0.9f;

    void Bind(const ReferralMilestoneEntry* entry, const std::optional<std::string>& statusOverride = std::nullopt);
    void SetHighlighted(bool highlighted);
    // Reads the tween itself, not the request flag: a pulse may have been asked for and not be
    // playing.
    bool IsPulsing() const { return _pulse.IsPlaying(); }
    static ReferralMilestoneVisualState StateOf(const ReferralMilestoneEntry* entry,
                                                const std::optional<std::string>& statusOverride);
    // The null test comes first, so a missing entry is never claimable and StateOf is not reached
    // with it. Pass the same override as to Bind, or the answer can differ from what is drawn.
    static bool IsClaimable(const ReferralMilestoneEntry* entry,
                            const std::optional<std::string>& statusOverride = std::nullopt) {
        return entry && StateOf(entry, statusOverride) == ReferralMilestoneVisualState::Claimable;
    }
    engine::Button* ChestButton() const { return _chestButton.Get(); }
    // Locked until a state has been resolved, so a milestone that was never bound also answers
    // Locked.
    ReferralMilestoneVisualState LastResolvedState() const { return _lastResolved; }

    void OnDisable() override { StopPulse(); }

private:
    void RequestPulse();
    void StopPulse();
    void UpdateGlow();

    Ref<Node> _glow, _pulseGlow, _claimedArt, _claimableArt, _lockedArt;
    Ref<engine::Image> _node;
    engine::Picture _nodeOn, _nodeOff;
    Ref<engine::Label> _points;
    Ref<engine::Button> _chestButton;
    Ref<Node> _tick;
    Ref<engine::Image> _towerBadge;

    bool _highlighted = false;
    bool _pulseRequested = false;
    ReferralMilestoneVisualState _lastResolved = ReferralMilestoneVisualState::Locked;
    engine::Tween _pulse;
};

class ReferralTooltipReward : public engine::Component {
public:
    FIELDS(_image, _amount, _label);
    // The override is a view, so its text must live at least until the call returns.
    void Bind(const ReferralRewardEntry* entry, std::string_view labelKeyOverride = {});

private:
    Ref<engine::Image> _image;
    Ref<engine::Label> _amount, _label;
};

class ReferralChestTooltip : public engine::Component {
public:
    FIELDS(_plate, _rewardContainer, _cellTemplate, _openDuration, _closeDuration);
    void SetArrowOnRight(bool arrowOnRight);
    void Bind(const std::vector<ReferralRewardEntry>& rewards);
    void Hide();
    // An active node is not enough: while it is closing, the tooltip already counts as shut,
    // though it may still be on screen.
    bool IsOpen() const { return GetNode()->IsActive() && !_isClosing; }
    void OnDisable() override;

private:
    void Show();
    void SetPlateTakesTaps(bool takes);

    Ref<Node> _plate;
    Ref<Node> _rewardContainer;
    std::string _cellTemplate;
    float _openDuration = 0.25f, _closeDuration = 0.18f;
    float _flip = 1;
    bool _isClosing = false;
};

class ReferralLadder : public engine::Component {
public:
    FIELDS(_fill, _milestoneContainer, _marker, _milestoneFractions, _endPlate, _tooltipSlots, _tooltipArrowOnRight,
           _tooltip, _dismissLayer);

    // Test this before calling it: a std::function that was never set throws
    // std::bad_function_call.
    std::function<void(const std::string&)> ClaimRequested;
    // Gives back the same optional that ReferralMilestone::Bind takes as its override; an empty
    // answer leaves the entry's own status in force.
    std::function<std::optional<std::string>(const std::string&)> StatusOverride;

    void Bind(const ReferralInviteFriendsTab* tab);
    void CloseTooltip();
    void SelectChest(int index);
    void HighlightOnly(int index);
    // Only stores the flag; nothing is redrawn here, so chests already bound are not touched by
    // this call.
    void SetClaimInteractable(bool interactable) { _claimInteractable = interactable; }
    int SelectedChest() const { return _selectedChest; }
    void OnDisable() override { CloseTooltip(); }

private:
    std::optional<std::string> OverrideFor(const ReferralMilestoneEntry& entry) const;
    void BindChests();
    void PlaceMarker();

    Ref<engine::Image> _fill;
    Ref<Node> _milestoneContainer;
    Ref<Node> _marker;
    std::vector<float> _milestoneFractions;
    Ref<engine::Label> _endPlate;
    std::vector<Ref<Node>> _tooltipSlots;
    std::vector<bool> _tooltipArrowOnRight;
    Ref<ReferralChestTooltip> _tooltip;
    Ref<engine::Button> _dismissLayer;

    bool _claimInteractable = true;
    // Held by value, so the ladder does not depend on how long the tab passed to Bind lives. It is
    // empty until a tab is stored, so check it before use.
    std::optional<ReferralInviteFriendsTab> _data;
    // -1 stands for no chest, since 0 is a valid index.
    int _selectedChest = -1;
    std::set<std::int64_t> _reportedSurplus;
};

class ReferralClaimCelebration : public engine::Component {
public:
    FIELDS(_root, _btnDismiss, _btnOk, _txtTitle, _cellContainer, _rays);
    void OnCreate() override;
    void Show(const std::vector<ReferralRewardEntry>& rewards,
              const std::vector<std::string>& alreadyOwnedItemCodes = {});
    void Hide();
    // Answers false while no root is assigned, so it can be asked before the parts are wired up.
    bool IsShown() const { return _root && _root->IsActiveSelf(); }

private:
    Ref<Node> _root;
    Ref<engine::Button> _btnDismiss, _btnOk;
    Ref<engine::Label> _txtTitle;
    Ref<Node> _cellContainer;
    Ref<Node> _rays;
};

class ReferralCopyToast : public engine::Component {
public:
    FIELDS(_root, _canvasGroup, _visibleDuration, _fadeDuration, _punchScale);
    void Show();
    void Hide();
    // Takes the epoch of the showing it was meant for. A hide left over from showing 4 can so be
    // told from one for showing 5, and need not cut the newer toast short.
    void HideIfCurrent(int epoch);
    bool IsShown() const { return _root && _root->IsActiveSelf(); }
    int ShowEpoch() const { return _showEpoch; }
    void OnDisable() override { Hide(); }

private:
    Ref<Node> _root;
    Ref<engine::CanvasGroup> _canvasGroup;
    float _visibleDuration = 1.2f, _fadeDuration = 0.12f, _punchScale = 0.15f;
    int _showEpoch = 0;
    engine::Job _autoHide;
};

}  // namespace game
