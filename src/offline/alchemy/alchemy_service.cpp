/*
 * Takes a pot through blocked, open and brewing, checking each tap against the stored row before
 * it writes. The Try methods read the pot and refuse a wrong state; opening, starting and speeding
 * up then go through a purchase that delivers the change, while stopping and collecting cost
 * nothing. Each success ends in an event to the tracker. IsDone judges a brew by its start, the
 * configured length and the skip mark. SettleBrews writes that judgement into the store, and
 * HasCollectablePot runs it before it looks for a finished pot.
 */
#include "offline/alchemy/alchemy_service.h"

#include "base/random.h"
#include "base/wait_clock.h"
#include "core/config/system_config.h"
#include "core/player/user_data.h"
#include "offline/action_trackers.h"
#include "offline/authority.h"
#include "offline/currency/purchase.h"
#include "offline/logic/alchemy_reward_catalog.h"
#include "offline/logic/cheat_math.h"
#include "offline/logic/powerup_catalog.h"
#include "offline/missions/mission_service.h"
#include "offline/powerups/powerup_service.h"
#include "store/logic/tolerate.h"
#include "store/user/snapshot_store.h"

namespace game::AlchemyService {
namespace {

using namespace AlchemyActionPayloadBuilder;
using BrekConstant::CurrencyType;

constexpr std::string_view kLogTag = "AlchemyService";
// Both marks go into SkippedBy. IsDone asks just whether that field is empty, so either one ends
// the brew, and the text tells which way it ended.
constexpr const char* kSkippedForFlower = "RESOURCE";
constexpr const char* kOverByTime = "TIME";  // its time had passed, by the clock of the launch that saw it

// None when the pot is there and in that state.
std::optional<AlchemyResultCode> Refuse(const std::optional<UserAlchemyPotLocal>& pot, std::string_view status) {
    // A pass also proves that the optional holds a pot, which is why callers dereference it
    // without a check of their own.
    if (!pot) return AlchemyResultCode::POT_NOT_FOUND;
    if (pot->Status != status) return AlchemyResultCode::INVALID_STATE;
    return std::nullopt;
}

// A pot changes here only by the player's own tap: a brew paid for, sped up, stopped or collected.
void Save(const UserAlchemyPotLocal& pot) {
    // The whole row is replaced, so a field left out of the record falls back to its default. To
    // keep the rest of a row, start from the one that was read, as TrySkipAlchemizing does.
    SnapshotStore::MutateAlchemyPot(WriteKind::PlayersAction, pot.PotId, [&](auto& row) { row = pot; });
}

// Serves opening, stopping and collecting alike. Start time, reward and skip mark are dropped with
// the old row, so the next brew cannot inherit a mark that would make it ready at once.
void EmptyPot(int potId) {
    Save({.PotId = potId, .Status = PotRowStatus::Unblocked});
}

CurrencyResult PayFor(std::string_view action, int potId, CurrencyType currency, int price,
                      const std::function<void(const SaveTransaction&)>& deliver) {
    // The log keeps the payment's own code, which the callers replace with their one INSUFFICIENT
    // answer.
    const CurrencyResult payment = Purchase(currency, price, deliver);
    if (!payment.IsOk()) {
        base::Log("[AlchemyService] {} REJECTED — {} (pot={} need={} {} bal={})", action, base::EnumName(payment.Code),
                  potId, price, base::EnumName(currency), payment.NewBalance);
    }
    return payment;
}

AlchemyResultCode Succeed(int potId, const char* actionCode) {
    // Called once the writes have gone through. The event's id is dropped, so an event that could
    // not be queued does not change the answer.
    AlchemyActionTracker::Emit(potId, actionCode);
    return AlchemyResultCode::SUCCESS;
}

// A name that is neither genes nor the tower booster is taken for a power-up's code, so the row
// must hold a real code and not the catalogue's AnyPowerup.
void GrantReward(const UserAlchemyPotLocal& pot) {
    if (pot.RewardName == AlchemyRewardCatalog::Genes) {
        CurrencyService::Credit(CurrencyType::GENES, pot.RewardAmount, "ALCHEMY_REWARD");
    } else if (pot.RewardName == AlchemyRewardCatalog::TowerBooster) {
        SnapshotStore::MutateProperty(WriteKind::PlayersAction,
                                      [&](UserPropertyLocal& row) { row.TowerBooster += pot.RewardAmount; });
    } else if (const auto answer = PowerupService::TryUpdateQuantity(pot.RewardName, pot.RewardAmount);
               answer != PowerupService::PowerupResultCode::SUCCESS) {
        base::LogWarning("[AlchemyService] CollectReward powerup grant '{}' x{} returned {} (pot={})", pot.RewardName,
                         pot.RewardAmount, base::EnumName(answer), pot.PotId);
    }
}

}  // namespace

AlchemyResultCode TryUnblockPot(int potId) {
    if (const auto refusal = Refuse(ReadPot(potId), PotRowStatus::Blocked)) return *refusal;
    // Handed to the purchase as its delivery: the pot opens and the mission is counted under the
    // transaction passed in.
    const auto open = [&](const SaveTransaction& transaction) {
        EmptyPot(potId);
        MissionService::SafeIncrement(transaction, kLogTag, MissionCatalog::ActionCode::UNBLOCKED_ALCHEMIC_SLOT, 1);
    };
    const CurrencyResult payment = PayFor("UnblockPot", potId, CurrencyType::FLOWER, UnblockCostFlower(), open);
    if (!payment.IsOk()) return AlchemyResultCode::INSUFFICIENT_FLOWER;
    base::Log("[AlchemyService] UnblockPot SUCCESS pot={} paid={} FLOWER bal={}", potId, UnblockCostFlower(),
              payment.NewBalance);
    return Succeed(potId, ActionUnblock);
}

AlchemyResultCode TryStartAlchemizing(int potId) {
    if (const auto refusal = Refuse(ReadPot(potId), PotRowStatus::Unblocked)) return *refusal;
    // Declared outside the delivery so that the log line after the payment can still name what was
    // rolled.
    Reward reward;
    const auto brew = [&](const SaveTransaction& transaction) {
        reward = RollReward();
        // The reward is stored with the brew, so collecting pays what this row says even if the
        // player's power-ups or the catalogue change in the meantime.
        Save({.PotId = potId,
              .StartAlchemizingTime = base::WaitNowMs(),
              .Status = PotRowStatus::Alchemizing,
              .RewardName = reward.name,
              .RewardAmount = reward.amount});
        MissionService::SafeIncrement(transaction, kLogTag, MissionCatalog::ActionCode::START_ALCHEMY, 1);
    };
    const CurrencyResult payment = PayFor("StartAlchemizing", potId, CurrencyType::AMBER, StartCostAmber(), brew);
    if (!payment.IsOk()) return AlchemyResultCode::INSUFFICIENT_AMBER;
    base::Log("[AlchemyService] StartAlchemizing SUCCESS pot={} reward={}x{} paid={} AMBER bal={}", potId, reward.name,
              reward.amount, StartCostAmber(), payment.NewBalance);
    return Succeed(potId, ActionStart);
}

AlchemyResultCode TrySkipAlchemizing(int potId) {
    std::optional<UserAlchemyPotLocal> pot = ReadPot(potId);
    if (const auto refusal = Refuse(pot, PotRowStatus::Alchemizing)) return *refusal;
    // A brew that is over, sped up or not, is collected: speeding it up would pay for nothing.
    if (IsDone(*pot)) return AlchemyResultCode::INVALID_STATE;
    // Marks the copy alone. The stored row takes it in the delivery, with start time and reward as
    // they were, so a refused payment leaves the brew running.
    pot->SkippedBy = kSkippedForFlower;
    const CurrencyResult payment =
        PayFor("SkipAlchemizing", potId, CurrencyType::FLOWER, SkipCostFlower(), [&](const auto&) { Save(*pot); });
    if (!payment.IsOk()) return AlchemyResultCode::INSUFFICIENT_FLOWER;
    base::Log("[AlchemyService] SkipAlchemizing SUCCESS pot={} paid={} FLOWER (flat) bal={}", potId, SkipCostFlower(),
              payment.NewBalance);
    return Succeed(potId, ActionSkip);
}

AlchemyResultCode TryStopAlchemizing(int potId) {
    // A finished brew keeps the status Alchemizing until it is collected, so it can be stopped
    // too, and its reward goes with it.
    if (const auto refusal = Refuse(ReadPot(potId), PotRowStatus::Alchemizing)) return *refusal;
    EmptyPot(potId);
    base::Log("[AlchemyService] StopAlchemizing SUCCESS pot={} (no refund, reward discarded)", potId);
    return Succeed(potId, ActionStop);
}

AlchemyResultCode TryCollectReward(int potId) {
    const std::optional<UserAlchemyPotLocal> pot = ReadPot(potId);
    if (const auto refusal = Refuse(pot, PotRowStatus::Alchemizing)) return *refusal;
    // Asked before the time, so a row without a reward answers NO_REWARD even while its brew still
    // runs.
    if (pot->RewardName.empty() || pot->RewardAmount < 1) return AlchemyResultCode::NO_REWARD;
    if (!IsDone(*pot)) return AlchemyResultCode::NOT_READY;
    // Reward and emptying share one transaction: were the reward stored and the emptying lost, the
    // same brew could be collected again.
    OfflineAuthority::AllOrNothing(WriteKind::PlayersAction, [&] {
        GrantReward(*pot);
        EmptyPot(potId);
    });
    base::Log("[AlchemyService] CollectReward SUCCESS pot={} granted {} x{}", potId, pot->RewardName,
              pot->RewardAmount);
    return Succeed(potId, ActionCollect);
}

std::optional<UserAlchemyPotLocal> ReadPot(int potId) {
    std::optional<UserAlchemyPotLocal> pot;
    // A closed store or a failed read is logged and leaves the result empty, so the Try methods
    // answer POT_NOT_FOUND for it as for a missing row.
    TolerateDescribed(fmt::format("[AlchemyService] ReadPot({}) failed — ", potId),
                      [&] { pot = FindRow<UserAlchemyPotLocal>(SnapshotStore::RequireOpen(), potId); });
    return pot;
}

bool IsDone(const UserAlchemyPotLocal& pot) {
    // The length comes from the configuration at each look and is not stored with the pot, so
    // changing it moves the end of brews under way. Status is not looked at: callers check it
    // themselves.
    return AlchemyCheatMath::IsElapsed(base::WaitNowMs(), pot.StartAlchemizingTime, DurationMinutes(),
                                       !pot.SkippedBy.empty());
}

// Time's writes, not the player's: refused, the brew is judged over again at the next look.
void SettleBrews() {
    const std::int64_t now = base::WaitNowMs();
    // The LL suffix makes the product 64 bits wide: 40'000 minutes are 2'400'000'000 ms, more than
    // an int holds.
    const std::int64_t lengthMs = DurationMinutes() * 60'000LL;
    for (const UserAlchemyPotLocal& pot : SnapshotStore::ReadAll<UserAlchemyPotLocal>()) {
        if (pot.Status != PotRowStatus::Alchemizing || !pot.SkippedBy.empty()) continue;
        if (IsDone(pot)) {
            SnapshotStore::MutateAlchemyPot(WriteKind::Aside, pot.PotId,
                                            [](auto& row) { row.SkippedBy = kOverByTime; });
            continue;
        }
        const std::int64_t end = pot.StartAlchemizingTime + lengthMs;
        const std::int64_t held = base::SavedWaitEndSeenAt(end, lengthMs, now);
        // The end worked out from the row still stands, so there is nothing to write.
        if (held == end) continue;
        if (held <= now) {  // over at the last look, however far the clock went back since
            SnapshotStore::MutateAlchemyPot(WriteKind::Aside, pot.PotId,
                                            [](auto& row) { row.SkippedBy = kOverByTime; });
            continue;
        }
        // Only the start is stored, so a new end is written by moving the start. With a length of
        // 3'600'000, a now of 6'000'000 and a held end of 9'600'000, the start becomes 6'000'000,
        // which is now.
        SnapshotStore::MutateAlchemyPot(WriteKind::Aside, pot.PotId,
                                        [&](auto& row) { row.StartAlchemizingTime = held - lengthMs; });
        base::Log("[AlchemyService] pot={} brews again from now: the clock went back", pot.PotId);
    }
}

// The menu's badge asks it, so that a brew that is over while the screen is closed is marked over too.
bool HasCollectablePot() {
    bool found = false;
    TolerateDescribed("[AlchemyService] HasCollectablePot read failed — ", [&] {
        // Settling comes first so that the read below sees the new marks and moved starts. If
        // either fails, the answer stays false.
        SettleBrews();
        found = std::ranges::any_of(SnapshotStore::ReadAll<UserAlchemyPotLocal>(), [](const auto& pot) {
            return pot.Status == PotRowStatus::Alchemizing && IsDone(pot);
        });
    });
    return found;
}

bool IsFeatureUnlocked() {
    bool remembered = false;
    TolerateDescribed("[AlchemyService] IsFeatureUnlocked read flag failed — ", [&] {
        remembered = SnapshotStore::ReadSingleton<UserFlagsLocal>().value_or(UserFlagsLocal()).AlchemyUnlocked != 0;
    });
    if (remembered) return true;
    const auto user = OfflineAuthority::UserInMemory();
    // With no player in memory the level counts as 1, so the feature stays locked unless it opens
    // at level 1 or below.
    if ((user ? user->CurrentLevel() : 1) < UnlockLevel()) return false;
    // The game's own mark, kept so that it need not be worked out again: refused, it is worked out again.
    TolerateDescribed("[AlchemyService] IsFeatureUnlocked latch write failed — ",
                      [] { SnapshotStore::MutateFlags(WriteKind::Aside, [](auto& row) { row.AlchemyUnlocked = 1; }); });
    return true;
}

Reward RollReward() {
    // Read before the draw, because the catalogue must know whether a power-up can be given at
    // all.
    const std::vector<std::string> powerups = OwnedGrantablePowerups();
    base::RandomGenerator& random = base::Random();
    const AlchemyRewardCatalog::Entry& entry = AlchemyRewardCatalog::Pick(random.Value(), !powerups.empty());
    // The + 1 lets the largest amount come up: a range of 2 to 4 is asked for as Int(2, 5).
    const int amount =
        entry.MinAmount == entry.MaxAmount ? entry.MinAmount : random.Int(entry.MinAmount, entry.MaxAmount + 1);
    const bool isPowerup = entry.PropertyName == AlchemyRewardCatalog::AnyPowerup;
    // AnyPowerup stands for a choice still to be made, and is replaced here by the code of one
    // power-up the player has.
    return {isPowerup ? random.Pick(powerups) : std::string(entry.PropertyName), amount};
}

std::vector<std::string> OwnedGrantablePowerups() {
    std::vector<std::string> codes;
    for (const auto& row : SnapshotStore::ReadAll<UserPowerupLocal>()) {
        // A row is enough to count as owned, whatever uses are left. Codes with a negative unblock
        // level are left out.
        if (PowerupCatalog::GetUnblockLevel(row.PowerupCode) >= 0) codes.push_back(row.PowerupCode);
    }
    return codes;
}

int UnblockCostFlower() {
    return SystemConfig().AlchemyUnblockCostByFlower;
}

int StartCostAmber() {
    return SystemConfig().AlchemyStartCostByAmber;
}

int SkipCostFlower() {
    // Charged once for the whole skip, though the setting is named per minute.
    return SystemConfig().AlchemySkipCostPerMinuteByFlower;
}

int DurationMinutes() {
    return SystemConfig().AlchemyAlchemizingTimeInMinutes;
}

int UnlockLevel() {
    return SystemConfig().AlchemyFeatureUnlockLevel;
}

}  // namespace game::AlchemyService
