#include "rewards/leaderboard/leaderboard_service.h"

#include "backend/session/env_switch_guard.h"
#include "base/calendar.h"
#include "base/log.h"
#include "base/random.h"
#include "base/wait_clock.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/leaderboard_data.h"
#include "engine/scene/frame.h"
#include "offline/leaderboard/leaderboard_score_pending_store.h"
#include "platform/device.h"
#include "rewards/leaderboard/leaderboard_notice_service.h"
#include "rewards/leaderboard/request_in_flight.h"
#include "rewards/logic/leaderboard_turn.h"
#include "store/logic/tolerate.h"
#include "ui/popups/popup_manager.h"

namespace game::LeaderboardService {
namespace {

// Answers of another back end are forgotten with its saves.
const engine::StartUpHook kForgetsOnWipe(engine::StartUp::SubsystemRegistration, "LeaderboardForgetsOnWipe", [] {
    EnvSwitchGuard::OnFullWipe().Subscribe(Owner::WholeRun(), [] { ClearRamCache(); });
});

namespace Pending = LeaderboardScorePendingStore;

// What the screens show of the scores follows from who keeps them.
bool ScoresOnDevice() {
    return Economy().Rules().scoresOnDevice;
}

constexpr float RETRY_INTERVAL_SEC = 5;
constexpr float RETRY_BACKOFF_MID_SEC = 15;
constexpr float RETRY_BACKOFF_MAX_SEC = 30;
constexpr float EXPIRED_REFETCH_BACKOFF_SEC = 30;
constexpr int MAX_FETCH_RETRIES = 6;

// The service's state for one account. It owns the timers and requests: they outlive scenes, but not the account.
struct Host : base::Tracked {
    std::optional<CacheState> cache;
    std::int64_t weekEndSeen = 0;      // the cache's week's end as the device's clock sees it
    std::optional<std::int64_t> turn;  // the week's end of the last answer, kept when its cache is dropped
    RequestInFlight fetch;
    int consecutiveFetchFailures = 0;
    engine::Job retryTick;
    engine::Job expiry;
};

struct State {
    std::unique_ptr<Host> host = std::make_unique<Host>();
    base::Event<> onCacheUpdated;
};

Host& TheHost() {
    return *base::Global<State>().host;
}

void TryFetchInfoMap();

// The back end judges the week; a device's clock behind it waits no more than a week for its turn, from the fetch or
// from the clock's going back, and asks again then.
std::int64_t WeekEndSeen() {
    Host& host = TheHost();
    return host.weekEndSeen = base::WaitEndSeenAt(host.weekEndSeen, BrekLeaderboardData::kWeekMs, base::UnixNowMs());
}

void StartRetryTick(float intervalSec) {
    Host& host = TheHost();
    host.retryTick.Stop();
    host.retryTick = engine::RepeatingCall(&host, intervalSec, intervalSec, &TryFetchInfoMap, engine::Clock::Real);
}

// Scores belong to the week of the cache, and go with it.
// The waiting scores go first: when the disk refuses that, the cache is left as it was.
void InvalidateCache() {
    Pending::ClearAll();
    const bool hadCache = std::exchange(TheHost().cache, std::nullopt).has_value();
    TheHost().expiry.Stop();
    if (hadCache) OnCacheUpdated().Raise();
}

// A disk that refuses to forget the scores keeps them all, and the cache with them; what follows goes on.
void TryInvalidateCache() {
    Tolerate("[LeaderboardService] could not forget the waiting scores: ", InvalidateCache);
}

void DropCacheAndPopup() {
    InvalidateCache();
    BrekPopupManager& popups = *BrekPopupManager::Instance();
    constexpr auto kPopup = BrekConstant::Popup::BrekPopupLeaderboard;
    if (popups.IsShowPopup(kPopup)) popups.HidePopup(kPopup);
}

void TryDropCacheAndPopup() {
    Tolerate("[LeaderboardService] could not forget the waiting scores: ", DropCacheAndPopup);
}

// An answer whose week the device's clock has passed already: the back end had not reached its turn. It is asked again
// 30 s on when that answer moved the turn, otherwise once the back end's clock should have reached it (a few seconds
// on where the device's clock is a little ahead, hardly again where it was set days on), so that a clock ahead of the
// back end's does not ask it over and over for the week it has just given; and at once when the device's clock is
// put back before that turn, whose week is then the player's again.
void AwaitTheBackEndsTurn(std::int64_t turn, bool turnMoved) {
    Host& host = TheHost();
    const float askAfter =
        turnMoved ? EXPIRED_REFETCH_BACKOFF_SEC
                  : LeaderboardTurn::SecondsToAskAgain(turn, base::UnixNowMs(), EXPIRED_REFETCH_BACKOFF_SEC);
    host.retryTick = engine::DelayedCall(&host, askAfter, &TryFetchInfoMap);
    host.expiry = engine::RepeatingCall(
        &host, 1, 1,
        [turn] {
            if (base::UnixNowMs() >= turn) return;
            TheHost().expiry.Stop();
            TheHost().retryTick.Stop();
            TryFetchInfoMap();
        },
        engine::Clock::Real);
}

// The turn is the calendar's, which may be set on past it, or back and right again, at any moment: it is looked for
// every second of real time, never waited for as the time left at the fetch.
void AwaitExpiry(bool turnMoved) {
    Host& host = TheHost();
    host.expiry.Stop();
    if (!HasCache()) {
        TryInvalidateCache();
        return AwaitTheBackEndsTurn(*host.turn, turnMoved);
    }
    host.expiry = engine::RepeatingCall(
        &host, 1, 1,
        [] {
            if (HasCache()) return;
            TheHost().expiry.Stop();
            TryDropCacheAndPopup();
            TryFetchInfoMap();
        },
        engine::Clock::Real);
}

// The scores that the back end took have been forgotten by the economy's form.
void OnFetched(const LeaderboardInfoMapResponse& reply) {
    Host& host = TheHost();
    host.fetch.End();
    host.cache = CacheState{reply.rankResetTime, reply.me, reply.scoreLevelMissionAvailable};
    host.weekEndSeen = reply.rankResetTime;
    const std::optional<std::int64_t> before = std::exchange(host.turn, reply.rankResetTime);
    host.consecutiveFetchFailures = 0;
    host.retryTick.Stop();
    AwaitExpiry(before && *before != reply.rankResetTime);
    OnCacheUpdated().Raise();
}

void OnFetchFailed() {
    Host& host = TheHost();
    host.fetch.End();
    // A disk that refuses to forget the scores keeps them all, and the retries go on.
    if (!HasCache()) TryDropCacheAndPopup();
    const int failures = ++host.consecutiveFetchFailures;
    if (failures < MAX_FETCH_RETRIES)
        return StartRetryTick(failures == 1   ? RETRY_INTERVAL_SEC
                              : failures == 2 ? RETRY_BACKOFF_MID_SEC
                                              : RETRY_BACKOFF_MAX_SEC);
    host.retryTick.Stop();
    base::LogWarning(
        "[LeaderboardService] info-map fetch failed {}x — stopping retry tick (cache preserved; re-fires on next view "
        "entry).",
        failures);
}

void TryFetchInfoMap() {
    Host& host = TheHost();
    if (host.fetch || !platform::Device().isNetworkReachable) return;
    host.fetch.Begin();
    // A refusal without asking (where the back end keeps the scores) is no failure, and counts for nothing.
    Economy().LeaderboardScoring(
        {.done = base::Owned(&host, [](const LeaderboardInfoMapResponse& reply) { OnFetched(reply); }),
         .refused = base::Owned(&host, [](const EconomyRefusal& no) {
             no.kind == EconomyRefusal::Kind::Refused ? TheHost().fetch.End() : OnFetchFailed();
         })});
}

void FetchIfBehind() {
    if (!HasCache() || !Pending::LoadAll().empty()) TryFetchInfoMap();
}

const ScoreLevelMissionAvailable* FindScoreRow(int levelId, int missionId) {
    if (!Cache()) return nullptr;
    for (const ScoreLevelMissionAvailable& row : Cache()->scoreLevelMissionAvailable) {
        if (row.levelId == levelId && row.missionId == missionId) return &row;
    }
    return nullptr;
}

int ComputeLocalScoreDelta(int levelId, const std::vector<int>& missionIds) {
    int points = 0;
    for (const int missionId : missionIds) {
        const ScoreLevelMissionAvailable* row = FindScoreRow(levelId, missionId);
        if (row && WouldCreditAtEndGame(levelId, missionId)) points += row->score;
    }
    return points;
}

void MarkScoredAfterCredit(int levelId, const std::vector<int>& missionIds) {
    for (ScoreLevelMissionAvailable& row : TheHost().cache->scoreLevelMissionAvailable) {
        if (row.levelId == levelId && row.oneTimeReward && std::ranges::count(missionIds, row.missionId) > 0)
            row.scored = true;
    }
}

UserScoreInfo& EnsureOwnEntry() {
    std::optional<UserScoreInfo>& me = TheHost().cache->me;
    const auto user = BrekDataManager::Instance()->GetUserData();
    if (!me) me = UserScoreInfo{user->NickName(), user->GetUserInfo().avatarName};
    return *me;
}

void Report(const SubmitCallback& onDone) {
    if (onDone) onDone(EndGameSubmitOutcome{Cache() ? Cache()->me : std::nullopt});
}

void SubmitPending(SubmitCallback onDone) {
    if (Pending::LoadAll().empty()) return;
    Economy().SubmitLeaderboardScores(
        {.done = base::Owned(&TheHost(),
                             [onDone](const LeaderboardSubmitMissionResponse& reply) {
                                 if (Cache() && reply.me) {
                                     TheHost().cache->me = reply.me;
                                     OnCacheUpdated().Raise();
                                 }
                                 Report(onDone);
                             }),
         .refused = base::Owned(&TheHost(), [onDone](const EconomyRefusal&) { Report(onDone); })});
}

}  // namespace

base::Event<>& OnCacheUpdated() {
    return base::Global<State>().onCacheUpdated;
}

const std::optional<CacheState>& Cache() {
    return TheHost().cache;
}

bool HasCache() {
    return Cache() && base::UnixNowMs() < WeekEndSeen();
}

void SyncMeRankFromInfoV2(int rank) {
    std::optional<CacheState>& cache = TheHost().cache;
    if (rank < 1 || !cache || !cache->me || cache->me->rank == rank) return;
    cache->me->rank = rank;
    OnCacheUpdated().Raise();
}

void ClearRamCache() {
    base::Global<State>().host = std::make_unique<Host>();
    LeaderboardNoticeService::ClearRamCache();
}

bool WouldCreditAtEndGame(int levelId, int missionId) {
    const ScoreLevelMissionAvailable* row = FindScoreRow(levelId, missionId);
    return !row || !(row->oneTimeReward && row->scored);
}

bool IsOffered() {
    if (ScoresOnDevice()) return HasCache();
    const auto flags = BrekDataManager::Instance()->GetFeatureFlags();
    return flags && flags->enableLeaderboard;
}

bool WouldScore(int levelId, const MissionDetail& mission, bool completed) {
    if (ScoresOnDevice()) return completed && WouldCreditAtEndGame(levelId, mission.missionId);
    return mission.scoreInfo.allowCollect;
}

// A win whose score the disk refuses to keep scores nothing: the board shows no points that would never be sent.
// Without a cache of the week (as ever where the back end keeps the scores) there is nothing to credit.
void SubmitMissionAtEndGame(int levelId, const std::vector<int>& missionIds, SubmitCallback onDone) {
    if (!HasCache()) {
        Tolerate("[LeaderboardService] could not forget the waiting scores: ", [] { Pending::ClearAll(); });
        if (onDone) onDone(std::nullopt);
        return;
    }
    UserScoreInfo& me = EnsureOwnEntry();
    const auto keep = [&] {
        Pending::Insert({base::NewGuid(), base::DateText(base::UtcNow()), levelId, missionIds});
        return true;
    };
    if (!missionIds.empty() && TolerateOr(false, "[LeaderboardService] could not keep the win's score: ", keep)) {
        me.score += ComputeLocalScoreDelta(levelId, missionIds);
        MarkScoredAfterCredit(levelId, missionIds);
        OnCacheUpdated().Raise();
    }
    Report(onDone);
    SubmitPending(std::move(onDone));
}

void OnEndGameButtonPressed() {
    if (Cache()) FetchIfBehind();
}

void OnSelectLevelViewEnter() {
    TheHost().retryTick.Stop();
    FetchIfBehind();
}

void OnSelectLevelViewExit() {
    TheHost().retryTick.Stop();
    TheHost().expiry.Stop();
}

void OnApplicationResumeWhileViewActive() {
    if (!Cache() || HasCache()) return;
    TryInvalidateCache();
    TryFetchInfoMap();
}

}  // namespace game::LeaderboardService
