/*
 * Draws the Invite friends tab and carries out its two kinds of claim, for ladder milestones and
 * for stacked mission rewards. Bind keeps a copy of the tab's data, and each later draw lays the
 * session's newer states over that copy. A claim tap passes its guards, disables the button and
 * calls a hook. The answer comes back to a handler that updates the session before the badge and
 * the widgets, then credits the reward and may celebrate. The two claims keep separate codes and
 * in-flight checks, so one does not hold up the other. EnsureHooks must run before a hook is
 * called.
 */
#include "referral/referral_panels.h"

#include "backend/client/api_utils.h"
#include "base/log.h"
#include "base/strings.h"
#include "core/audio/audio_manager.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "engine/text/translator.h"
#include "engine/widgets/layout.h"
#include "offline/logic/pending_reward_planner.h"
#include "platform/ports.h"
#include "platform/share_port.h"
#include "referral/logic/referral_badges.h"
#include "referral/logic/referral_keys.h"
#include "referral/referral_center_view.h"
#include "referral/referral_flows.h"
#include "referral/referral_ftue.h"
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

// A device without a share sheet keeps the text on the clipboard instead.
void ShareOrCopy(const std::string& text, Action onCopied) {
    // The text is captured by value because the answer may come after the caller's string is gone.
    // onCopied runs only when the text went to the clipboard, and may be empty.
    platform::Use<platform::SharePort>().Share({.text = text}, [text, onCopied](platform::ShareAnswer answer) {
        if (answer.shared) return;
        engine::Input::SetClipboard(text);
        if (onCopied) onCopied();
    });
}

}  // namespace

// The Invite friends tab: the own code, the activity ladder, the invite missions and the friends invited.

REGISTER_COMPONENT(ReferralInviteFriendsPanel);

void ReferralInviteFriendsPanel::EnsureHooks() {
    // Only empty hooks are filled, so ones set from outside stay and calling this again changes
    // nothing. OnEnable, the share and claim taps and both answer handlers call it before they use
    // a hook.
    Crediting.EnsureDefaults();
    if (!Sharer)
        Sharer = [this](const std::string& text) {
            ShareOrCopy(text, base::Owned(this, [this] {
                            if (_toast) _toast->Show();
                        }));
        };
    if (!ClaimInFlightProbe) ClaimInFlightProbe = &ReferralActivityClaimService::IsInFlight;
    if (!RowClaimInFlightProbe) RowClaimInFlightProbe = &ReferralInviteMissionClaimService::IsInFlight;
    if (!Claimer)
        Claimer = [this](const std::string& code) {
            return ReferralActivityClaimService::TryClaim(
                code, base::Owned(this, [this](ReferralActivityClaimResult result) { HandleClaimResult(result); }));
        };
    if (!RowClaimer)
        RowClaimer = [this](const std::string& code, int count, const std::string& uuid) {
            return ReferralInviteMissionClaimService::TryClaim(
                code, count, uuid, base::Owned(this, [this](ReferralInviteMissionClaimResult result) {
                    HandleInviteClaimResult(result);
                }));
        };
    if (!Celebrator)
        Celebrator = [this](const std::vector<ReferralRewardEntry>& rewards, const std::vector<std::string>& owned) {
            if (ReferralClaimCelebration* celebration = CelebrationOf(*this)) return celebration->Show(rewards, owned);
            base::LogWarning(
                "[ReferralInviteFriendsPanel] QVT-5994 — no ReferralClaimCelebration under the referral centre, so the "
                "claim was credited but not celebrated.");
        };
    if (!ReloadTabHook)
        ReloadTabHook = [this] {
            ReferralCenterView* centre = CentreOf(*this);
            // True only if the centre was found and a load began; the answer handlers then leave
            // out the generic error, since the tab is being loaded again.
            return centre && centre->BeginLoad();
        };
}

