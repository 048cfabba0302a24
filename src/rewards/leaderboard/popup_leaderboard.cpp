#include "rewards/leaderboard/popup_leaderboard.h"

#include "base/calendar.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/player/leaderboard_data.h"
#include "core/screen_shape.h"
#include "engine/scene/register.h"
#include "engine/widgets/toggle.h"
#include "rewards/leaderboard/leaderboard_cells.h"
#include "rewards/leaderboard/leaderboard_service.h"
#include "rewards/logic/leaderboard_reset_time_formatter.h"
#include "rewards/logic/leaderboard_turn.h"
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

// The board as it came, and the player's rank on it for the service's own entry.
void TakeBoard(const std::shared_ptr<LeaderboardInfo>& board) {
    EconomyApplier::Apply(board);
    if (board->currentLeaderBoard && board->currentLeaderBoard->me)
        LeaderboardService::SyncMeRankFromInfoV2(board->currentLeaderBoard->me->rank);
}

// A refusal that says only why has been told the player already.
void TellWhyNot(const EconomyRefusal& no) {
    if (no.why == "NETWORK_REQUIRED") return RewardScreens::ShowMessage("NOTICE", "NETWORK_REQUIRED");
    if (no.kind != EconomyRefusal::Kind::Refused) RewardScreens::ReportNoResponse();
}

// The week's turn as the device's clock sees it, never more than a week away.
std::int64_t TurnSeen() {
    return Boards().RankResetTimeSeenAt(base::UnixNowMs());
}

