// The referral centre: a full screen with a way back and two tabs, Join rewards and Invite friends, each with its dot.
// It gets a configuration to show (from the medallion's hand-off, the cache or a fetch of its own), credits the rewards
// that the answer says are owed, builds both tabs into the shared store and redraws the one in sight.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "referral/referral_crediting.h"
#include "referral/referral_services.h"
#include "referral/referral_widgets.h"

namespace game {

class ReferralCenterView : public engine::Component {
public:
    NESTED_ENUM(ReferralTab, JoinRewards, InviteFriends);
    static constexpr ReferralTab DefaultTab = ReferralTab::InviteFriends;

    FIELDS(_btnBack, _btnTabJoinRewards, _btnTabInviteFriends, _imgTabJoinRewards, _imgTabInviteFriends,
           _txtTabJoinRewards, _txtTabInviteFriends, _notiTabJoinRewards, _notiTabInviteFriends, _sprTabSelected,
           _sprTabUnselected, _panelJoinRewards, _panelInviteFriends);

    std::function<bool()> Loader;
    ReferralClaimCrediting Crediting;  // the owed rewards of an answer, the re-login and the reachability
    std::function<bool()> FlagReader, BadgeSourceProbe, InFlightProbe;

    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    bool BeginLoad();
    bool Reload() { return BeginLoad(); }
    void ShowTab(ReferralTab tab);
    ReferralTab CurrentTab() const { return _currentTab; }
    void MarkTabCaptionFacesDirty() { _captionsDirty = true; }
    bool IsLoadingShown() const { return _loadingShown; }
    const std::string& LastPresentedKey() const { return _lastPresentedKey; }
    bool OwnLoadOutstanding() const;
    void OnConfigResult(const ReferralConfigResult& result);

private:
    void EnsureSeams();
    void SettlePendingRewards(const ReferralConfigResponse& response);
    void PublishAndRedraw(const ReferralConfigResponse& body, bool fromCache);
    void RefreshActivePanel();
    void ReconcileBadgeFlags(const ReferralConfigResponse& body);
    void PaintTabDots();
    void HideLoading();
    void SetDecorations(bool on);

    Ref<engine::Button> _btnBack, _btnTabJoinRewards, _btnTabInviteFriends;
    Ref<engine::Image> _imgTabJoinRewards, _imgTabInviteFriends;
    Ref<engine::Label> _txtTabJoinRewards, _txtTabInviteFriends;
    Ref<Node> _notiTabJoinRewards, _notiTabInviteFriends;
    engine::Picture _sprTabSelected, _sprTabUnselected;
    Ref<Node> _panelJoinRewards, _panelInviteFriends;

    ReferralTab _currentTab = DefaultTab;
    std::string _lastPresentedKey;
    bool _loadingShown = false;
    bool _ownLoadInFlight = false;
    int _ownLoadEpoch = 0;
    bool _cacheSourcedAnswer = false;
    bool _captionsDirty = true;
    int _languageRevision = 0;
    ReferralCaptionFaceSync::Band _captionBand;
};

// Each showing of the referral screen, for analytics.
class ReferralScreenViewedReporter : public engine::Component {
public:
    FIELDS(_location);
    std::string Location() const { return _location.empty() ? "MAIN_MENU" : _location; }
    void OnEnable() override;

private:
    std::string _location = "MAIN_MENU";
};

}  // namespace game