void ReferralInviteFriendsPanel::OnCreate() {
    _copyButton->onClick.Clear();
    _copyButton->onClick.Subscribe(this, &ReferralInviteFriendsPanel::CopyCodeToClipboard);
    _shareButton->onClick.Clear();
    _shareButton->onClick.Subscribe(this, &ReferralInviteFriendsPanel::SharePackage);
    _totalFriendsButton->onClick.Clear();
    _totalFriendsButton->onClick.Subscribe(this, &ReferralInviteFriendsPanel::ShowInvitedFriends);
}

void ReferralInviteFriendsPanel::OnEnable() {
    EnsureHooks();
    if (_scroll) {
        _scroll->onValueChanged.Unsubscribe(this);
        _scroll->onValueChanged.Subscribe(this, [this](Vec2) {
            if (_ladder) _ladder->CloseTooltip();
        });
    }
    _captionsDirty = true;
    Bind(TabData());
    Report(Analytic::REFERRAL_INVITE_CLICKED, AnalyticParam::LOCATION, ReferralAnalyticsValues::LocationReferralCenter);
    if (_shareButton) ReferralFtueSpotlight::TryShowShareFinger(_shareButton.Get());
}

void ReferralInviteFriendsPanel::OnDisable() {
    if (_scroll) _scroll->onValueChanged.Unsubscribe(this);
    ReferralFtueSpotlight::HideShareFinger();
    // A claim still in flight is settled and credited as usual, but its answer then finds no tap
    // waiting for it when the celebration is decided.
    _awaitingRequestUuid.reset();
}

void ReferralInviteFriendsPanel::LateUpdate() {
    // A language change makes the formatted count stale as well as the captions, so both are
    // redone. The exchange below clears the flag, and frames without a change stop there.
    if (const int revision = engine::LanguageRevision(); revision != _languageRevision) {
        _languageRevision = revision;
        _captionsDirty = true;
        WriteTotalFriends();
    }
    if (!std::exchange(_captionsDirty, false)) return;
    ReferralCaptionFaceSync::Apply({_copyCaption.Get(), _shareCaption.Get()}, _captionBand, false);
}

const ReferralInviteFriendsTab* ReferralInviteFriendsPanel::TabData() const {
    if (const auto& built = ReferralRuntimeData::InviteFriends()) return &*built;
    const ReferralCenterConfig* config = ReferralCenterConfig::Shared();
    return config && config->InviteFriends ? &*config->InviteFriends : nullptr;
}

void ReferralInviteFriendsPanel::Bind(const ReferralInviteFriendsTab* tab) {
    if (!tab) return;
    // The panel's own copy outlives a replacement of the runtime data, and claim answers that
    // arrive later read it. A null tab leaves the last drawing in place.
    _boundTab = *tab;
    _code = tab->MyReferralCode;
    if (_codeLabel) _codeLabel->SetPlainText(_code);
    if (_ladder) {
        // Both callbacks are in place before the ladder is bound, so its first drawing can already
        // ask for the session's status.
        _ladder->ClaimRequested = [this](const std::string& code) { OnMilestoneClaimTapped(code); };
        _ladder->StatusOverride = [this](const std::string& code) { return MilestoneSessionStatus(code); };
        _ladder->Bind(&*_boundTab);
    }
    BindRows(_boundTab->Rows);
    if (_stackNote) ReferralText::Show(*_stackNote, _boundTab->StackNoteText);
    WriteTotalFriends();
    ScrollToTop(*this, _scroll.Get());
}

// The back end's lifetime count, which may be more than the friends that the list shows.
void ReferralInviteFriendsPanel::WriteTotalFriends() {
    if (!_boundTab || !_totalFriendsLabel) return;
    _totalFriendsLabel->SetPlainText(
        ReferralText::Format(_totalFriendsKey, _totalFriendsFormat, std::to_string(_boundTab->TotalFriendsInvited)));
}