std::int64_t MsToReset() {
    return TurnSeen() - base::UnixNowMs();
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
    Popups().ShowLoading();
    Economy().Leaderboard({.done =
                               [](const std::shared_ptr<LeaderboardInfo>& board) {
                                   TakeBoard(board);
                                   Popups().HideLoading();
                                   Popups().ShowPopup(kPopupId);
                               },
                           .refused =
                               [](const EconomyRefusal& no) {
                                   Popups().HideLoading();
                                   TellWhyNot(no);
                               }});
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

// A board whose week was already over has just been asked for by the opening: its turn is not asked for again.
void BrekPopupLeaderboard::Start() {
    if (MsToReset() <= 0) _askedAtTurn = TurnSeen();
    Setup();
}

// So that the next opening fetches again, where the device keeps the scores.
void BrekPopupLeaderboard::OnDisable() {
    if (!BrekDataManager::Instance()) return;
    Economy().CloseLeaderboard(
        {.done = [](const std::shared_ptr<LeaderboardInfo>& board) { EconomyApplier::Apply(board); }});
}

void BrekPopupLeaderboard::OnCloseButtonClicked() {
    PlayButtonSound();
    Popups().HidePopup(kPopupId);
}

// ---- The ranking ----

void BrekPopupLeaderboard::Setup() {
    ShowWeek(kCurrentWeek);
    _current.claimDot->SetActive(Economy().LeaderboardRewardWaiting());
    _panelReward->GetNode()->SetActive(false);
    _current.noReward->SetActive(false);
    _ticker.Stop();
    _ticker = Repeat(1, 1, [this] { ShowTimeLeft(); }, engine::Clock::Real);
    AwaitTheBackEndsTurn();
    ShowTimeLeft();
    LogEvent(Analytic::LEADERBOARD);
}

// Every second while the board is open, whatever the clock did: the turn is the calendar's, and the device's clock may
// be set on past it or back and right again at any moment, so the count-down never stops, and each time the clock
// reaches the turn it asks again.
void BrekPopupLeaderboard::ShowTimeLeft() {
    const std::int64_t leftMs = MsToReset();
    _current.time->SetText(LeaderboardResetTimeFormatter::Format(leftMs));
    if (LeaderboardResetTimeFormatter::IsElapsed(leftMs)) return AskAtTheTurn();
    _askedAtTurn.reset();
    _askAgain.Stop();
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

// Once for each turn: not while the board is asked for or a retry waits, nor once ten attempts in a row have failed.
// A device's clock ahead of the back end's sees the turn that the back end gives passed already: that turn is asked
// for once more when the back end's clock should have reached it (AwaitTheBackEndsTurn), or when an answer moves it.
void BrekPopupLeaderboard::AskAtTheTurn() {
    if (!MayAsk()) return;
    const std::int64_t turn = TurnSeen();
    if (std::exchange(_askedAtTurn, turn) == turn) return;
    FireRefresh();
}

bool BrekPopupLeaderboard::MayAsk() const {
    return !_refreshing && !_nextRefresh && !_refreshGivenUp;
}

// A board whose week is over as it came: the back end had not reached its turn yet. The count-down stands at
// "0D:0H:0M" until the back end should have, a few seconds on where the device's clock is a little ahead at the turn.
void BrekPopupLeaderboard::AwaitTheBackEndsTurn() {
    _askAgain.Stop();
    const std::int64_t now = base::UnixNowMs();
    if (const std::int64_t turn = TurnSeen(); turn <= now)
        _askAgain = After(LeaderboardTurn::SecondsToAskAgain(turn, now, REFRESH_RETRY_INTERVAL_SEC), [this] {
            if (MayAsk()) FireRefresh();
        });
}

void BrekPopupLeaderboard::FireRefresh() {
    _refreshing = true;
    Economy().Leaderboard({.done = base::Owned(this,
                                               [this](const std::shared_ptr<LeaderboardInfo>& board) {
                                                   _refreshing = false;
                                                   TakeBoard(board);
                                                   _refreshRetryAttempts = 0;
                                                   Setup();
                                               }),
                           .refused = base::Owned(this, [this](const EconomyRefusal&) { OnRefreshFailed(); })});
}

void BrekPopupLeaderboard::RetryRefresh() {
    _nextRefresh.Stop();
    _nextRefresh = After(REFRESH_RETRY_INTERVAL_SEC, [this] { FireRefresh(); });
}

void BrekPopupLeaderboard::OnRefreshFailed() {
    _refreshing = false;
    _refreshRetryAttempts = (_refreshRetryAttempts + 1) % MAX_REFRESH_RETRY_ATTEMPTS;
    _refreshGivenUp = _refreshRetryAttempts == 0;
    if (!_refreshGivenUp) RetryRefresh();
}

// ---- The reward ----

void BrekPopupLeaderboard::OnClickedClaim() {
    if (_isClaiming) return;
    _isClaiming = true;
    _current.claimDot->SetActive(false);
    Popups().ShowLoading();
    Economy().ClaimLeaderboardReward({.done =
                                          [self = Ref(this)](const ClaimLeaderboardRewardResponse& reply) {
                                              EconomyApplier::Apply(reply);
                                              Popups().HideLoading();
                                              LogEvent(Analytic::LEADERBOARD_CLAIM_REWARD);
                                              if (!self) return;
                                              self->_isClaiming = false;
                                              self->_panelReward->Show(reply.reward.value_or(LeaderboardReward()));
                                          },
                                      .refused =
                                          [self = Ref(this)](const EconomyRefusal& no) {
                                              Popups().HideLoading();
                                              self ? self->OnClaimRefused(no) : TellWhyNot(no);
                                          }});
}

void BrekPopupLeaderboard::OnClaimRefused(const EconomyRefusal& no) {
    _isClaiming = false;
    _current.claimDot->SetActive(Economy().LeaderboardRewardWaiting());
    if (no.kind == EconomyRefusal::Kind::Refused && no.why == "NO_REWARD") return ShowNoReward();
    if (no.why == "NETWORK_REQUIRED") LogEvent(Analytic::LEADERBOARD_CLAIM_REWARD);
    TellWhyNot(no);
}

void BrekPopupLeaderboard::ShowNoReward() {
    _current.noReward->SetActive(true);
    _noRewardTimer.Stop();
    _noRewardTimer = After(kNoRewardSeconds, [this] { _current.noReward->SetActive(false); });
}

}  // namespace game
