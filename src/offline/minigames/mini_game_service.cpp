#include "offline/minigames/mini_game_service.h"

#include "base/calendar.h"
#include "base/global.h"
#include "base/log.h"
#include "base/strings.h"
#include "base/wait_clock.h"
#include "core/config/system_config.h"
#include "offline/authority.h"
#include "offline/currency/currency_service.h"
#include "offline/logic/mini_game_catalog.h"
#include "offline/missions/mission_service.h"
#include "store/logic/tolerate.h"
#include "store/user/daily_given_store.h"
#include "store/user/snapshot_store.h"

namespace game::MiniGameService {
namespace {

constexpr std::int64_t kDayMs = 86'400'000;

std::int64_t MidnightAfter(std::int64_t ms) {
    const auto offset = base::LocalTimeZone().offset;
    const base::DateTime tomorrow = base::DateOf(base::FromUnixMs(ms) + offset) + std::chrono::days(1);
    return base::ToUnixMs(tomorrow - offset);
}

// The player's own calendar day, as the record of the days' free plays has it.
std::string Today() {
    return base::DateText(base::LocalNow());
}

// Where the day's count ends, seen now, or none when no count runs. The count runs to the midnight after its first free
// play, by the wait clock, so that setting the calendar while the game runs moves it neither way, and one over at the
// last look stays over. One that would run more than a day from now was begun on a day still to come (the clock went
// back since, or was ahead then): it is kept as today's count, to the coming midnight, so that its plays are neither
// given again nor held for longer than a day.
std::optional<std::int64_t> CountEndSeenAt(const UserMiniGameLocal& row, std::int64_t now) {
    if (!row.DailyResetAt || now >= *row.DailyResetAt) return std::nullopt;
    if (*row.DailyResetAt - now <= kDayMs) return *row.DailyResetAt;
    // Within a day of now, a count seen over before is one of the day the clock shows, whose plays the record of days
    // given holds; the count held to the coming midnight is this launch's own.
    if (base::SavedWaitWasOver(*row.DailyResetAt, kDayMs, now)) return std::nullopt;
    return MidnightAfter(now);
}

void UseFreePlay(UserMiniGameLocal& row) {
    const std::int64_t now = base::WaitNowMs();
    const auto end = CountEndSeenAt(row, now);
    row = end ? UserMiniGameLocal{row.GameCode, row.FreePlaysConsumedToday, *end}
              : UserMiniGameLocal{row.GameCode, 0, MidnightAfter(now)};
    ++row.FreePlaysConsumedToday;
}

// A disk that refuses it keeps the count as seen all the same, and it is kept at the next look.
void Keep(const std::string& gameCode, std::optional<std::int64_t> end, std::string_view why) {
    Tolerate("[MiniGameService] could not keep the day's count: ", [&] {
        SnapshotStore::MutateMiniGame(gameCode, [&](UserMiniGameLocal& row) {
            if (!end) row.FreePlaysConsumedToday = 0;
            row.DailyResetAt = end;
        });
    });
    base::Log("[MiniGameService] {} {}", gameCode, why);
}

// The game's count as it runs now, its end kept where the clock went back; none when no count runs. A count that ended
// while the game ran ended as the time really passed, and is forgotten, so that no clock set back later brings it back.
std::optional<UserMiniGameLocal> RunningCount(const std::string& gameCode) {
    std::optional<UserMiniGameLocal> row =
        SnapshotStore::IsOpen() ? SnapshotStore::FindMiniGame(gameCode) : std::nullopt;
    if (!row || !row->DailyResetAt) return std::nullopt;
    const std::int64_t now = base::WaitNowMs();
    const auto end = CountEndSeenAt(*row, now);
    if (!end) {
        if (*row->DailyResetAt > base::WaitClockStartMs())
            Keep(gameCode, std::nullopt, "the day's free plays are back");
        return std::nullopt;
    }
    if (*end != row->DailyResetAt) {
        Keep(gameCode, end,
             fmt::format("the clock went back: the day's {} free plays count until the coming midnight",
                         row->FreePlaysConsumedToday));
        row->DailyResetAt = end;
    }
    return row;
}

// None when the play may be recorded.
std::optional<MiniGameResultCode> Refuse(const MiniGameCatalog::Entry& game, bool isFreePlay) {
    if (game.IsBlockedAt(GetCurrentLevel())) {
        base::Log("[MiniGameService] REJECT Source Blocked — {} currentLevel={} unlockLv={}", game.GameCode,
                  GetCurrentLevel(), game.UnlockLevel);
        return MiniGameResultCode::SOURCE_BLOCKED;
    }
    const int remaining = RemainingFreePlays(game.GameCode);
    if (isFreePlay && remaining < 1) {
        base::Log("[MiniGameService] REJECT Source Reached Play Limit — {} remaining=0", game.GameCode);
        return MiniGameResultCode::REACHED_PLAY_LIMIT;
    }
    if (!isFreePlay && remaining >= 1) {
        base::Log(
            "[MiniGameService] REJECT Can not use tickets watch ads — {} remaining={} (FREE quota still available)",
            game.GameCode, remaining);
        return MiniGameResultCode::CANT_USE_WATCH_ADS;
    }
    return std::nullopt;
}

bool CreditReward(const MiniGameCatalog::Entry& game, int reward) {
    const auto currency = CurrencyService::ParseCurrency(game.CurrencyType, BrekConstant::CurrencyType::NECTAR);
    const CurrencyResult credit = CurrencyService::Credit(currency, reward, "MINI_GAME");
    if (credit.IsOk()) return true;
    base::LogWarning("[MiniGameService] Credit unexpectedly failed: {} — {} reward={}", base::EnumName(credit.Code),
                     game.GameCode, reward);
    return false;
}

// The last play's reward that an ad may still double; it lives as long as the run of the game.
struct LastPaidPlay {
    std::string gameCode;
    int reward = 0;
};

void AdvanceMissions(const SaveTransaction& play, const MiniGameCatalog::Entry& game, int reward) {
    MissionService::IncrementCounter(play, MissionCatalog::ActionCode::MINI_GAME_COMPLETION, 1);
    MissionService::IncrementCounter(play, MissionCatalog::ActionCode::FINISH_MINI_GAME, 1);
    if (reward >= game.OneTimeThreshold) MissionService::IncrementCounter(play, game.OneTimeActionCode, 1);
    if (reward > 0) MissionService::IncrementCounterByDelta(play, game.SumActionCode, reward);
}

}  // namespace

std::string_view WordsOf(MiniGameResultCode code) {
    switch (code) {
        case MiniGameResultCode::SUCCESS: return "SUCCESS";
        case MiniGameResultCode::INVALID_PARAMETER: return "Invalid Parameter";
        case MiniGameResultCode::SOURCE_NOT_FOUND: return "Source Not Found";
        case MiniGameResultCode::SOURCE_BLOCKED: return "Source Blocked";
        case MiniGameResultCode::REACHED_PLAY_LIMIT: return "Source Reached Play Limit";
        case MiniGameResultCode::CANT_USE_WATCH_ADS: return "Can not use tickets watch ads";
    }
    return "";
}

std::string RecordResult::ToString() const {
    return fmt::format("MiniGameService.RecordResult(success={}, err='{}', {} x{}, remaining={})", Success,
                       ErrorMessage, CurrencyType, RewardAmount, RemainingFreePlays);
}

RecordResult RecordPlay(std::string_view gameCode, int score, std::string_view ticketType) {
    const MiniGameCatalog::Entry* game = MiniGameCatalog::Find(gameCode);
    const bool isFreePlay = ticketType == TICKET_FREE;
    if (score < 0 || !game || (!isFreePlay && ticketType != TICKET_WATCH_ADS)) {
        base::Log("[MiniGameService] REJECT Invalid Parameter — gameCode={} score={} ticket={}", gameCode, score,
                  ticketType);
        return {false, std::string(WordsOf(MiniGameResultCode::INVALID_PARAMETER))};
    }
    if (const auto refusal = Refuse(*game, isFreePlay)) return {false, std::string(WordsOf(*refusal))};

    const int reward = MiniGameCatalog::ComputeReward(*game, score);
    const MiniGamePlayOutcome outcome = MiniGamePlayResolver::Resolve(isFreePlay, reward);
    OfflineAuthority::AllOrNothing([&](const SaveTransaction& play) {
        if (outcome.ConsumeFreeTicket) {
            SnapshotStore::MutateMiniGame(std::string(game->GameCode), UseFreePlay);
            DailyGivenStore::AddOneInTx(game->GameCode, Today());
        }
        if (outcome.Credit) CreditReward(*game, outcome.CreditAmount);
        AdvanceMissions(play, *game, reward);
    });
    base::Global<LastPaidPlay>() = {std::string(game->GameCode), outcome.Credit ? outcome.CreditAmount : 0};
    const int remaining = RemainingFreePlays(gameCode);
    base::Log("[MiniGameService] {} SUCCESS {} score={} reward={} {} remaining={}", ticketType, gameCode, score, reward,
              game->CurrencyType, remaining);
    return {true, std::string(WordsOf(MiniGameResultCode::SUCCESS)), std::string(game->CurrencyType), reward,
            remaining};
}

int DoubleLastReward(std::string_view gameCode) {
    const MiniGameCatalog::Entry* game = MiniGameCatalog::Find(gameCode);
    LastPaidPlay& last = base::Global<LastPaidPlay>();
    if (!game || last.gameCode != game->GameCode || last.reward <= 0) {
        base::Log("[MiniGameService] REJECT double reward — {} has no play to double", gameCode);
        return 0;
    }
    bool paid = false;
    OfflineAuthority::AllOrNothing([&] { paid = CreditReward(*game, last.reward); });
    if (!paid) return 0;
    const int reward = std::exchange(last.reward, 0);
    base::Log("[MiniGameService] DOUBLE {} reward={} {}", game->GameCode, reward, game->CurrencyType);
    return reward;
}

int MaxPlaysPer24Hour() {
    return SystemConfig().MiniGameMaxPlaysPer24Hour;
}

// The row is found by the catalog's spelling, or each way of writing a code would have free plays of its own. The plays
// used are the running count's, or those given on today's date if more: a day's free plays are given once, whatever
// day the clock showed in between.
int RemainingFreePlays(std::string_view gameCode) {
    const std::string code = base::ToUpper(gameCode);
    const auto row = RunningCount(code);
    const int used = std::max(row ? row->FreePlaysConsumedToday : 0, DailyGivenStore::CountOn(code, Today()));
    return std::max(base::ClampToInt(std::int64_t{MaxPlaysPer24Hour()} - used), 0);
}

bool CanPlayFree(std::string_view gameCode) {
    return RemainingFreePlays(gameCode) > 0;
}

bool IsBlocked(std::string_view gameCode) {
    const MiniGameCatalog::Entry* game = MiniGameCatalog::Find(gameCode);
    return !game || game->IsBlockedAt(GetCurrentLevel());
}

int GetCurrentLevel() {
    return SnapshotStore::IsOpen() ? SnapshotStore::ReadCurrentLevel() : 1;
}

std::int64_t NextLocalMidnightMs() {
    return MidnightAfter(base::WaitNowMs());
}

std::vector<MiniGame> GetAllRemainingPlaysLocal() {
    std::vector<MiniGame> games;
    for (const MiniGameCatalog::Entry& game : MiniGameCatalog::All()) {
        games.push_back({std::string(game.GameCode), IsBlocked(game.GameCode), RemainingFreePlays(game.GameCode)});
    }
    return games;
}

std::vector<MissionData> GetMissionsByMiniGameCode(std::string_view gameCode) {
    const MiniGameCatalog::Entry* game = MiniGameCatalog::Find(gameCode);
    if (!game) return {};
    const std::vector<MissionListEntry> active = MissionService::GetActive(MissionEnumType::ACHIEVEMENT);
    std::vector<MissionData> missions;
    for (const MissionCatalog::Row& row : MissionCatalog::All()) {
        if (row.ActionCode != game->OneTimeActionCode && row.ActionCode != game->SumActionCode) continue;
        const auto listed = std::ranges::find(active, row.MissionId, &MissionListEntry::MissionId);
        MissionData& mission = missions.emplace_back();
        mission.missionId = row.MissionId;
        mission.status = listed == active.end() ? MissionRowStatus::Action : listed->Status;
        mission.requireCount = listed == active.end() ? 0 : listed->Count;
        mission.achivedCount = row.Quantity;
        mission.action = row.ActionTodo;
        mission.rewards.towerCode = row.TowerCode;
    }
    return missions;
}

}  // namespace game::MiniGameService