void ReferralInviteFriendsPanel::BindRows(const std::vector<ReferralMissionRow>& rows) {
    if (!_rowContainer) return;
    int i = 0;
    for (const ReferralMissionRow& authored : rows) {
        // Children are reused by position. With three rows and five children, children 0 to 2 are
        // bound and the last loop switches off 3 and 4.
        ReferralRewardRow* widget = RowAt<ReferralRewardRow>(*_rowContainer, i++, _rowTemplate);
        if (!widget) continue;
        // The session's state is laid over a copy of the row, so _boundTab stays as it was loaded
        // and every redraw starts from there.
        const ReferralMissionRow row = ReferralInviteRowOverlay::Apply(
            authored, ReferralSession::Current().TryGetInviteMissionState(authored.MissionCode));
        widget->GetNode()->SetActive(true);
        // The last argument keeps the claim button off for the row whose claim is still
        // unanswered, even when the rows are redrawn meanwhile. With no claim running, the
        // comparison is with an empty code.
        widget->Bind(
            &row, row.State, [this](const std::string& code) { OnInviteRowClaimTapped(code); },
            row.MissionCode != _rowClaimingCode.value_or(""));
    }
    for (; i < _rowContainer->ChildCount(); ++i) _rowContainer->Child(i)->SetActive(false);
}

void ReferralInviteFriendsPanel::RebindRows() {
    if (_boundTab) BindRows(_boundTab->Rows);
}

std::optional<std::string> ReferralInviteFriendsPanel::ShareText() const {
    const ReferralCenterConfig* config = ReferralCenterConfig::Shared();
    // Without a config, a share package or a code there is nothing to share; Copy and Share both
    // turn that into the generic error.
    if (!config || !config->SharePackage || base::IsBlank(_code)) return std::nullopt;
    return ReferralShareText::Build(config, config->SharePackage->CaptionKey, _code);
}

void ReferralInviteFriendsPanel::CopyCodeToClipboard() {
    const std::optional<std::string> text = ShareText();
    if (!text || text->empty()) return Message(K::ErrorTitle, K::ErrGeneric);
    engine::Input::SetClipboard(*text);
    Report(Analytic::REFERRAL_CODE_COPIED);
    if (_toast) _toast->Show();
}

void ReferralInviteFriendsPanel::SharePackage() {
    const std::optional<std::string> text = ShareText();
    if (!text || text->empty()) return Message(K::ErrorTitle, K::ErrGeneric);
    EnsureHooks();
    Sharer(*text);
    Report(Analytic::REFERRAL_LINK_SHARED);
    // Counts the tap, not the outcome: nothing here waits for the share sheet's answer before the
    // event is sent and the finger is retired.
    ReferralFtueSpotlight::NotifyShareTapped();
}

void ReferralInviteFriendsPanel::ShowInvitedFriends() {
    PlayButtonSound();
    if (BrekPopupManager* popups = BrekPopupManager::Existing())
        popups->ShowPopup(BrekConstant::Popup::ReferralInvitedFriends);
}

std::optional<std::string> ReferralInviteFriendsPanel::MilestoneSessionStatus(const std::string& code) const {
    return ReferralSession::Current().TryGetMilestoneStatus(code);
}

void ReferralInviteFriendsPanel::Message(const std::string& titleKey, const std::string& bodyKey) {
    _lastPresentedKey = bodyKey;
    ReferralText::ShowMessage(titleKey, bodyKey);
}

void ReferralInviteFriendsPanel::NoResponseMessage() {
    const auto [title, body] = ReferralOfflineCopy::ForNoResponse(Crediting.ReachabilityProbe());
    Message(title, body);
}

void ReferralInviteFriendsPanel::OnMilestoneClaimTapped(const std::string& code) {
    EnsureHooks();
    if (code.empty() || ClaimInFlightProbe()) return;
    if (!Crediting.ReachabilityProbe()) return Message(K::NoticeTitle, K::NetworkRequired);
    if (_ladder) _ladder->SetClaimInteractable(false);
    // Set before Claimer runs, in case the answer comes within the call. _claimingCode ends with
    // the answer, while _celebratingCode lasts until the celebration is decided.
    _claimingCode = _celebratingCode = code;
    // False means that no claim was started, so the codes and the button are put back here instead
    // of in the answer handler.
    if (!Claimer(code)) {
        _claimingCode.reset();
        _celebratingCode.reset();
        if (_ladder) _ladder->SetClaimInteractable(true);
    }
}

