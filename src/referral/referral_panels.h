// The two tabs of the referral centre. Invite friends: the player's own code with COPY and SHARE, the activity ladder,
// the invite missions with their stacked claims and the footer that lists the friends invited. Join rewards: a
// friend's code to enter, or who invited the player, and the join rewards to claim. The back end decides every claim;
// a success is mirrored at once into the session and the badges, and its reward is credited through the ledger.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_field.h"
#include "referral/referral_center_config.h"
#include "referral/referral_crediting.h"
#include "referral/referral_services.h"
#include "referral/referral_widgets.h"

namespace game {

class ReferralCenterView;

class ReferralInviteFriendsPanel : public engine::Component {
public:
    FIELDS(_scroll, _codeLabel, _copyButton, _shareButton, _copyCaption, _shareCaption, _toast, _ladder, _rowContainer,
           _rowTemplate, _stackNote, _totalFriendsButton, _totalFriendsLabel, _totalFriendsKey, _totalFriendsFormat);

    // The hooks are plain std::function members: an unset one throws std::bad_function_call when
    // called, so it needs a target or a check first.
    std::function<void(const std::string&)> Sharer;
    std::function<bool()> ClaimInFlightProbe, RowClaimInFlightProbe;
    std::function<bool(const std::string&)> Claimer;
    // The arguments fit the mission code, claim count and request id of
    // ReferralInviteMissionClaimService::TryClaim, which returns false when nothing was sent and
    // no result will come.
    std::function<bool(const std::string&, int, const std::string&)> RowClaimer;
    std::function<void(const std::vector<ReferralRewardEntry>&, const std::vector<std::string>&)> Celebrator;
    std::function<bool()> ReloadTabHook;
    ReferralClaimCrediting Crediting;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Bind(const ReferralInviteFriendsTab* tab);
    // Binds whatever TabData returns at this moment. The tab goes by pointer, so Bind has to deal
    // with null.
    void Refresh() { Bind(TabData()); }
    const ReferralInviteFriendsTab* TabData() const;
    void BindRows(const std::vector<ReferralMissionRow>& rows);
    void RebindRows();

    void CopyCodeToClipboard();
    void SharePackage();
    void ShowInvitedFriends();
    void OnMilestoneClaimTapped(const std::string& code);
    // The optional keeps "no status for this code" apart from an empty status.
    std::optional<std::string> MilestoneSessionStatus(const std::string& code) const;
    void OnInviteRowClaimTapped(const std::string& code);
    void HandleClaimResult(const ReferralActivityClaimResult& result);
    // The service takes the outcome from the status in the answer's body, so a result can hold
    // something other than success even though the server answered with a full body.
    void HandleInviteClaimResult(const ReferralInviteMissionClaimResult& result);

    int DrawnPendingCount(const std::string& code) const;
    const std::string& LastPresentedKey() const { return _lastPresentedKey; }
    const std::optional<std::string>& AwaitingRequestUuid() const { return _awaitingRequestUuid; }
    engine::Button* ShareButton() const { return _shareButton.Get(); }

private:
    void EnsureHooks();
    std::optional<std::string> ShareText() const;
    std::optional<ReferralMissionRow> DrawnRow(const std::string& code) const;
    ReferralRewardRow* RowWidget(const std::string& code) const;
    void Message(const std::string& titleKey, const std::string& bodyKey);
    void NoResponseMessage();
    void WriteTotalFriends();
    void RecomputeActivityBadge();
    void RecomputeInviteBadge();

    Ref<engine::ScrollView> _scroll;
    Ref<engine::Label> _codeLabel;
    Ref<engine::Button> _copyButton, _shareButton;
    Ref<engine::Label> _copyCaption, _shareCaption;
    Ref<ReferralCopyToast> _toast;
    Ref<ReferralLadder> _ladder;
    Ref<Node> _rowContainer;
    std::string _rowTemplate;
    Ref<engine::Label> _stackNote;
    Ref<engine::Button> _totalFriendsButton;
    Ref<engine::Label> _totalFriendsLabel;
    std::string _totalFriendsKey = "REFERRAL_TOTAL_FRIENDS";
    // {0} takes the number: with 12 friends the text reads "Total friends invited: 12" and then
    // the arrow.
    std::string _totalFriendsFormat = "Total friends invited: {0}  >";  // when the key has no text

