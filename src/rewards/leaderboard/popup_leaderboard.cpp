#include "rewards/leaderboard/popup_leaderboard.h"

#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "backend/session/guest_online_gate.h"
#include "base/calendar.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/leaderboard_data.h"
#include "core/screen_shape.h"
#include "engine/scene/register.h"
#include "engine/widgets/toggle.h"
#include "platform/device.h"
#include "rewards/leaderboard/leaderboard_cells.h"
#include "rewards/leaderboard/leaderboard_exchange.h"
#include "rewards/logic/leaderboard_reset_time_formatter.h"
#include "rewards/reward_screens.h"
#include "telemetry/analytics_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/system_popup.h"

namespace game {
namespace {

constexpr auto kPopupId = BrekConstant::Popup::BrekPopupLeaderboard;
constexpr int MAX_REFRESH_RETRY_ATTEMPTS = 10;
constexpr float REFRESH_RETRY_INTERVAL_SEC = 5;
constexpr float kNoRewardSeconds = 3;

BrekLeaderboardData& Boards() {
    return *BrekDataManager::Instance()->GetBrekLeaderboardData();
}

BrekPopupManager& Popups() {
    return *BrekPopupManager::Instance();
}

void LogEvent(AnalyticName name) {
    BrekAnalyticsManager::Instance()->AnalyticWithCustomKey(std::move(name));
}

bool RequireNetwork() {
    if (!platform::Device().isNetworkReachable) RewardScreens::ShowMessage("NOTICE", "NETWORK_REQUIRED");
    return platform::Device().isNetworkReachable;
}

LeaderboardData BoardOf(int week) {
    const LeaderboardData none{.me = std::nullopt};
    if (week != BrekPopupLeaderboard::kCurrentWeek) return Boards().GetRecentLeaderboardByIndex(week).value_or(none);
    const auto current = Boards().GetCurrentLeaderboard();
    return current ? LeaderboardData{current->userScoreInfo, current->me} : none;
}

}  // namespace

REGISTER_COMPONENT(BrekPopupLeaderboard);

void BrekPopupLeaderboard::TryShow() {
    const Action show = [] { Popups().ShowPopup(kPopupId); };
    if (!Economy().Rules().scoresOnDevice) return show();
    if (!RequireNetwork()) return;
    GuestOnlineGate::EnsureToken([show] {
        Popups().ShowLoading();
        LeaderboardExchange::FetchInfo(
            Owner::WholeRun(),
            [show] {
                Popups().HideLoading();
                show();
            },
            &RewardScreens::ReportNoResponse);
    });
}

void BrekPopupLeaderboard::OnCreate() {
    const bool isTablet = BrekUtils::GetDeviceType() == DeviceType::Tablet;
    _phone.content->SetActive(!isTablet);
    _tablet.content->SetActive(isTablet);
    _current = isTablet ? _tablet : _phone;
    _current.list->SetSource(this);
    _current.close->onClick.Subscribe(this, &BrekPopupLeaderboard::OnCloseButtonClicked);
    _current.claim->onClick.Subscribe(this, &BrekPopupLeaderboard::OnClickedClaim);
    for (int week = 1; week <= kCurrentWeek; ++week)
        _current.weeks.at(week - 1)->onClick.Subscribe(this, [this, week] { OnClickedChangeWeek(week); });
}

void BrekPopupLeaderboard::OnEnable() {
    PlayPopupSound();
}

void BrekPopupLeaderboard::Start() {
    const bool onDevice = Economy().Rules().scoresOnDevice;
    if (!onDevice && base::UnixNowMs() >= Boards().GetRankResetTime()) return FetchThenSetup();
    Setup();
    if (onDevice) ArmResetWait(0);
}

// So that the next opening fetches again.
void BrekPopupLeaderboard::OnDisable() {
    BrekDataManager* player = BrekDataManager::Instance();
    if (player && Economy().Rules().scoresOnDevice) player->UpdateLeaderboardInfo(std::make_shared<LeaderboardInfo>());
}

void BrekPopupLeaderboard::OnCloseButtonClicked() {
    PlayButtonSound();
    Popups().HidePopup(kPopupId);
}

// ---- The ranking ----

void BrekPopupLeaderboard::FetchThenSetup() {
    Popups().ShowLoading();
    APIUtils::GetAPI<LeaderboardInfo>(
        this, nullptr, APIConfig::Instance()->GetURI(RequestString::GET_LEADERBOARD_INFO),
        [this](const LeaderboardInfo& reply) {
            BrekDataManager::Instance()->UpdateLeaderboardInfo(std::make_shared<LeaderboardInfo>(reply));
            Setup();
            Popups().HideLoading();
        },
        [] {
            Popups().HidePopup(kPopupId);
            RewardScreens::ReportNoResponse();
        });
}

void BrekPopupLeaderboard::Setup() {
    _resetTime = Boards().GetRankResetTime();
    ShowWeek(kCurrentWeek);
    _current.claimDot->SetActive(Economy().Rules().scoresOnDevice
                                     ? !LeaderboardExchange::GetDisplayedPendingRewards().empty()
                                     : Boards().IsRewardAvailable());
    _panelReward->GetNode()->SetActive(false);
    _current.noReward->SetActive(false);
    _ticker.Stop();
    _ticker = Repeat(1, 1, [this] { ShowTimeLeft(); }, engine::Clock::Real);
    ShowTimeLeft();
    LogEvent(Analytic::LEADERBOARD);
}

void BrekPopupLeaderboard::ShowTimeLeft() {
    const std::int64_t leftMs = _resetTime - base::UnixNowMs();
    _current.time->SetText(LeaderboardResetTimeFormatter::Format(leftMs));
    if (LeaderboardResetTimeFormatter::IsElapsed(leftMs)) _ticker.Stop();
}

void BrekPopupLeaderboard::OnClickedChangeWeek(int week) {
    PlayButtonSound();
    ShowWeek(week < 1 ? kCurrentWeek : week > kCurrentWeek ? 1 : week);
    if (_currentWeek != kCurrentWeek)
        LogEvent(fmt::format("{}_WEEK_{}", base::EnumName(Analytic::LEADERBOARD_HISTORY), _currentWeek));
}

void BrekPopupLeaderboard::ShowWeek(int week) {
    _currentWeek = week;
    _shown = BoardOf(week);
    _current.weeks.at(week - 1)->SetIsOnWithoutNotify(true);
    _current.list->Reload();
    _current.rankMe->Setup(_shown.me, true, GetDisplayedRewardVersion());
    _current.timeHolder->SetActive(week == kCurrentWeek);
}

int BrekPopupLeaderboard::GetDisplayedRewardVersion() const {
    return Boards().GetRewardVersionForWeek(_currentWeek == kCurrentWeek ? "CURRENT"
                                                                         : fmt::format("WEEK_{}", _currentWeek));
}

int BrekPopupLeaderboard::GetNumberOfCells() {
    return static_cast<int>(_shown.userScoreInfo.size());
}

Node* BrekPopupLeaderboard::GetCellView(engine::RecyclingList& list, int index) {
    const UserScoreInfo& row = _shown.userScoreInfo.at(index);
    auto* cell = list.TakeCell<BrekPLComponent>(_rowTemplate);
    cell->Setup(row, _shown.me && _shown.me->rank == row.rank, GetDisplayedRewardVersion());
    return cell->GetNode();
}

// ---- The turn of the week ----

void BrekPopupLeaderboard::ArmResetWait(float atLeastSeconds) {
    const float secondsLeft = static_cast<float>(_resetTime - base::UnixNowMs()) / 1000;
    _nextRefresh.Stop();
    _nextRefresh = After(secondsLeft > 0 ? secondsLeft : atLeastSeconds, [this] { FireRefresh(); });
}

void BrekPopupLeaderboard::FireRefresh() {
    LeaderboardExchange::FetchInfo(
        this,
        [this] {
            _refreshRetryAttempts = 0;
            Setup();
            ArmResetWait(REFRESH_RETRY_INTERVAL_SEC);  // the back end may not have begun the new week yet
        },
        [this] { OnRefreshFailed(); });
}

void BrekPopupLeaderboard::OnRefreshFailed() {
    _refreshRetryAttempts = (_refreshRetryAttempts + 1) % MAX_REFRESH_RETRY_ATTEMPTS;
    if (_refreshRetryAttempts > 0) _nextRefresh = After(REFRESH_RETRY_INTERVAL_SEC, [this] { FireRefresh(); });
}

// ---- The reward ----

void BrekPopupLeaderboard::OnClickedClaim() {
    if (_isClaiming) return;
    Economy().Rules().scoresOnDevice ? ClaimPending() : ClaimAvailable();
}

void BrekPopupLeaderboard::ClaimPending() {
    if (!RequireNetwork()) return LogEvent(Analytic::LEADERBOARD_CLAIM_REWARD);
    const std::vector<PendingReward> rewards = LeaderboardExchange::GetDisplayedPendingRewards();
    if (rewards.empty()) return ShowNoReward();
    _isClaiming = true;
    Popups().ShowLoading();
    LeaderboardExchange::Claim(rewards, [self = Ref(this)](std::optional<int> flower) {
        if (self) self->_isClaiming = false;
        if (!flower) return RewardScreens::ReportNoResponse();
        Popups().HideLoading();
        LogEvent(Analytic::LEADERBOARD_CLAIM_REWARD);
        if (!self) return;
        self->_panelReward->Show({*flower});
        self->_current.claimDot->SetActive(false);
    });
}

void BrekPopupLeaderboard::ClaimAvailable() {
    if (!Boards().IsRewardAvailable()) return ShowNoReward();
    _current.claimDot->SetActive(false);
    LogEvent(Analytic::LEADERBOARD_CLAIM_REWARD);
    APIUtils::PostAPI<ClaimLeaderboardRewardResponse>(
        Owner::WholeRun(), ClaimLeaderboardREwardRequest(),
        APIConfig::Instance()->GetURI(RequestString::POST_LEADERBOARD_REWARD_CLAIM),
        [panel = _panelReward](const ClaimLeaderboardRewardResponse& reply) {
            if (!reply.success) return;
            Boards().CacheClaimLeaderboardReward(false);
            BrekDataManager::Instance()->UpdateProperty(reply.userProperty);
            if (panel) panel->Show(reply.reward.value_or(LeaderboardReward()));
        },
        base::Owned(this, [this] {
            _current.claimDot->SetActive(Boards().IsRewardAvailable());
            RewardScreens::ReportNoResponse();
        }));
}

void BrekPopupLeaderboard::ShowNoReward() {
    _current.noReward->SetActive(true);
    _noRewardTimer.Stop();
    _noRewardTimer = After(kNoRewardSeconds, [this] { _current.noReward->SetActive(false); });
}

}  // namespace game