void ReferralInviteFriendsPanel::RecomputeActivityBadge() {
    if (!_boundTab) return;
    std::map<std::string, std::string> states;
    for (const ReferralMilestoneEntry& entry : _boundTab->Milestones) {
        if (entry.MilestoneCode.empty()) continue;
        // Everything that is not claimable is entered as LOCKED, claimed milestones included, as
        // the badge asks only for a claimable one. Claimed, claimable and locked become LOCKED,
        // CLAIMABLE, LOCKED.
        states[entry.MilestoneCode] =
            ReferralMilestone::IsClaimable(&entry, MilestoneSessionStatus(entry.MilestoneCode)) ? "CLAIMABLE"
                                                                                                : "LOCKED";
    }
    ReferralBadgeState& badges = ReferralBadgeState::Current();
    badges.ApplyLocalFlags(ReferralBadgeRecompute::WithActivityPoints(
        badges.Flags, ReferralBadgeRecompute::AnyActivityMilestoneClaimable(&states)));
}

void ReferralInviteFriendsPanel::HandleClaimResult(const ReferralActivityClaimResult& result) {
    EnsureHooks();
    _claimingCode.reset();
    using enum ReferralActivityClaimOutcome;
    if (result.Outcome != Success) {
        _celebratingCode.reset();
        if (_ladder) _ladder->SetClaimInteractable(true);
        bool reloading = false;
        if (result.Outcome == SessionExpired) Crediting.ReauthHook();
        if (ReferralActivityClaimErrors::ShouldReloadTab(result.Outcome)) reloading = ReloadTabHook();
        const std::string key = result.Outcome == NotEnoughReferrals ? K::ErrNotEnoughReferrals : K::ErrGeneric;
        // A started reload replaces the generic message, and the no-response one with it, but
        // ErrNotEnoughReferrals is still shown. A panel that is no longer active shows nothing.
        if ((reloading && key == K::ErrGeneric) || !IsActiveAndEnabled()) return;
        if (result.Outcome == NoResponse) return NoResponseMessage();
        return Message(K::ErrorTitle, key);
    }
    // Applied first, since the badge and the ladder's redraw both read the session's status. The
    // status stays CLAIMED even when the crediting below applies nothing.
    ReferralSession::Current().ApplyMilestoneStatus(result.MilestoneCode, "CLAIMED");
    RecomputeActivityBadge();
    if (_ladder && _boundTab) _ladder->Bind(&*_boundTab);
    Report(Analytic::REFERRAL_REWARD_CLAIMED, AnalyticParam::CLAIM_TYPE,
           ReferralAnalyticsValues::ClaimTypeActivityPoints);
    if (!result.PendingReward) return _celebratingCode.reset();
    const PendingRewardApplyResult applied = Crediting.Credit(base::WriteKind::PlayersAction, {*result.PendingReward});
    if (!applied.AnyApplied()) {
        base::LogWarning(
            "[ReferralInviteFriendsPanel] QVT-5994 — claim for '{}' was not credited locally (group refused, or the "
            "applied-reward set is not hydrated yet). The debt is durable server-side and replays on every channel, so "
            "the next tab load or snapshot pull pays it. No celebration.",
            result.MilestoneCode);
        return _celebratingCode.reset();
    }
    // The answer must be for the milestone tapped last, and its own reward must be among those
    // credited; another applied reward is not enough.
    const bool celebrate = !result.MilestoneCode.empty() && result.MilestoneCode == _celebratingCode.value_or("") &&
                           IsCredited(applied, *result.PendingReward);
    std::vector<std::string> owned;
    // Skipped grants can belong to other rewards, so only those with this reward's source and
    // group are passed on to the celebration.
    const std::string key =
        PendingRewardPlanner::MakeKey(result.PendingReward->rewardSource, result.PendingReward->rewardGroup);
    for (const SkippedTowerGrant& skipped : applied.SkippedTowerGrants) {
        if (!skipped.ItemCode.empty() &&
            PendingRewardPlanner::MakeKey(skipped.RewardSource, skipped.RewardGroup) == key)
            owned.push_back(skipped.ItemCode);
    }
    _celebratingCode.reset();
    if (!celebrate || !IsActiveAndEnabled() || !_boundTab) return;
    for (const ReferralMilestoneEntry& entry : _boundTab->Milestones) {
        if (entry.MilestoneCode == result.MilestoneCode) return Celebrator(entry.Rewards, owned);
    }
}

