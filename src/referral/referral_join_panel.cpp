/*
 * Runs two separate flows on one panel: submitting a friend's code and claiming join rewards row
 * by row. An entry state of Idle, Submitting or Referred decides which widgets show and whether
 * the code field accepts input, while row states are resolved from the session's mission statuses
 * at each bind. Backend calls, reachability checks and the celebration go through replaceable
 * function hooks, which EnsureHooks must fill before they are called. Replies return to
 * HandleResult and HandleClaimResult, which update the panel before they show a message or a
 * celebration.
 */
#include "referral/referral_panels.h"

#include "backend/client/api_utils.h"
#include "base/log.h"
#include "base/strings.h"
#include "core/audio/audio_manager.h"
#include "core/audio/haptic_feedback_controller.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "engine/text/translator.h"
#include "engine/widgets/layout.h"
#include "offline/logic/pending_reward_planner.h"
#include "referral/logic/referral_badges.h"
#include "referral/logic/referral_keys.h"
#include "referral/referral_center_view.h"
#include "referral/referral_flows.h"
#include "referral/referral_panel_parts.h"
#include "referral/referral_tabs.h"
#include "referral/referral_texts.h"
#include "telemetry/analytics_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/system_popup.h"

namespace game {
namespace {

using K = ReferralLocalizationKeys;
using namespace referral_panel;

}  // namespace

// The Join rewards tab: a friend's code to enter, or who invited the player, and the join rewards to claim.

REGISTER_COMPONENT(ReferralJoinRewardsPanel);

// Fills only the hooks that are still empty, so one assigned beforehand is kept and repeated calls
// change nothing. Each path that uses a hook calls this first, because a reply or a tap must not
// depend on OnEnable having run.
void ReferralJoinRewardsPanel::EnsureHooks() {
    Crediting.EnsureDefaults();
    if (!Submitter)
        Submitter = [this](const std::string& code) {
            ReferralEnterCodeService::EnterCode(
                code, base::Owned(this, [this](ReferralEnterCodeResult result) { HandleResult(result); }));
        };
    if (!InFlightProbe) InFlightProbe = &ReferralEnterCodeService::IsInFlight;
    if (!ClaimInFlightProbe) ClaimInFlightProbe = &ReferralClaimService::IsInFlight;
    if (!Claimer)
        Claimer = [this](const std::string& code) {
            return ReferralClaimService::TryClaim(
                code, base::Owned(this, [this](ReferralClaimResult result) { HandleClaimResult(result); }));
        };
    if (!Celebrator)
        Celebrator = [this](const std::vector<ReferralRewardEntry>& rewards) {
            if (ReferralClaimCelebration* celebration = CelebrationOf(*this)) return celebration->Show(rewards);
            base::LogWarning(
                "[ReferralJoinRewardsPanel] QVT-5984 — no ReferralClaimCelebration under the referral centre, so the "
                "claim was credited but not celebrated.");
        };
    if (!ReloadTabHook)
        ReloadTabHook = [this] {
            // False means no load was started, either for want of a centre or because it declined;
            // HandleClaimResult then shows an error instead.
            ReferralCenterView* centre = CentreOf(*this);
            return centre && centre->BeginLoad();
        };
}

void ReferralJoinRewardsPanel::OnCreate() {
    // Cleared first so that Submit is not subscribed alongside handlers already on the button.
    _confirm->onClick.Clear();
    _confirm->onClick.Subscribe(this, &ReferralJoinRewardsPanel::Submit);
    _input->onValueChanged.Subscribe(this, [this](const std::string&) { RefreshConfirmInteractable(); });
    RefreshConfirmInteractable();
}

void ReferralJoinRewardsPanel::OnEnable() {
    EnsureHooks();
    Refresh();
}

void ReferralJoinRewardsPanel::LateUpdate() {
    // The invited-by label holds finished text, so a language change has to rewrite it. The other
    // states need nothing here, since EnterReferredState writes the label afresh.
    if (const int revision = engine::LanguageRevision(); revision != _languageRevision) {
        _languageRevision = revision;
        if (_state == EntryState::Referred) WriteInvitedBy();
    }
}

void ReferralJoinRewardsPanel::OnDisable() {
    // Forgets the celebration but not the claim: a reply that arrives after the panel closes is
    // still credited, yet no longer matches a code to celebrate, even if the panel has been
    // reopened by then.
    _celebratingCode.reset();
}

void ReferralJoinRewardsPanel::Refresh() {
    Bind(TabData());
    ApplySessionState();
}

const ReferralJoinRewardsTab* ReferralJoinRewardsPanel::TabData() const {
    // Data built at run time wins over the shared config. With neither, the result is null and
    // Bind leaves the panel as it was.
    if (const auto& built = ReferralRuntimeData::JoinRewards()) return &*built;
    const ReferralCenterConfig* config = ReferralCenterConfig::Shared();
    return config && config->JoinRewards ? &*config->JoinRewards : nullptr;
}

void ReferralJoinRewardsPanel::Bind(const ReferralJoinRewardsTab* tab) {
    if (!tab) return;
    if (_placeholder) ReferralText::Show(*_placeholder, tab->FriendCodePlaceholder);
    BindRows(tab->Rows);
    // Scrolling belongs here and not in BindRows, so refreshing the rows after a claim keeps the
    // player's place in the list.
    ScrollToTop(*this, _scroll.Get());
}

// The session overrides the row's own state only for CLAIMABLE and CLAIMED. A row stored as Locked
// whose session status is CLAIMED resolves to Claimed; with another status, or none, the stored
// state stands.
ReferralRewardState ReferralJoinRewardsPanel::ResolveRowState(const ReferralMissionRow* row) const {
    if (!row) return ReferralRewardState::Locked;
    if (const auto status = ReferralSession::Current().TryGetMissionStatus(row->MissionCode)) {
        if (*status == "CLAIMABLE") return ReferralRewardState::Claimable;
        if (*status == "CLAIMED") return ReferralRewardState::Claimed;
    }
    return row->State;
}

void ReferralJoinRewardsPanel::BindRows(const std::vector<ReferralMissionRow>& rows) {
    // Copied before anything else so that the addresses given to the widgets point into the
    // member, not into a caller's temporary. The result handlers also read this list, so it is
    // kept even when there is no container.
    _boundRows = rows;
    if (!_rowContainer) return;
    int i = 0;
    for (const ReferralMissionRow& row : _boundRows) {
        ReferralRewardRow* widget = RowAt<ReferralRewardRow>(*_rowContainer, i++, _rowTemplate);
        if (!widget) continue;
        widget->GetNode()->SetActive(true);
        widget->Bind(&row, ResolveRowState(&row), [this](const std::string& code) { OnClaimTapped(code); }, true);
    }
    // Hides children left over from a longer list: with 3 rows and 5 children, i ends at 3 and
    // children 3 and 4 are switched off.
    for (; i < _rowContainer->ChildCount(); ++i) _rowContainer->Child(i)->SetActive(false);
}

void ReferralJoinRewardsPanel::ApplySessionState() {
    EnsureHooks();
    // Referred is sticky: once the panel has entered it, a refresh stays there even if the session
    // does not report a referral.
    if (_state == EntryState::Referred || ReferralSession::Current().IsReferred()) return EnterReferredState();
    // A submission still running when the panel is shown again puts it back in Submitting, so the
    // code cannot be sent twice.
    InFlightProbe() ? EnterSubmitting() : EnterIdle();
}

void ReferralJoinRewardsPanel::RefreshConfirmInteractable() {
    if (_confirm) _confirm->SetInteractable(_state == EntryState::Idle && !base::IsBlank(EnteredCode()));
}

// The state is set before the button is refreshed, because RefreshConfirmInteractable reads it.
// The typed code is left in the field, so after a failure the player can correct it.
void ReferralJoinRewardsPanel::EnterIdle() {
    _state = EntryState::Idle;
    if (_invitedByPlank) _invitedByPlank->SetActive(false);
    for (const Ref<Node>& widget : _entryWidgets) {
        if (widget) widget->SetActive(true);
    }
    if (_input) _input->SetInteractable(true);
    RefreshConfirmInteractable();
}

void ReferralJoinRewardsPanel::EnterSubmitting() {
    _state = EntryState::Submitting;
    if (_invitedByPlank) _invitedByPlank->SetActive(false);
    for (const Ref<Node>& widget : _entryWidgets) {
        if (widget) widget->SetActive(true);
    }
    if (_input) _input->SetInteractable(false);
    if (_confirm) _confirm->SetInteractable(false);
}

void ReferralJoinRewardsPanel::EnterReferredState() {
    _state = EntryState::Referred;
    for (const Ref<Node>& widget : _entryWidgets) {
        if (widget) widget->SetActive(false);
    }
    if (_invitedByPlank) _invitedByPlank->SetActive(true);
    WriteInvitedBy();
}

void ReferralJoinRewardsPanel::WriteInvitedBy() {
    if (!_invitedByLabel) return;
    const auto& referrer = ReferralSession::Current().ReferredBy();
    // A nickname is a player's word: it is shown as it stands, never read as markup.
    _invitedByLabel->SetPlainText(referrer && !referrer->nickName.empty()
                                      ? ReferralText::Format(K::InvitedBy, InvitedByFallback, referrer->nickName)
                                      : ReferralText::Text(K::InvitedByUnknown, InvitedByUnknownFallback));
}

// Pass bodyIsKey as false when the body is already finished text, as the success message is;
// otherwise it is looked up as a key. Without a popup manager nothing is shown.
void ReferralJoinRewardsPanel::Message(const std::string& titleKey, const std::string& body, bool bodyIsKey) {
    if (BrekPopupManager* popups = BrekPopupManager::Existing())
        popups->ShowMessage(ReferralText::Text(titleKey), bodyIsKey ? ReferralText::Text(body) : body,
                            BrekConstant::ButtonMessage::Ok, {}, false, {}, BrekPopupManager::kMessageTextSize);
}

void ReferralJoinRewardsPanel::Submit() {
    EnsureHooks();
    const std::string code = EnteredCode();
    // The state is checked here as well as on the button, and the probe also catches a request
    // that this panel's state does not reflect.
    if (_state != EntryState::Idle || base::IsBlank(code) || InFlightProbe()) return;
    if (!Crediting.ReachabilityProbe()) {
        _lastPresentedKey = K::NetworkRequired;
        return Message(K::NoticeTitle, K::NetworkRequired);
    }
    // Must come before Submitter: if the reply arrived during that call, entering Submitting
    // afterwards would overwrite the state HandleResult had set and lock the field.
    EnterSubmitting();
    if (BrekPopupManager* popups = BrekPopupManager::Existing()) popups->ShowLoading();
    Submitter(code);
}

void ReferralJoinRewardsPanel::HandleResult(const ReferralEnterCodeResult& result) {
    EnsureHooks();
    if (BrekPopupManager* popups = BrekPopupManager::Existing()) popups->HideLoading();
    _lastPresentedKey = K::KeyFor(result.Outcome);
    using enum ReferralEnterCodeOutcome;
    switch (result.Outcome) {
        case Success: {
            Report(Analytic::REFERRAL_ATTRIBUTED);
            std::vector<std::string> codes;
            for (const ReferralMissionRow& row : _boundRows) codes.push_back(row.MissionCode);
            const auto updates = ReferralJoinLadderUpdater::Plan(codes, result.JoinMissionsUpdated);
            if (!updates.empty())
                base::Log("[ReferralJoinRewardsPanel] QVT-5982 — {} join rung(s) unlocked by this code.",
                          updates.size());
            // Rebinding resolves each row against the session again, so newly claimable rungs show
            // without reloading the tab.
            BindRows(std::vector<ReferralMissionRow>(_boundRows));
            if (BrekAudioManager* audio = BrekAudioManager::Instance()) audio->PlaySfx(AudioName::Reward);
            if (HapticFeedbackController* haptics = HapticFeedbackController::Instance()) haptics->PlayLightVibration();
            EnterReferredState();
            const auto& referrer = ReferralSession::Current().ReferredBy();
            const std::string invitedBy =
                referrer && !referrer->nickName.empty()
                    ? ReferralText::Format(K::InvitedBy, InvitedByFallback, referrer->nickName)
                    : ReferralText::Text(K::InvitedByUnknown, InvitedByUnknownFallback);
            return Message(K::NoticeTitle, ReferralText::Text(K::CodeAccepted) + "\n" + invitedBy, false);
        }
        // The player counts as referred even though this code was not accepted. If the session
        // holds no referrer, the label falls back to the unknown-inviter text.
        case AlreadyReferred: EnterReferredState(); return Message(K::ErrorTitle, _lastPresentedKey);
        case NoResponse: {
            EnterIdle();
            // Reachability is probed again because the connection may have changed since Submit,
            // and the chosen body replaces the key recorded above.
            const auto [title, body] = ReferralOfflineCopy::ForNoResponse(Crediting.ReachabilityProbe());
            _lastPresentedKey = body;
            return Message(title, body);
        }
        // Starts reauthentication, then falls through to Idle so the same code can be submitted
        // again.
        case SessionExpired: Crediting.ReauthHook(); [[fallthrough]];
        default: EnterIdle(); return Message(K::ErrorTitle, _lastPresentedKey);
    }
}

// Finds a row by its code rather than its index. Returns null when there is no container or no
// match, so callers must check.
ReferralRewardRow* ReferralJoinRewardsPanel::RowWidget(const std::string& code) const {
    if (!_rowContainer) return nullptr;
    for (Node* child : _rowContainer->Children()) {
        ReferralRewardRow* row = child->Get<ReferralRewardRow>();
        if (row && row->MissionCode() == code) return row;
    }
    return nullptr;
}

void ReferralJoinRewardsPanel::OnClaimTapped(const std::string& code) {
    EnsureHooks();
    // One claim at a time: a tap on another row is ignored while a claim is in flight.
    if (code.empty() || ClaimInFlightProbe()) return;
    if (!Crediting.ReachabilityProbe()) {
        _lastPresentedKey = K::NetworkRequired;
        return Message(K::NoticeTitle, K::NetworkRequired);
    }
    if (ReferralRewardRow* widget = RowWidget(code)) widget->SetClaimInteractable(false);
    // Both are set before Claimer runs, so a reply delivered during the call finds them. They
    // differ in lifetime: OnDisable clears only the celebrating code.
    _claimingCode = _celebratingCode = code;
    // False means the claim did not start, so both codes are dropped and the button is enabled
    // again.
    if (!Claimer(code)) {
        _claimingCode.reset();
        _celebratingCode.reset();
        if (ReferralRewardRow* widget = RowWidget(code)) widget->SetClaimInteractable(true);
    }
}

void ReferralJoinRewardsPanel::FailureCopy(ReferralClaimOutcome outcome) {
    // A failure that arrives while the panel is hidden stays silent.
    if (!IsActiveAndEnabled()) return;
    if (outcome == ReferralClaimOutcome::NoResponse) {
        const auto [title, body] = ReferralOfflineCopy::ForNoResponse(Crediting.ReachabilityProbe());
        _lastPresentedKey = body;
        return Message(title, body);
    }
    _lastPresentedKey = K::ErrGeneric;
    Message(K::ErrorTitle, K::ErrGeneric);
}

void ReferralJoinRewardsPanel::HandleClaimResult(const ReferralClaimResult& result) {
    EnsureHooks();
    _claimingCode.reset();
    if (!result.IsOk()) {
        _celebratingCode.reset();
        if (ReferralRewardRow* widget = RowWidget(result.MissionCode)) widget->SetClaimInteractable(true);
        if (result.Outcome == ReferralClaimOutcome::SessionExpired) Crediting.ReauthHook();
        // When the ladder is stale, a reload that starts takes the place of the error message.
        if (ReferralClaimErrors::IsStaleLadder(result.Outcome) && ReloadTabHook()) return;
        return FailureCopy(result.Outcome);
    }
    // Comes before the badge and row updates because both read the session through
    // ResolveRowState; later, the claimed row would still count as claimable.
    ReferralSession::Current().ApplyMissionStatus(result.MissionCode, "CLAIMED");
    std::map<std::string, std::string> states;
    for (const ReferralMissionRow& row : _boundRows) {
        // Claimed is folded into LOCKED, as only claimable rows matter to the badge. Rows that are
        // Claimed, Claimable and Locked give LOCKED, CLAIMABLE and LOCKED.
        if (!row.MissionCode.empty())
            states[row.MissionCode] = ResolveRowState(&row) == ReferralRewardState::Claimable ? "CLAIMABLE" : "LOCKED";
    }
    ReferralBadgeState& badges = ReferralBadgeState::Current();
    badges.ApplyLocalFlags(
        ReferralBadgeRecompute::WithJoinRewards(badges.Flags, ReferralBadgeRecompute::AnyJoinRewardClaimable(&states)));
    BindRows(std::vector<ReferralMissionRow>(_boundRows));
    Report(Analytic::REFERRAL_REWARD_CLAIMED, AnalyticParam::CLAIM_TYPE, ReferralAnalyticsValues::ClaimTypeJoin);
    if (!result.PendingReward) return _celebratingCode.reset();
    // Crediting does not depend on the panel being visible; only the celebration does.
    const PendingRewardApplyResult applied = Crediting.Credit(base::WriteKind::PlayersAction, {*result.PendingReward});
    if (!applied.AnyApplied()) {
        base::LogWarning(
            "[ReferralJoinRewardsPanel] QVT-5984 — claim for '{}' was not credited locally (group refused, or the "
            "applied-reward set is not hydrated yet). The debt is durable server-side and replays on every channel, so "
            "the next tab load or snapshot pull pays it. No celebration.",
            result.MissionCode);
        return _celebratingCode.reset();
    }
    // The empty check is needed because value_or turns an unset code into an empty string, which a
    // reply without a code would otherwise match.
    const bool celebrate = !result.MissionCode.empty() && result.MissionCode == _celebratingCode.value_or("") &&
                           IsCredited(applied, *result.PendingReward);
    _celebratingCode.reset();
    if (!celebrate || !IsActiveAndEnabled()) return;
    for (const ReferralMissionRow& row : _boundRows) {
        // The celebration shows the rewards listed on the bound row, so a code no longer in the
        // list celebrates nothing.
        if (row.MissionCode == result.MissionCode) return Celebrator(row.Rewards);
    }
}

}  // namespace game
