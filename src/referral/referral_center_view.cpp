/*
 * Runs the referral screen: it gets a configuration answer, builds both tabs from it, and keeps
 * the tab dots and captions current. On opening, the answer comes from the entry handoff, from the
 * last one cached, or from a new load, and all three go through OnConfigResult. That method pays
 * pending rewards and calls PublishAndRedraw, which stores the tabs in ReferralRuntimeData before
 * the visible panel refreshes. While the screen is open it also follows badge changes and, with
 * the cache flow on, answers accepted elsewhere; OnDisable ends both subscriptions.
 */
#include "referral/referral_center_view.h"

#include "backend/client/api_config.h"
#include "base/strings.h"
#include "core/audio/audio_manager.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/text/translator.h"
#include "engine/time/timer.h"
#include "referral/logic/referral_badges.h"
#include "referral/logic/referral_keys.h"
#include "referral/logic/referral_rules.h"
#include "referral/referral_entry_gate.h"
#include "referral/referral_ftue.h"
#include "referral/referral_panels.h"
#include "referral/referral_services.h"
#include "referral/referral_tabs.h"
#include "referral/referral_texts.h"
#include "telemetry/analytics_manager.h"
#include "ui/messages.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/system_popup.h"

namespace game {
namespace {

// An unknown key gives an empty picture instead of one that points at nothing.
engine::Picture AvatarFor(const std::string& spriteKey) {
    return engine::Picture::Exists(spriteKey) ? engine::Picture(spriteKey) : engine::Picture();
}

}  // namespace

REGISTER_COMPONENT(ReferralCenterView);
REGISTER_COMPONENT(ReferralScreenViewedReporter);

// Fills only the hooks that are still empty, so any set beforehand stay in place. Calling it again
// costs little, and each entry point that needs the hooks does so.
void ReferralCenterView::EnsureSeams() {
    if (!Loader)
        Loader = [this] {
            return ReferralConfigService::TryFetch(
                base::Owned(this, [this](ReferralConfigResult result) { OnConfigResult(result); }));
        };
    Crediting.EnsureDefaults();
    if (!FlagReader) FlagReader = [] { return APIConfig::Instance()->ReferralConfigCacheFlow; };
    if (!BadgeSourceProbe) BadgeSourceProbe = &ReferralBadgeChannel::FromConfig;
    if (!InFlightProbe) InFlightProbe = &ReferralConfigService::IsInFlight;
}

void ReferralCenterView::OnCreate() {
    _btnTabJoinRewards->onClick.Subscribe(this, [this] {
        PlayButtonSound();
        ShowTab(ReferralTab::JoinRewards);
    });
    _btnTabInviteFriends->onClick.Subscribe(this, [this] {
        PlayButtonSound();
        ShowTab(ReferralTab::InviteFriends);
    });
    // The decorations come back here already, and once more in OnDisable, which also covers the
    // screen being closed some other way.
    _btnBack->onClick.Subscribe(this, [this] {
        SetDecorations(true);
        PlayButtonSound();
        MenuMessage::SendSoon(MenuMessage::kCheckReward);
    });
}

void ReferralCenterView::SetDecorations(bool on) {
    Signals::MenuDecor.Send(on);
}

void ReferralCenterView::OnEnable() {
    PlayPopupSound();
    SetDecorations(false);
    ReferralFtueSpotlight::NotifyReferralCenterOpened();
    EnsureSeams();
    const bool flagOn = FlagReader();
    if (flagOn) ReferralConfigRefreshRequest::Arm();
    bool fromCache = false;
    const std::optional<ReferralConfigResult> handed = ReferralEntryHandoff::TryConsume(&fromCache);
    if (handed) {
        // Has to be set before OnConfigResult, which takes the flag and clears it.
        _cacheSourcedAnswer = fromCache;
        OnConfigResult(*handed);
    }
    ShowTab(ReferralTab::InviteFriends);
    ReferralBadgeState::Current().OnChanged.Subscribe(this, [this](ReferralBadgeFlags) { PaintTabDots(); });
    PaintTabDots();
    if (flagOn)
        ReferralConfigAcceptance::OnAccepted().Subscribe(this, [this](const ReferralConfigResponse& body) {
            // While this screen's own load is still out, its callback will draw the answer, so
            // drawing here too would do the work twice.
            if (!OwnLoadOutstanding()) PublishAndRedraw(body, false);
        });
    _captionsDirty = true;
    // The handed answer has been dealt with above, even if it was a failure, so no second request
    // follows it.
    if (handed) return;
    const auto& cached = ReferralConfigService::Last();
    if (ReferralOpenRule::Decide(flagOn, Crediting.ReachabilityProbe(), cached.has_value()) ==
        OpenDecision::FromCache) {
        _cacheSourcedAnswer = true;
        // The cached answer is wrapped as a success, so it takes the same path as a fetched one.
        OnConfigResult({ReferralConfigOutcome::Success, cached});
    } else {
        BeginLoad();
    }
}

void ReferralCenterView::Start() {
    _captionsDirty = true;
}

void ReferralCenterView::LateUpdate() {
    // A change of language alters the captions' text, so their fit has to be worked out again.
    if (const int revision = engine::LanguageRevision(); revision != _languageRevision) {
        _languageRevision = revision;
        _captionsDirty = true;
    }
    // However many changes mark the captions within a frame, they are fitted once, after the other
    // updates.
    if (!std::exchange(_captionsDirty, false)) return;
    ReferralCaptionFaceSync::Apply({_txtTabJoinRewards.Get(), _txtTabInviteFriends.Get()}, _captionBand, false);
}

void ReferralCenterView::OnDisable() {
    SetDecorations(true);
    ReferralBadgeState::Current().OnChanged.Unsubscribe(this);
    ReferralConfigAcceptance::OnAccepted().Unsubscribe(this);
    // The screen can close before its answer comes, and the loading popup would otherwise stay up
    // over the next screen.
    HideLoading();
    if (auto* celebration = GetNode()->GetInChildren<ReferralClaimCelebration>(true)) celebration->Hide();
}

// Returns false, with no popup and no load marked as its own, when the loader does not start a
// request.
bool ReferralCenterView::BeginLoad() {
    EnsureSeams();
    if (!Loader()) return false;
    _ownLoadInFlight = true;
    _ownLoadEpoch = ReferralSessionEpoch::Current();
    _loadingShown = true;
    if (BrekPopupManager* popups = BrekPopupManager::Existing()) popups->ShowLoading();
    return true;
}

bool ReferralCenterView::OwnLoadOutstanding() const {
    // The flag alone is not enough, because only OnConfigResult clears it. If the session changes
    // or the service is no longer fetching, that answer may never come, and waiting for it would
    // block the redraws from accepted answers.
    return _ownLoadInFlight && !ReferralSessionEpoch::IsStale(_ownLoadEpoch) && InFlightProbe && InFlightProbe();
}

void ReferralCenterView::HideLoading() {
    // Only a popup that this view put up is taken down, and only once, though both OnConfigResult
    // and OnDisable call this.
    if (!std::exchange(_loadingShown, false)) return;
    if (BrekPopupManager* popups = BrekPopupManager::Existing()) popups->HideLoading();
}

void ReferralCenterView::OnConfigResult(const ReferralConfigResult& result) {
    EnsureSeams();
    _ownLoadInFlight = false;
    HideLoading();
    // The mark holds for one answer only, so it is cleared on failure as well and cannot pass to
    // the next load.
    const bool sourced = std::exchange(_cacheSourcedAnswer, false);
    if (result.IsOk()) {
        _lastPresentedKey.clear();
        SettlePendingRewards(*result.Response);
        return PublishAndRedraw(*result.Response, sourced);
    }
    if (result.Outcome == ReferralConfigOutcome::SessionExpired) Crediting.ReauthHook();
    const bool hasData = ReferralRuntimeData::HasData();
    const auto& last = ReferralConfigService::Last();
    // A failure never wipes tabs that already hold data. Without data the last good answer fills
    // them, and without that either they are built empty, so the panels have something to draw.
    if (last && !hasData) {
        PublishAndRedraw(*last, false);
    } else if (!hasData) {
        ReferralRuntimeData::SetJoinRewards(ReferralEmptyTabs::JoinRewards(ReferralCenterConfig::Shared()));
        ReferralRuntimeData::SetInviteFriends(ReferralEmptyTabs::InviteFriends(ReferralCenterConfig::Shared()));
        RefreshActivePanel();
    }
    // The answer can arrive after the screen has closed; the data above is still stored, but no
    // message pops up elsewhere.
    if (!IsActiveAndEnabled()) return;
    // No response is reported even when older data is on show. Other failures are reported only
    // when there is no earlier answer to fall back on.
    if (result.Outcome == ReferralConfigOutcome::NoResponse) {
        const auto [title, body] = ReferralOfflineCopy::ForNoResponse(Crediting.ReachabilityProbe());
        _lastPresentedKey = body;
        return ReferralText::ShowMessage(title, body);
    }
    if (!last) {
        _lastPresentedKey = ReferralLocalizationKeys::ErrGeneric;
        ReferralText::ShowMessage(ReferralLocalizationKeys::ErrorTitle, ReferralLocalizationKeys::ErrGeneric);
    }
}

void ReferralCenterView::SettlePendingRewards(const ReferralConfigResponse& response) {
    // What the back end owes, paid as the centre hears of it: the player claimed none of it here.
    Crediting.Credit(base::WriteKind::Aside, response.pendingRewards);
}

void ReferralCenterView::PublishAndRedraw(const ReferralConfigResponse& body, bool fromCache) {
    // A cached body can be older than what the session has learnt since, so it clears no invite
    // mission states and, further down, changes no badge flags.
    if (!fromCache) ReferralSession::Current().ClearInviteMissionStates();
    const ReferralCenterConfig* config = ReferralCenterConfig::Shared();
    ReferralRuntimeData::SetJoinRewards(ReferralJoinRewardsTabBuilder::Build(&body, config));
    ReferralRuntimeData::SetInviteFriends(ReferralInviteFriendsTabBuilder::Build(&body, config, &AvatarFor));
    RefreshActivePanel();
    // Comes after the tabs are stored, because ReconcileBadgeFlags reads the milestones from
    // there. It is skipped when the probe says that the badges have another source.
    if (!fromCache && !BadgeSourceProbe()) ReconcileBadgeFlags(body);
}

void ReferralCenterView::RefreshActivePanel() {
    if (_currentTab == ReferralTab::InviteFriends) {
        if (auto* panel =
                _panelInviteFriends ? _panelInviteFriends->GetInChildren<ReferralInviteFriendsPanel>(true) : nullptr)
            panel->Refresh();
    } else if (auto* panel =
                   _panelJoinRewards ? _panelJoinRewards->GetInChildren<ReferralJoinRewardsPanel>(true) : nullptr) {
        panel->Refresh();
    }
}

void ReferralCenterView::ReconcileBadgeFlags(const ReferralConfigResponse& body) {
    // Starts from the current flags, so anything not worked out below keeps its value.
    ReferralBadgeFlags flags = ReferralBadgeState::Current().Flags;
    flags.JoinRewardsUnclaimed = std::ranges::any_of(body.joinMissions, [](const JoinMissionDto& mission) {
        // A mission without a code lights no dot, whatever its status.
        return !mission.missionCode.empty() && base::EqualsIgnoreCase(mission.status, "CLAIMABLE");
    });
    // Cleared first because the loop only adds to it; with no tab or no claimable milestone it
    // stays false. The session's own status for each milestone is weighed along with the entry.
    flags.ActivityPointsUnclaimed = false;
    if (const auto& tab = ReferralRuntimeData::InviteFriends()) {
        for (const ReferralMilestoneEntry& entry : tab->Milestones)
            flags.ActivityPointsUnclaimed |= ReferralMilestone::IsClaimable(
                &entry, ReferralSession::Current().TryGetMilestoneStatus(entry.MilestoneCode));
    }
    // An answer without invite missions turns this flag off. A single pending claim is enough to
    // turn it on.
    flags.InviteMissionsUnclaimed =
        body.inviteMissions && std::ranges::any_of(body.inviteMissions->missions, [](const InviteMissionDto& mission) {
            return mission.pendingClaimCount >= 1;
        });
    ReferralBadgeState::Current().ApplyLocalFlags(flags);
}

void ReferralCenterView::ShowTab(ReferralTab tab) {
    // Set first, since RefreshActivePanel picks its panel by it. The parts below are each checked,
    // so a layout may lack some of them.
    _currentTab = tab;
    if (_panelJoinRewards) _panelJoinRewards->SetActive(tab == ReferralTab::JoinRewards);
    if (_panelInviteFriends) _panelInviteFriends->SetActive(tab == ReferralTab::InviteFriends);
    if (_imgTabJoinRewards)
        _imgTabJoinRewards->picture = tab == ReferralTab::JoinRewards ? _sprTabSelected : _sprTabUnselected;
    if (_imgTabInviteFriends)
        _imgTabInviteFriends->picture = tab == ReferralTab::InviteFriends ? _sprTabSelected : _sprTabUnselected;
    PaintTabDots();
    _captionsDirty = true;
}

void ReferralCenterView::PaintTabDots() {
    const ReferralBadgeFlags flags = ReferralBadgeState::Current().Flags;
    if (_notiTabJoinRewards) _notiTabJoinRewards->SetActive(flags.JoinRewardsTabDot());
    if (_notiTabInviteFriends) _notiTabInviteFriends->SetActive(flags.InviteFriendsTabDot());
}

void ReferralScreenViewedReporter::OnEnable() {
    // Sends one event each time the component is enabled, and none while there is no analytics
    // manager.
    if (BrekAnalyticsManager* analytics = BrekAnalyticsManager::Instance())
        analytics->AnalyticWithOneParam(Analytic::REFERRAL_SCREEN_VIEWED, AnalyticParam::LOCATION, Location());
}

}  // namespace game