std::optional<ReferralMissionRow> ReferralInviteFriendsPanel::DrawnRow(const std::string& code) const {
    if (!_boundTab) return std::nullopt;
    for (const ReferralMissionRow& row : _boundTab->Rows) {
        if (row.MissionCode == code)
            return ReferralInviteRowOverlay::Apply(row, ReferralSession::Current().TryGetInviteMissionState(code));
    }
    return std::nullopt;
}

int ReferralInviteFriendsPanel::DrawnPendingCount(const std::string& code) const {
    const auto row = DrawnRow(code);
    return row ? row->StackCount : 0;
}

ReferralRewardRow* ReferralInviteFriendsPanel::RowWidget(const std::string& code) const {
    if (!_rowContainer) return nullptr;
    for (Node* child : _rowContainer->Children()) {
        ReferralRewardRow* row = child->Get<ReferralRewardRow>();
        // A switched-off child may still carry the code of an earlier binding, so only active ones
        // are compared.
        if (row && child->IsActiveSelf() && row->MissionCode() == code) return row;
    }
    return nullptr;
}

void ReferralInviteFriendsPanel::OnInviteRowClaimTapped(const std::string& code) {
    EnsureHooks();
    if (code.empty() || RowClaimInFlightProbe()) return;
    const auto row = DrawnRow(code);
    // The count is the one drawn, with the session's state over it. Below 1 there is nothing to
    // claim, and the tap ends without a message.
    if (!row || row->StackCount < 1) return;
    if (!Crediting.ReachabilityProbe()) return Message(K::NoticeTitle, K::NetworkRequired);
    if (ReferralRewardRow* widget = RowWidget(code)) widget->SetClaimInteractable(false);
    _rowClaimingCode = code;
    // The same count goes to the ticket and to the claim. The uuid stands for this tap and is
    // later set against the one the answer echoes.
    _awaitingRequestUuid = ReferralInviteClaimTickets::BeginTap(code, row->StackCount);
    if (!RowClaimer(code, row->StackCount, *_awaitingRequestUuid)) {
        _rowClaimingCode.reset();
        _awaitingRequestUuid.reset();
        if (ReferralRewardRow* widget = RowWidget(code)) widget->SetClaimInteractable(true);
    }
}

void ReferralInviteFriendsPanel::RecomputeInviteBadge() {
    if (!_boundTab) return;
    std::map<std::string, ReferralInviteMissionState> states;
    for (const ReferralMissionRow& row : _boundTab->Rows) {
        // Takes the count as drawn, so a claim's new state must be in the session before this
        // runs.
        if (!row.MissionCode.empty()) states[row.MissionCode] = {DrawnPendingCount(row.MissionCode), std::nullopt};
    }
    ReferralBadgeState& badges = ReferralBadgeState::Current();
    badges.ApplyLocalFlags(ReferralBadgeRecompute::WithInviteMissions(
        badges.Flags, ReferralBadgeRecompute::AnyInviteMissionPending(&states)));
}