    std::string _code;
    // Held by value, so it does not depend on the pointer given to Bind, for instance when
    // ReferralRuntimeData replaces or clears its own tab.
    std::optional<ReferralInviteFriendsTab> _boundTab;
    // An invite claim that ends in NoResponse may still have been committed by the server, so its
    // request id has to be kept for the retry; a fresh id would make it a new claim.
    std::optional<std::string> _claimingCode, _celebratingCode, _rowClaimingCode, _awaitingRequestUuid;
    std::string _lastPresentedKey;
    ReferralCaptionFaceSync::Band _captionBand;
    // Starts true, so the captions count as out of step before the first sync.
    bool _captionsDirty = true;
    int _languageRevision = 0;
};

class ReferralJoinRewardsPanel : public engine::Component {
public:
    NESTED_ENUM(EntryState, Idle, Submitting, Referred);
    static constexpr char InvitedByFallback[] = "Invited by {0}";
    // Has no slot for a name, since a player can be known as referred without the inviter's
    // details: on AlreadyReferred the service may store an empty ReferredByDto.
    static constexpr char InvitedByUnknownFallback[] = "Invited by a friend";

    FIELDS(_scroll, _input, _placeholder, _confirm, _rowContainer, _rowTemplate, _invitedByPlank, _invitedByLabel,
           _entryWidgets);

    std::function<void(const std::string&)> Submitter;
    // There are two probes because entering a code and claiming a join reward have separate gates
    // in the services, and either can be busy while the other is free.
    std::function<bool()> InFlightProbe, ClaimInFlightProbe;
    std::function<bool(const std::string&)> Claimer;
    std::function<void(const std::vector<ReferralRewardEntry>&)> Celebrator;
    std::function<bool()> ReloadTabHook;
    ReferralClaimCrediting Crediting;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Refresh();
    const ReferralJoinRewardsTab* TabData() const;
    void Bind(const ReferralJoinRewardsTab* tab);
    void BindRows(const std::vector<ReferralMissionRow>& rows);
    void ApplySessionState();

    void Submit();
    void OnClaimTapped(const std::string& code);
    // ReferralEnterCodeService delivers its result even after an account switch, having left the
    // new session untouched, so a success here does not prove that the current session is
    // referred.
    void HandleResult(const ReferralEnterCodeResult& result);
    // Unlike code entry, a claim answered after an account switch is dropped in the service and
    // gives no result, so the claiming state must not count on one coming.
    void HandleClaimResult(const ReferralClaimResult& result);

    EntryState State() const { return _state; }
    // A missing input gives an empty string, the same as a field with nothing typed.
    std::string EnteredCode() const { return _input ? _input->Text() : ""; }
    const std::string& LastPresentedKey() const { return _lastPresentedKey; }

private:
    void EnsureHooks();
    ReferralRewardState ResolveRowState(const ReferralMissionRow* row) const;
    void RefreshConfirmInteractable();
    void EnterIdle();
    void EnterSubmitting();
    void EnterReferredState();
    void WriteInvitedBy();
    ReferralRewardRow* RowWidget(const std::string& code) const;
    void Message(const std::string& titleKey, const std::string& body, bool bodyIsKey = true);
    void FailureCopy(ReferralClaimOutcome outcome);

    Ref<engine::ScrollView> _scroll;
    Ref<engine::TextField> _input;
    Ref<engine::Label> _placeholder;
    Ref<engine::Button> _confirm;
    Ref<Node> _rowContainer;
    std::string _rowTemplate;
    Ref<Node> _invitedByPlank;
    Ref<engine::Label> _invitedByLabel;
    std::vector<Ref<Node>> _entryWidgets;

    EntryState _state = EntryState::Idle;
    // Copies of the rows, so they do not depend on the vector passed to BindRows staying alive.
    std::vector<ReferralMissionRow> _boundRows;
    std::optional<std::string> _claimingCode, _celebratingCode;
    std::string _lastPresentedKey;
    int _languageRevision = 0;
};

}  // namespace game
