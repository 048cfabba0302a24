// Paying completed missions, and the lists and badges of the mission screens.
#include <fmt/format.h>

#include "core/player/offline_mode_gate.h"
#include "offline/action_trackers.h"
#include "offline/authority.h"
#include "offline/currency/currency_service.h"
#include "offline/logic/mission_level_gate.h"
#include "offline/missions/mission_rows.h"
#include "offline/missions/mission_service.h"
#include "offline/towers/tower_service.h"

namespace game {

std::string MissionListEntry::ToString() const {
    return fmt::format("MissionListEntry(Id={}, {} {}/{}, Code={})", MissionId, Status, Count, Quantity, ActionCode);
}

namespace MissionService {
namespace {

// Checks a claim without writing anything and returns the first refusal found. One bad id refuses
// the whole batch, which is what lets ClaimReward pay all of the missions or none.
MissionClaimReason Validate(const std::vector<int>& missionIds, std::string_view kind) {
    using enum MissionClaimReason;
    if (!BrekOfflineModeGate::IsEnabled()) return GATE_OFF;
    if (!SnapshotStore::IsOpen()) return SNAPSHOT_STORE_CLOSED;
    if (missionIds.empty()) return EMPTY_BATCH;
    for (const int id : missionIds) {
        const MissionCatalog::Row* mission = MissionCatalog::Get(id);
        // SumRewards dereferences the catalog entry without a check of its own, so an unknown id
        // has to be stopped here.
        if (!mission) return MISSION_NOT_FOUND;
        if (mission->MissionType != kind) return MISSION_TYPE_MISMATCH;
        const auto row = MissionRows::Find(*mission);
        // Only a Completed row passes. A daily mission that is not offered today has no row, and
        // one already claimed is Collected, so a second claim of the same mission also ends in
        // MISSION_NOT_COMPLETED and pays nothing.
        if (!row || row->Status != MissionRowStatus::Completed) return MISSION_NOT_COMPLETED;
    }
    return OK;
}

// Adds up the catalog's rewards for ids that Validate has passed. The ids must be free of
// duplicates, since each occurrence is added: two missions of 50 and 30 flowers give a TotalFlower
// of 80.
MissionClaimResult SumRewards(const std::vector<int>& missionIds) {
    MissionClaimResult claim = {.IsOk = true, .ClaimedMissionIds = missionIds};
    for (const int id : missionIds) {
        const MissionCatalog::Row& mission = *MissionCatalog::Get(id);
        claim.TotalFlower += mission.Flower;
        claim.TotalNectar += mission.Nectar;
        claim.TotalGenes += mission.Genes;
        claim.TotalAmber += mission.Amber;
        claim.TotalEnergy += mission.Energy;
        if (!mission.TowerCode.empty()) claim.GrantedTowers.emplace_back(mission.TowerCode);
    }
    return claim;
}

// Runs inside the all-or-nothing action of ClaimReward: balances, towers and mission rows have to
// change together, or a mission could be paid and still be claimable.
void Pay(const MissionClaimResult& claim, std::string_view kind) {
    const MissionCatalog::Reward total = {claim.TotalFlower, claim.TotalNectar, claim.TotalGenes, claim.TotalAmber,
                                          claim.TotalEnergy};
    for (const auto& [currency, amount] : AmountsOf(total)) {
        // A currency that none of the claimed missions pays has a total of 0 and gets no credit.
        if (amount > 0) CurrencyService::Credit(currency, amount, "MISSION_CLAIM");
    }
    std::ranges::for_each(claim.GrantedTowers, TowerService::GrantOwning);
    // Collected closes the mission: Validate refuses it from now on, and neither further progress
    // nor RecomputeFinishAll changes such a row.
    for (const int id : claim.ClaimedMissionIds) {
        SnapshotStore::MutateMission(WriteKind::PlayersAction, id, kind,
                                     [](auto& row) { row.Status = MissionRowStatus::Collected; });
    }
}

// Tells the trackers and the back end's event queue about a claim that has been paid. Only daily
// missions have a collect action, one for each id, while the event covers the whole batch.
void Report(const MissionClaimResult& claim, std::string_view kind) {
    if (kind == MissionCatalog::KindDaily) {
        for (const int id : claim.ClaimedMissionIds) {
            DailyMissionActionTracker::Emit(id, DailyMissionActionPayloadBuilder::ActionCollect);
        }
    }
    OfflineAuthority::OfferEvent("MISSION_CLAIM", {{"missionIds", base::ToJson(claim.ClaimedMissionIds)},
                                                   {"missionType", kind},
                                                   {"sumFlower", claim.TotalFlower},
                                                   {"sumNectar", claim.TotalNectar},
                                                   {"sumGenes", claim.TotalGenes},
                                                   {"sumAmber", claim.TotalAmber},
                                                   {"sumEnergy", claim.TotalEnergy},
                                                   {"towerCodes", base::ToJson(claim.GrantedTowers)}});
}

// Joins the catalog's fixed data with the player's row. An achievement that has not advanced yet
// comes with a default row, which has to read as an open mission without progress.
MissionListEntry EntryOf(const MissionCatalog::Row& mission, const UserMissionLocal& row) {
    const bool isFinishAll = mission.ActionCode == MissionCatalog::ActionCode::FINSH_ALL_DAILY_MISSION;
    return {.MissionId = mission.MissionId,
            .Group = mission.Group,
            .OrderInGroup = mission.OrderInGroup,
            .Title = mission.Title,
            .ActionCode = mission.ActionCode,
            .Quantity = isFinishAll ? static_cast<int>(MissionRows::OtherDailyRows().size()) : mission.Quantity,
            .Count = MissionRows::ProgressOf(row),
            .Status = row.Status.empty() ? MissionRowStatus::Action : row.Status,
            .ActionTodo = std::string(mission.ActionTodo),
            .RewardFlower = mission.Flower,
            .RewardNectar = mission.Nectar,
            .RewardGenes = mission.Genes,
            .RewardAmber = mission.Amber,
            .RewardEnergy = mission.Energy,
            .RewardTowerCode = std::string(mission.TowerCode)};
}

// Gives an empty list while the store is closed, so the badge checks below simply find nothing.
std::vector<UserMissionLocal> RowsOfOpenStore() {
    return SnapshotStore::IsOpen() ? SnapshotStore::ReadAll<UserMissionLocal>() : std::vector<UserMissionLocal>();
}

}  // namespace

MissionClaimResult ClaimReward(std::vector<int> missionIds, MissionEnumType kind) {
    // std::unique drops only neighbouring duplicates, so the ids are sorted first: {7, 3, 7}
    // becomes {3, 7}. Without this, mission 7 would pass Validate twice and its reward would be
    // summed twice.
    std::ranges::sort(missionIds);
    missionIds.erase(std::unique(missionIds.begin(), missionIds.end()), missionIds.end());
    const std::string_view kindName = base::EnumName(kind);
    if (const auto reason = Validate(missionIds, kindName); reason != MissionClaimReason::OK) return {.Reason = reason};

    MissionClaimResult claim = SumRewards(missionIds);
    // Of the player's state only the balances change with it; the towers and the missions are the store's.
    OfflineAuthority::AllOrNothing(WriteKind::PlayersAction, [&] { Pay(claim, kindName); });
    // Comes after the payment, so an exception that leaves the payment also skips the report.
    Report(claim, kindName);
    return claim;
}

// Lists the missions in the catalog's order. A daily mission is listed when it has a row, an
// achievement when the current level unblocks its action code, with or without a row.
std::vector<MissionListEntry> GetActive(MissionEnumType kind) {
    if (!SnapshotStore::IsOpen()) return {};
    std::map<int, UserMissionLocal> rows;
    for (const UserMissionLocal& row : RowsOfOpenStore()) {
        if (row.Kind == base::EnumName(kind)) rows[row.MissionId] = row;
    }
    const int level = SnapshotStore::ReadCurrentLevel();
    std::vector<MissionListEntry> entries;
    for (const MissionCatalog::Row* mission : MissionCatalog::GetByType(base::EnumName(kind))) {
        const bool isListed = kind == MissionEnumType::DAILY
                                  ? rows.contains(mission->MissionId)
                                  : MissionLevelGate::IsUnblocked(mission->ActionCode, level);
        // For an achievement without a row, the map's operator[] makes a default one here, which
        // EntryOf shows as Action.
        if (isListed) entries.push_back(EntryOf(*mission, rows[mission->MissionId]));
    }
    return entries;
}

// One Completed row is enough to light the badge of its kind; Collected rows do not count.
CheckClaimableMission CheckClaimable() {
    CheckClaimableMission badges;
    for (const UserMissionLocal& row : RowsOfOpenStore()) {
        if (row.Status != MissionRowStatus::Completed) continue;
        badges.dailyClaimable |= row.Kind == MissionCatalog::KindDaily;
        badges.achievementClaimable |= row.Kind == MissionCatalog::KindAchievement;
    }
    return badges;
}

// Looks at the rows as they are now, not at a history: a claimed daily mission counts only until
// the day's turn starts its row afresh or removes it.
bool HasAnyClaimedMission() {
    return std::ranges::count(RowsOfOpenStore(), MissionRowStatus::Collected, &UserMissionLocal::Status) > 0;
}

}  // namespace MissionService
}  // namespace game