void ReferralInviteFriendsPanel::HandleInviteClaimResult(const ReferralInviteMissionClaimResult& result) {
    EnsureHooks();
    using enum ReferralInviteClaimOutcome;
    // Has to be cleared before RebindRows, which would otherwise draw this row with its claim
    // button off.
    _rowClaimingCode.reset();
    // Read before the session changes, since the new state alters this count. With 3 drawn and 2
    // sent, AfterSettled has to be given 3 and 2.
    const int drawn = DrawnPendingCount(result.MissionCode);
    // These two answers leave open whether the claim went through, so the ticket is marked
    // unanswered; each other outcome settles it.
    if (result.Outcome == Unknown || result.Outcome == NoResponse) {
        ReferralInviteClaimTickets::MarkUnanswered(result.MissionCode);
    } else {
        ReferralInviteClaimTickets::Settle(result.MissionCode);
    }
    if (ReferralInviteClaimErrors::IsFinalPaidAnswer(result.Outcome)) {
        ReferralSession::Current().ApplyInviteMissionState(
            result.MissionCode, ReferralInviteMissionLocalState::AfterSettled(drawn, result.ClaimCountSent));
        RecomputeInviteBadge();
        if (result.Outcome == Success)
            Report(Analytic::REFERRAL_REWARD_CLAIMED, AnalyticParam::CLAIM_TYPE,
                   ReferralAnalyticsValues::ClaimTypeInviteMissions);
    } else if (result.Outcome == ClaimCountStale) {
        // The count sent no longer matched the server's. Its correction becomes the session's
        // state; without a usable one the session is left as it was.
        if (const auto state = ReferralInviteMissionLocalState::FromCorrection(result.MissionState)) {
            ReferralSession::Current().ApplyInviteMissionState(result.MissionCode, *state);
            RecomputeInviteBadge();
        }
    }
    RebindRows();
    if (ReferralRewardRow* widget = RowWidget(result.MissionCode)) widget->SetClaimInteractable(true);
    // Tested apart from the outcome, so a reward that comes with an answer other than Success is
    // credited too.
    if (result.PendingReward) {
        if (!Crediting.Credit(base::WriteKind::PlayersAction, {*result.PendingReward}).AnyApplied()) {
            base::LogWarning(
                "[ReferralInviteFriendsPanel] QVT-5995 — invite claim for '{}' was not credited locally (group already "
                "applied, group refused, or the applied-reward set is not hydrated yet). The debt is durable "
                "server-side "
                "and replays on both array channels, so the next tab load or snapshot pull pays it. No push, and no "
                "error copy.",
                result.MissionCode);
        }
    }
    bool reloading = false;
    if (result.Outcome == SessionExpired) Crediting.ReauthHook();
    if (ReferralInviteClaimErrors::ShouldReloadTab(result.Outcome)) reloading = ReloadTabHook();
    // Needs the uuid of the waiting tap, so it must run before the reset below. Whether the
    // crediting applied plays no part, unlike in the milestone's celebration.
    const bool celebrate = ReferralInviteClaimCelebrationRule::ShouldShow(
        _awaitingRequestUuid.value_or(""), result.EchoedRequestUuid, &result.DisplayReward);
    _awaitingRequestUuid.reset();
    if (celebrate && IsActiveAndEnabled())
        Celebrator(ReferralRewardChipBuilder::Build(result.DisplayReward, ReferralCenterConfig::Shared()), {});
    if (result.Outcome == BadRequest) {
        base::LogWarning(
            "[ReferralInviteFriendsPanel] QVT-5995 — REFERRAL_INVITE_MISSIONS_CLAIM answered 400 (bean validation: "
            "blank "
            "missionCode, or claimCount < 1). That is a client bug — the badge the tap read must be >= 1, and a badge "
            "of "
            "0 means the row is LOCKED and its button must not be reachable at all.");
    }
    // These end without an error message: the claim is paid, the count was out of date, the tab is
    // being reloaded, or the panel is not active.
    if (result.Outcome == Success || result.Outcome == AlreadyClaimed || result.Outcome == ClaimCountStale ||
        reloading || !IsActiveAndEnabled())
        return;
    if (result.Outcome == NoResponse) return NoResponseMessage();
    Message(K::ErrorTitle, K::ErrGeneric);
}

}  // namespace game
