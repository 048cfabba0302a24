// The ledgers of purchases and reward groups already paid to this account. What they gain is on the disk before the
// call returns: the store is told next that an order was paid, and the back end that a reward was.
#include "base/calendar.h"
#include "base/strings.h"
#include "store/user/snapshot_store.h"

namespace game::SnapshotStore {
namespace {

// True when the pair is new. One already present keeps its first time.
bool InsertRewardGroup(std::string_view rewardSource, std::string_view rewardGroup, std::int64_t now) {
    if (base::IsBlank(rewardSource) || base::IsBlank(rewardGroup)) return false;
    return RequireOpen().Execute(
               "INSERT OR IGNORE INTO applied_reward_group (reward_source, reward_group, applied_at) VALUES (?, ?, ?);",
               {NormalizeRewardKey(rewardSource), NormalizeRewardKey(rewardGroup), now}) > 0;
}

}  // namespace

std::vector<std::int64_t> ReadAppliedIapTxIds() {
    std::vector<std::int64_t> txIds;
    for (const auto& row : ReadAll<AppliedIapTxLocal>()) txIds.push_back(row.TxId);
    return txIds;
}

// The ledgers follow the back end's word on what was paid and given, which the player never asks for; within the
// garden's overwrite they are the overwrite's.
void ReplaceAppliedIapTx(const std::vector<std::int64_t>& serverIapInSnapshot) {
    RunInTransaction(WriteKind::Aside, [&] {
        RequireOpen().Execute("DELETE FROM applied_iap_tx;");
        const std::int64_t now = base::UnixNowMs();
        for (const std::int64_t txId : serverIapInSnapshot) InsertRow(RequireOpen(), AppliedIapTxLocal{txId, now});
    });
}

void RecordIapApplied(WriteKind kind, std::int64_t txId) {
    WriteRaw(kind, [&] {
        if (RequireOpen().Execute("INSERT OR IGNORE INTO applied_iap_tx (tx_id, applied_at) VALUES (?, ?);",
                                  {txId, base::UnixNowMs()}) == 0)
            return false;
        RequireOpen().PutOnDisk();
        return true;
    });
}

IapGrantOnceResult ApplyIapGrantOnce(std::int64_t txId, const IapGrantedItems& grantedItems) {
    IapGrantOnceResult result = IapGrantOnceResult::AlreadyApplied();
    // The store keeps a paid order until it is credited: a disk that refuses the crediting leaves it to the next try.
    RunInTransaction(WriteKind::PaidOrder, [&](const SaveTransaction& crediting) {
        result.Fresh = WriteRaw(WriteKind::PaidOrder, [&] {
            if (FindRow<AppliedIapTxLocal>(RequireOpen(), txId)) return false;
            MutatePropertyInTx(crediting,
                               [&](auto& row) { result.Apply = IapGrantedItemsMapper::Apply(grantedItems, row); });
            InsertRow(RequireOpen(), AppliedIapTxLocal{txId, base::UnixNowMs()});
            RequireOpen().PutOnDisk();
            return true;
        });
    });
    return result;
}

std::string NormalizeRewardKey(std::string_view value) {
    return base::ToUpper(base::Trim(value));
}

std::vector<AppliedRewardGroupDto> ReadAppliedRewardGroups() {
    return SelectRows<AppliedRewardGroupDto>(
        RequireOpen(), "SELECT * FROM applied_reward_group ORDER BY reward_source, reward_group;");
}

void ReplaceAppliedRewardGroups(const std::vector<AppliedRewardGroupDto>& serverAppliedGroups) {
    RunInTransaction(WriteKind::Aside, [&] {
        RequireOpen().Execute("DELETE FROM applied_reward_group;");
        MergeAppliedRewardGroups(serverAppliedGroups);
    });
}

void MergeAppliedRewardGroups(const std::vector<AppliedRewardGroupDto>& groups) {
    RequireOpen();
    if (groups.empty()) return;
    RunInTransaction(WriteKind::Aside, [&] {
        const std::int64_t now = base::UnixNowMs();
        for (const auto& group : groups) InsertRewardGroup(group.rewardSource, group.rewardGroup, now);
    });
}

void RecordRewardGroupApplied(WriteKind kind, std::string_view rewardSource, std::string_view rewardGroup) {
    if (base::IsBlank(rewardSource) || base::IsBlank(rewardGroup)) return;
    WriteRaw(kind, [&] {
        if (!InsertRewardGroup(rewardSource, rewardGroup, base::UnixNowMs())) return false;
        RequireOpen().PutOnDisk();
        return true;
    });
}

}  // namespace game::SnapshotStore
