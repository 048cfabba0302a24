/*
 * Records finished mini-game plays, pays their rewards and reports the free plays that are left.
 * RecordPlay checks the request, then spends the ticket, credits the reward and advances the
 * missions in one transaction. It leaves the credited amount in a global, from which
 * DoubleLastReward can pay it once more. Levels come from the snapshot store and used plays from
 * the free-play windows, so neither is counted here.
 */
#include "offline/minigames/mini_game_service.h"

#include "base/global.h"
#include "base/log.h"
#include "base/strings.h"
#include "core/config/system_config.h"
#include "offline/authority.h"
#include "offline/currency/currency_service.h"
#include "offline/logic/mini_game_catalog.h"
#include "offline/missions/mission_service.h"
#include "store/user/free_play_windows.h"
#include "store/user/snapshot_store.h"

namespace game::MiniGameService {
namespace {

// None when the play may be recorded.
std::optional<MiniGameResultCode> Refuse(const MiniGameCatalog::Entry& game, bool isFreePlay) {
    // The level is checked before the quota, so a blocked game is reported as blocked whatever
    // plays are left.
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
    // Together with the test above, this leaves one valid ticket at any time: with 2 free plays
    // remaining only a free ticket passes, and with 0 only an ad ticket does.
    if (!isFreePlay && remaining >= 1) {
        base::Log(
            "[MiniGameService] REJECT Can not use tickets watch ads — {} remaining={} (FREE quota still available)",
            game.GameCode, remaining);
        return MiniGameResultCode::CANT_USE_WATCH_ADS;
    }
    return std::nullopt;
}

// A failed credit is logged and answered with false rather than thrown, and DoubleLastReward needs
// that answer to know whether to give up the stored reward.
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
    // Zero means that there is nothing to double.
    int reward = 0;
};

// Works from the reward computed from the score, not from the amount credited, so progress doesn't
// depend on whether the play itself was paid. The threshold is inclusive: if it were 300, a reward
// of 300 would count and 299 would not. A reward of 0 still counts as a finished game but adds
// nothing to the sum.
void AdvanceMissions(const SaveTransaction& play, const MiniGameCatalog::Entry& game, int reward) {
    MissionService::IncrementCounter(play, MissionCatalog::ActionCode::MINI_GAME_COMPLETION, 1);
    MissionService::IncrementCounter(play, MissionCatalog::ActionCode::FINISH_MINI_GAME, 1);
    if (reward >= game.OneTimeThreshold) MissionService::IncrementCounter(play, game.OneTimeActionCode, 1);
    if (reward > 0) MissionService::IncrementCounterByDelta(play, game.SumActionCode, reward);
}

}  // namespace

// RecordPlay hands out these words in place of the code, on success too, so changing one changes
// what its callers receive.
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
    // A score of 0 is accepted. The ticket type has to match one of the two constants exactly, and
    // an unknown game is rejected here, before the pointer is used.
    if (score < 0 || !game || (!isFreePlay && ticketType != TICKET_WATCH_ADS)) {
        base::Log("[MiniGameService] REJECT Invalid Parameter — gameCode={} score={} ticket={}", gameCode, score,
                  ticketType);
        return {false, std::string(WordsOf(MiniGameResultCode::INVALID_PARAMETER))};
    }
    if (const auto refusal = Refuse(*game, isFreePlay)) return {false, std::string(WordsOf(*refusal))};

    const int reward = MiniGameCatalog::ComputeReward(*game, score);
    const MiniGamePlayOutcome outcome = MiniGamePlayResolver::Resolve(isFreePlay, reward);
    // The ticket, the credit and the counters share one write, so that a failure that aborts it
    // can't leave a ticket spent without the missions having moved.
    OfflineAuthority::AllOrNothing(WriteKind::PlayersAction, [&](const SaveTransaction& play) {
        if (outcome.ConsumeFreeTicket) FreePlayWindows::GiveInTx(game->GameCode);
        if (outcome.Credit) CreditReward(*game, outcome.CreditAmount);
        AdvanceMissions(play, *game, reward);
    });
    // Set after the transaction, and for unpaid plays too: their 0 replaces the play before, so an
    // older reward can't be doubled later. A refused play has returned by now and leaves the
    // stored one alone.
    base::Global<LastPaidPlay>() = {std::string(game->GameCode), outcome.Credit ? outcome.CreditAmount : 0};
    // Read after the write, so that a free ticket just spent is already taken off.
    const int remaining = RemainingFreePlays(gameCode);
    base::Log("[MiniGameService] {} SUCCESS {} score={} reward={} {} remaining={}", ticketType, gameCode, score, reward,
              game->CurrencyType, remaining);
    return {true, std::string(WordsOf(MiniGameResultCode::SUCCESS)), std::string(game->CurrencyType), reward,
            remaining};
}

int DoubleLastReward(std::string_view gameCode) {
    const MiniGameCatalog::Entry* game = MiniGameCatalog::Find(gameCode);
    // Taken by reference, because the exchange below has to clear the stored play and not a copy.
    LastPaidPlay& last = base::Global<LastPaidPlay>();
    // Compares with the catalog's code, since that is the spelling RecordPlay stored.
    if (!game || last.gameCode != game->GameCode || last.reward <= 0) {
        base::Log("[MiniGameService] REJECT double reward — {} has no play to double", gameCode);
        return 0;
    }
    bool paid = false;
    OfflineAuthority::AllOrNothing(WriteKind::PlayersAction, [&] { paid = CreditReward(*game, last.reward); });
    if (!paid) return 0;
    // Cleared only once the credit has gone through, so a failed one can be tried again. After a
    // play that paid 40, the first call pays and returns 40, and the second returns 0. Doubling
    // advances no missions.
    const int reward = std::exchange(last.reward, 0);
    base::Log("[MiniGameService] DOUBLE {} reward={} {}", game->GameCode, reward, game->CurrencyType);
    return reward;
}

int MaxPlaysPer24Hour() {
    return SystemConfig().MiniGameMaxPlaysPer24Hour;
}

// The plays used are those of the window that counts now, by the record of windows alone
// (store/user/free_play_windows.h). The record is kept by the catalog's spelling, or each way of writing a code would
// have free plays of its own.
int RemainingFreePlays(std::string_view gameCode) {
    const int used = FreePlayWindows::Used(base::ToUpper(gameCode));
    // The subtraction is done in 64 bits so that it can't overflow. Used plays may exceed the
    // limit: 5 used of 3 gives -2, which is answered as 0.
    return std::max(base::ClampToInt(std::int64_t{MaxPlaysPer24Hour()} - used), 0);
}

bool CanPlayFree(std::string_view gameCode) {
    return RemainingFreePlays(gameCode) > 0;
}

bool IsBlocked(std::string_view gameCode) {
    const MiniGameCatalog::Entry* game = MiniGameCatalog::Find(gameCode);
    // A code that the catalog doesn't know counts as blocked.
    return !game || game->IsBlockedAt(GetCurrentLevel());
}

int GetCurrentLevel() {
    // Without an open snapshot the player is taken to be at level 1, so the level checks still
    // have a number to work with.
    return SnapshotStore::IsOpen() ? SnapshotStore::ReadCurrentLevel() : 1;
}

std::int64_t NextLocalMidnightMs() {
    // The time is the end of the window that FreePlayWindows gives; no midnight is worked out
    // here.
    return FreePlayWindows::OpeningNow().endMs;
}

std::vector<MiniGame> GetAllRemainingPlaysLocal() {
    std::vector<MiniGame> games;
    for (const MiniGameCatalog::Entry& game : MiniGameCatalog::All()) {
        games.push_back({std::string(game.GameCode), IsBlocked(game.GameCode), RemainingFreePlays(game.GameCode)});
    }
    return games;
}

// Joins the catalog with the player's active achievements: the catalog decides which missions
// belong to the game and in what order, the active list supplies their progress. An unknown game
// gives an empty list.
std::vector<MissionData> GetMissionsByMiniGameCode(std::string_view gameCode) {
    const MiniGameCatalog::Entry* game = MiniGameCatalog::Find(gameCode);
    if (!game) return {};
    const std::vector<MissionListEntry> active = MissionService::GetActive(MissionEnumType::ACHIEVEMENT);
    std::vector<MissionData> missions;
    for (const MissionCatalog::Row& row : MissionCatalog::All()) {
        if (row.ActionCode != game->OneTimeActionCode && row.ActionCode != game->SumActionCode) continue;
        // A mission missing from the active list is still returned, with the status Action and a
        // count of 0.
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
