// The economy port's offline form: the local services pay and write the store, and the answer is the back end's reply
// record, read back from the store. It answers before the call returns. A failing store is reported, and refuses.
#include <set>

#include "base/calendar.h"
#include "base/log.h"
#include "base/strings.h"
#include "base/wait_clock.h"
#include "core/config/config_manager.h"
#include "core/config/menu_tables.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/power_up_data.h"
#include "core/player/tower_data.h"
#include "core/player/user_data.h"
#include "offline/action_trackers.h"
#include "offline/alchemy/alchemy_service.h"
#include "offline/currency/currency_service.h"
#include "offline/currency/energy_service.h"
#include "offline/currency/stored_property.h"
#include "offline/economy/back_end_requests.h"
#include "offline/leaderboard/leaderboard_rewards.h"
#include "offline/leaderboard/leaderboard_score_pending_store.h"
#include "offline/levels/gameplay_session_service.h"
#include "offline/levels/level_service.h"
#include "offline/logic/elite_bounty.h"
#include "offline/logic/free_spin_source.h"
#include "offline/minigames/mini_game_service.h"
#include "offline/missions/mission_service.h"
#include "offline/powerups/powerup_service.h"
#include "offline/rewards/come_back_reward_service.h"
#include "offline/rewards/daily_checkin_service.h"
#include "offline/rewards/daily_reward_service.h"
#include "offline/rewards/elite_bounty_service.h"
#include "offline/rewards/lucky_spin_service.h"
#include "offline/rewards/pending_reward_applier.h"
#include "offline/rewards/rate_reward_service.h"
#include "offline/save/save_loading.h"
#include "offline/save/save_reader.h"
#include "offline/shop/iap_service.h"
#include "offline/shop/shop_service.h"
#include "offline/towers/tower_service.h"
#include "platform/device.h"
#include "store/logic/language_code_map.h"
#include "store/logic/tolerate.h"
#include "store/sql/sql_connection.h"
#include "store/user/endgame_history_store.h"
#include "store/user/free_play_windows.h"
#include "store/user/free_spin_ticket_store.h"
#include "store/user/snapshot_store.h"

namespace game {
namespace {

constexpr int kUsualSkillSteps = 6;  // of a branch, when the player's state does not say

// The balances that the player's state is to show once the service has paid, which the applier writes: the services
// write the store alone, and a reward that the store holds for a screen to reveal stays out of them.
UserProperty ReplyBalances() {
    // Works on the ActionBalances that Answer or CreditStoreOrder opens on its stack before it
    // runs the service. Call it only inside such a scope, and after the service has paid, or the
    // reply would miss the payment.
    return CurrencyService::ActionBalances::Reply();
}

// The balances as the save holds them; none before a save is open.
std::optional<UserProperty> SavedBalances() {
    // IsOpen is asked first, so that nothing is read without a save. An open save that has no
    // property row gives none as well, and the callers refuse both cases with the same words.
    const auto stored = SnapshotStore::IsOpen() ? SnapshotStore::ReadSingleton<UserPropertyLocal>() : std::nullopt;
    return stored ? std::optional(ToUserProperty(*stored)) : std::nullopt;
}

std::optional<SkillTreeInfo> SkillsInState(std::string_view towerCode) {
    // Read from the player's state in memory, not from the store. None means either that the state
    // has no such tower or that its record carries no skill tree.
    const auto record = BrekDataManager::Instance()->GetTowerData()->GetTowerDataByCode(towerCode);
    return record ? record->skillTreeInfo : std::nullopt;
}

EliteBountyResult BountyOf(const EliteBountyDrop& drop) {
    // A power-up wins when the drop names both, and a flower amount of 0 or less is no bounty.
    // PaysEliteBounty and GrantEliteBounty both convert through here, so the question and the
    // payment judge a drop alike.
    if (!drop.powerUp.empty()) return EliteBountyResult::PowerUp(drop.powerUp);
    return drop.flower > 0 ? EliteBountyResult::Flower(drop.flower) : EliteBountyResult::None();
}

// "MINI_CYCLOPUFF" is "CYCLOPUFF" in the offline log.
std::string_view OfflineName(std::string_view source) {
    // 5 is the length of "MINI_". The result is a view into the argument, so it must not outlive
    // it. It serves the log lines alone: the services are given the source with its prefix.
    return source.starts_with("MINI_") ? source.substr(5) : source;
}

std::vector<MissionData> ToMissions(const std::vector<MissionListEntry>& entries) {
    std::vector<MissionData> missions;
    for (const MissionListEntry& entry : entries) {
        // An entry with Count 3 and Quantity 10 goes out as requireCount 3 and achivedCount 10,
        // which means 3 of 10 done. Crossing the two to suit their names would turn the progress
        // round.
        missions.push_back({.missionId = entry.MissionId,
                            .title = entry.Title,
                            .requireCount = entry.Count,     // the back end's names: this is the progress,
                            .achivedCount = entry.Quantity,  // and this the target
                            .status = entry.Status,
                            .action = entry.ActionTodo,
                            .rewards = {{entry.RewardFlower, entry.RewardNectar, entry.RewardGenes, entry.RewardAmber,
                                         entry.RewardEnergy},
                                        entry.RewardTowerCode}});
    }
    return missions;
}

// The scores that the back end took stay waiting when the disk refuses to forget them, and are sent again; it knows
// them by their ids.
void ForgetAcceptedScores(const std::vector<std::string>& uuids) {
    Tolerate("[OfflineEconomy] could not forget the accepted scores: ",
             [&] { LeaderboardScorePendingStore::RemoveAccepted(uuids); });
}

// The scores that wait go with the request, and those that the back end took are forgotten.
template <class Reply, class Send>
void SendWaitingScores(const Send& send, EconomyAnswer<Reply> answer) {
    // Checked before the store is read, so without a network nothing is loaded or sent and the
    // scores go on waiting.
    if (!platform::Device().isNetworkReachable) return answer.Refuse("NETWORK_REQUIRED");
    // The answer is copied into the callback because the reply may come after this call has
    // returned. Accepted ids are forgotten before the caller hears, so a caller that sends again
    // from its own handler does not load them once more. A refusal goes straight through and
    // forgets nothing. Reply must have acceptedUuids.
    send({LeaderboardScorePendingStore::LoadAll()}, {.done =
                                                         [answer](const Reply& reply) {
                                                             ForgetAcceptedScores(reply.acceptedUuids);
                                                             answer.Done(reply);
                                                         },
                                                     .refused = answer.refused});
}

// What the player's state must show of the reward groups just paid: the balances, the uses of each power-up they held
// and the towers they gave, read back from the store.
ReferralRewardsPaid ReadBackPaid(const std::vector<PendingRewardDto>& groups, PendingRewardApplyResult result) {
    // The result is moved into the reply here, so from this point on the applied groups are read
    // from paid.groups and no longer from result.
    ReferralRewardsPaid paid{.paidOnDevice = true, .groups = std::move(result)};
    // With nothing applied, the reply carries no balances, uses or towers, and the store is not
    // read.
    if (!paid.groups.AnyApplied()) return paid;
    paid.balances = ReplyBalances();
    // The applied groups are matched to the requested ones by source and group, because the items
    // are taken from the requested groups. Both sides must build the key with MakeKey, or a paid
    // group would be passed over.
    std::set<std::string> paidKeys;
    for (const AppliedRewardGroupDto& group : paid.groups.AppliedGroups)
        paidKeys.insert(PendingRewardPlanner::MakeKey(group.rewardSource, group.rewardGroup));
    // A set, so a power-up that appears in two paid groups is read and reported once.
    std::set<std::string> powerUps;
    bool gaveTower = false;
    for (const PendingRewardDto& group : groups) {
        // A group that was asked for but not applied this time is skipped, so its items do not
        // lead to uses or towers being reported as paid.
        if (!paidKeys.contains(PendingRewardPlanner::MakeKey(group.rewardSource, group.rewardGroup))) continue;
        for (const RewardItemDto& item : group.rewardItems) {
            // Type and code are normalised before use: the type so that it compares equal to the
            // applier's constants, the code so that two spellings of one power-up fall together in
            // the set.
            const std::string type = SnapshotStore::NormalizeRewardKey(item.itemType);
            if (type == PendingRewardApplier::ItemTypePowerup)
                powerUps.insert(SnapshotStore::NormalizeRewardKey(item.itemCode));
            gaveTower = gaveTower || type == PendingRewardApplier::ItemTypeTower;
        }
    }
    // The towers are read once, after the loop, and only when a paid group gave one; otherwise the
    // field stays empty.
    if (gaveTower) paid.towers = SaveReader::Towers();
    for (const std::string& code : powerUps) {
        // The number is the total now held, not the amount paid: with 3 uses before and 2 paid,
        // the reply says 5. A code without a row is reported as 0.
        const auto row = SnapshotStore::FindPowerup(code);
        paid.powerUpUses.emplace_back(code, row ? row->Quantity : 0);
    }
    return paid;
}

// Runs the service; what it throws is a failure of the store, reported and refused.
template <class Reply, template <class> class Way, class Serve>
void Answer(std::string_view action, const BasicEconomyAnswer<Reply, Way>& answer, Serve serve) {
    std::optional<Reply> reply;
    std::string why;
    std::optional<std::string> full;  // the disk's refusal, which the player is told of: no fault of the game's
    // False means that something was thrown out of the lambda. A refusal by the service is an
    // ordinary return, so ran is then true and reply is empty.
    const bool ran = base::Guarded(fmt::format("OfflineEconomy/{}", action), [&] {
        try {
            // Opened before the service runs, so that ReplyBalances can be called within it. It
            // ends with the try block, so the caller's handler, which runs further down, is
            // already outside this action.
            const CurrencyService::ActionBalances balances;
            reply = serve(why);
        } catch (const StoreError& error) {
            // Any other trouble is thrown on for Guarded to report as a failure. A full disk stops
            // here, so Guarded sees a normal end.
            if (error.trouble != DiskTrouble::Full) throw;
            full = error.what();
        }
    });
    // This must come before the tests of ran: the full disk was caught inside, so ran is true and
    // reply empty, and it would otherwise go out as a service's refusal with an empty reason.
    if (full) {
        base::LogWarning("[OfflineEconomy] {} was not saved, the disk being full: {}", action, *full);
        return answer.RefusedByAFullDisk("the local store failed: the disk is full");
    }
    if (ran && reply) return answer.Done(*reply);
    if (ran) base::LogWarning("[OfflineEconomy] {} refused: {}", action, why);
    // When the store failed, why may be empty or left from a step before the failure, so the fixed
    // text is sent in its place.
    answer.Refuse(ran ? why : "the local store failed");
}

// The form has no fields of its own: what it knows is in the store, the player's state and the
// services, so one object serves the whole program. Methods that pay or read the save mostly go
// through Answer, the leaderboard calls go to the functions in OfflineBackEnd, and the referral
// claims and tower hires are passed to the online form.
class OfflineEconomy final : public EconomyPort {
    void UpgradePrices(EconomyAnswer<BrekPriceUpgrade> answer) override {
        answer.Done(*BrekUpgradeTowerData::BuildLocalPriceUpgrade());
    }

    void TowerSlots(bool (*)(const BrekGamePlayDataConfig&), EconomyAnswer<BrekGamePlayDataConfig> answer) override {
        // The caller's predicate is not consulted: the slots are answered from the save whatever
        // it would say of them.
        answer.Done(SaveReader::TowerSlots());
    }

    void LevelUpTower(const UpgradeTowerRequest& request, SpendAnswer<UpgradeTowerResponse> answer) override {
        Answer("LevelUpTower", answer, [&](std::string& why) -> std::optional<UpgradeTowerResponse> {
            const TowerUpgradeResult result = TowerService::TryUpgradeLevel(request.towerCode);
            // The comma first stores the reason and then yields the empty result, so a refusal
            // never leaves without its text. The other methods refuse in the same way.
            if (!result.IsOk()) return why = result.ToString(), std::nullopt;
            TotalCurrency property;
            // Assigning through the base type fills only the UserProperty part of the
            // TotalCurrency; its remaining members keep their defaults.
            static_cast<UserProperty&>(property) = ReplyBalances();
            return UpgradeTowerResponse{result.NewLevel, property};
        });
    }

    void BoostTower(const BoostTowerRequest& request, SpendAnswer<BoostTowerResponse> answer) override {
        Answer("BoostTower", answer, [&](std::string& why) -> std::optional<BoostTowerResponse> {
            const TowerBoostResult result = TowerService::TryBoost(request.towerCode);
            if (!result.IsOk()) return why = result.ToString(), std::nullopt;
            // The service gives the boosted stats as one text separated by commas, so "A,B"
            // becomes a list of two.
            return BoostTowerResponse{request.towerCode, base::Split(result.BoostingStats, ','), ReplyBalances()};
        });
    }

    void TrainTower(const TowerUpgradeRequest& request, SpendAnswer<TowerUpgradeResponse> answer) override {
        Answer("TrainTower", answer, [&](std::string& why) -> std::optional<TowerUpgradeResponse> {
            // The branch arrives as text and is checked before the service is called, so an
            // unknown name changes nothing in the store.
            const auto branch = base::ParseEnum<TowerStatsType>(request.statsType);
            if (!branch) return why = "no such branch: " + request.statsType, std::nullopt;
            const auto before = SkillsInState(request.towerCode);
            // The length of the branch is known only to the player's state, and the two fallbacks
            // differ. When the state does not say, the service is handed 0 while the reply shows
            // 6; when the state says 8, both get 8.
            const int steps = before ? before->maxLevelSkillTree : 0;
            const TowerUpgradeResult result = TowerService::TryUpgradeSkillTree(request.towerCode, *branch, steps);
            if (!result.IsOk()) return why = result.ToString(), std::nullopt;
            // The three branch levels come from the service's result, since the player's state is
            // not yet updated at this point and would show the levels from before the training.
            const SkillTreeInfo after{before ? before->maxLevelSkillTree : kUsualSkillSteps, result.NewSkillTreeAttack,
                                      result.NewSkillTreeDefense, result.NewSkillTreeSupport};
            return TowerUpgradeResponse{result.NewLevel, ReplyBalances(), after};
        });
    }

    void StartBattle(const StartGameRequest& request, SpendAnswer<StartGameResponse> answer) override {
        // The battle's id is the calendar clock in milliseconds, as no back end numbers it here.
        // Nothing is written to the store, so the answer needs no guard.
        const std::int64_t battle = base::UnixNowMs();
        base::Log("[StartGame][Offline] local gameplayHistoryId = {} for levelId={}", battle, request.levelId);
        answer.Done({.gameplayHistoryId = battle});
    }

    // Too little energy is not the battle's to refuse: the loadout asked before it let the battle start.
    void PayBattleEnergy(int energy, SpendAnswer<UserProperty> answer) override {
        Answer("PayBattleEnergy", answer, [&](std::string&) -> std::optional<UserProperty> {
            // The result of the deduction is not looked at: the reply is the balances as they then
            // stand, whether or not the energy was taken. Only a failing store turns this into a
            // refusal.
            CurrencyService::Deduct(BrekConstant::CurrencyType::ENERGY, energy);
            return ReplyBalances();
        });
    }

    // The uses that the store holds after the change.
    void ChangePowerUpStock(const Payload& change, SpendAnswer<int> answer) override {
        Answer("ChangePowerUpStock", answer, [&](std::string& why) -> std::optional<int> {
            // Only the name of USED takes uses away; every other type adds them. An amount of 3
            // becomes -3 for USED and +3 otherwise, so the request's amount is expected to be
            // positive.
            const bool used = change.type == base::EnumName(BrekConstant::TransactionItem::USED);
            const auto result =
                PowerupService::TryUpdateQuantity(change.powerupCode, used ? -change.amount : change.amount);
            if (result != PowerupService::PowerupResultCode::SUCCESS) return why = base::EnumName(result), std::nullopt;
            // Read again after the change, so the answer is the total held and not the amount
            // moved. A success that leaves no row has no total to give and is refused.
            const auto row = SnapshotStore::FindPowerup(change.powerupCode);
            if (!row) return why = "the player has no such power-up", std::nullopt;
            return row->Quantity;
        });
    }

    void ExtraPollen(const ExtraPollenRequest&, EconomyAnswer<ExtraPollenResponse> answer) override {
        // Nothing is checked or written for this one: it is granted at once, whatever the request
        // holds.
        answer.Done({.success = true});
    }

    // The back end hears of it too, where it may be reached.
    void LeaveBattle(const LeaveGameRequest& request) override {
        // The local history is queued before the online form is called, so its queueing does not
        // wait on how that call goes.
        QueueBattleHistory();
        EconomyIn(EconomyForm::Online).LeaveBattle(request);
    }

    void QueueBattleHistory() override { EndgameHistoryStore::PromoteAllToQueue(); }

    void EndBattle(const EndGameRequest& request, EconomyAnswer<EndGameResponse> answer) override {
        Answer("EndBattle", answer, [&](std::string& why) -> std::optional<EndGameResponse> {
            auto reply = GameplaySessionService::EndGameLocal(request);
            // The session service gives no reason with an empty result, so the text is set here;
            // without it the refusal would be logged and sent blank.
            if (!reply) why = "the battle's end could not be saved";
            return reply;
        });
    }

    void DoubleBattleReward(const ClaimExtraRequest& request, EconomyAnswer<UserProperty> answer) override {
        Answer("DoubleBattleReward", answer, [&](std::string& why) -> std::optional<UserProperty> {
            // The level comes from the player's state at the moment of the claim, not from the
            // request, so this relies on that state still naming the level of the battle being
            // doubled.
            const int level = BrekDataManager::Instance()->GetUserData()->CurrentPlayLevel();
            const auto result =
                GameplaySessionService::ExtraRewardLocal(request.gameplayHistoryId, level, request.missionIds);
            if (!result.IsOk()) return why = base::EnumName(result.Code), std::nullopt;
            return ReplyBalances();
        });
    }

    bool PaysEliteBounty(const EliteBountyDrop& drop) const override {
        return EliteBountyService::WouldMutate(BountyOf(drop));
    }

    void GrantEliteBounty(const EliteBountyDrop& drop, EconomyAnswer<EliteBountyPaid> answer) override {
        Answer("GrantEliteBounty", answer, [&](std::string& why) -> std::optional<EliteBountyPaid> {
            const EliteBountyGrantResult result = EliteBountyService::GrantBounty(BountyOf(drop));
            if (!result.Mutated()) return why = base::EnumName(result.Code), std::nullopt;
            // The two kinds are answered differently. Flowers are answered with the amount
            // dropped, 50 for a drop of 50, while a power-up is answered with the total uses held
            // after the grant, or 0 when it has no row.
            if (result.Code == EliteBountyGrantCode::OK_FLOWER) return EliteBountyPaid{.flower = drop.flower};
            const auto row = SnapshotStore::FindPowerup(drop.powerUp);
            return EliteBountyPaid{.powerUp = drop.powerUp, .uses = row ? row->Quantity : 0};
        });
    }

    void LevelMap(EconomyAnswer<BrekLevelMapInfo> answer) override {
        Answer("LevelMap", answer, [](std::string& why) -> std::optional<BrekLevelMapInfo> {
            const auto map = LevelService::GetLocalLevelMapInfo();
            if (!map) return why = "the store holds no map of levels", std::nullopt;
            return *map;
        });
    }

    // This is more than a read: the same reader call settles the brews on the way, so asking for
    // the pots does just what SettleBrews does and may find a pot changed.
    void AlchemistPots(EconomyAnswer<BrekAlchemistPotData> answer) override {
        Answer("AlchemistPots", answer,
               [](std::string&) -> std::optional<BrekAlchemistPotData> { return SaveReader::AlchemistPots(); });
    }

    // The kind asked for is ignored, and the reply brings the daily missions and the achievements
    // together.
    void Missions(MissionType, EconomyAnswer<BrekMissionData> answer) override { KeptMissions(std::move(answer)); }

    void KeptMissions(EconomyAnswer<BrekMissionData> answer) override {
        Answer("KeptMissions", answer, [](std::string&) -> std::optional<BrekMissionData> {
            const CheckClaimableMission claimable = MissionService::CheckClaimable();
            return BrekMissionData{
                {claimable.dailyClaimable, ToMissions(MissionService::GetActive(MissionType::DAILY))},
                {claimable.achievementClaimable, ToMissions(MissionService::GetActive(MissionType::ACHIEVEMENT))}};
        });
    }

    void ClaimMissions(const ClaimRequest& request, EconomyAnswer<ClaimResponse> answer) override {
        Answer("ClaimMissions", answer, [&](std::string& why) -> std::optional<ClaimResponse> {
            // An unknown kind is refused before the service is called, so no mission is touched by
            // it.
            const auto kind = base::ParseEnum<MissionType>(request.missionType);
            if (!kind) return why = "no such kind of mission: " + request.missionType, std::nullopt;
            const MissionClaimResult claimed = MissionService::ClaimReward(request.missionIds, *kind);
            if (!claimed.IsOk) return why = base::EnumName(claimed.Reason), std::nullopt;
            // Asked after the claim, so the flag tells whether something is still left to claim.
            // Only the flag of the kind just claimed goes into the reply; asked before, it would
            // still count the missions that this claim has paid.
            const CheckClaimableMission left = MissionService::CheckClaimable();
            ClaimResponse reply{
                .success = true,
                .claimable = *kind == MissionType::DAILY ? left.dailyClaimable : left.achievementClaimable,
                .userProperty = ReplyBalances()};
            return reply;
        });
    }

    void RateGame(const RateUsRequest& rating, EconomyAnswer<RateRewardResponse> answer) override {
        Answer("RateGame", answer, [&](std::string& why) -> std::optional<RateRewardResponse> {
            const auto result = RateRewardService::TryClaimRateReward(rating.index, rating.comment);
            if (result != RateRewardService::RateRewardResultCode::SUCCESS) {
                return why = base::EnumName(result), std::nullopt;
            }
            // The reward shown is the service's own RewardAmount, whatever index or comment the
            // rating had.
            return RateRewardResponse{RateReward{RateRewardService::RewardAmount}, ReplyBalances()};
        });
    }

    bool AlchemistOpen() const override { return AlchemyService::IsFeatureUnlocked(); }

    void HeldTowers(EconomyAnswer<TowerList> answer) override {
        // Only the normalTowers part is answered here, while ReadBackPaid hands on the whole
        // record that the reader gives.
        Answer("HeldTowers", answer,
               [](std::string&) -> std::optional<TowerList> { return SaveReader::Towers().normalTowers; });
    }

    void HeldPowerUps(EconomyAnswer<PowerUpsHeld> answer) override {
        Answer("HeldPowerUps", answer,
               [](std::string&) -> std::optional<PowerUpsHeld> { return SaveReader::PowerUps(); });
    }

    // The reader settles the brews as it reads them.
    void SettleBrews(EconomyAnswer<BrekAlchemistPotData> answer) override {
        Answer("SettleBrews", answer,
               [](std::string&) -> std::optional<BrekAlchemistPotData> { return SaveReader::AlchemistPots(); });
    }

    // The service writes the pot, and a booster or a power-up's uses that it pays, in the store: the reply is the pot
    // as the store holds it after, and the uses held of a collected power-up.
    void PotAction(AlchemistViewActionList action, const Pot& pot, SpendAnswer<RootDataPotResponse> answer) override {
        // The action's enum value is the index into this table, so the order here must follow
        // AlchemistViewActionList. An action added there needs its function at the same position,
        // since the index is not checked.
        constexpr AlchemyService::AlchemyResultCode (*kActions[])(int) = {
            &AlchemyService::TryUnblockPot, &AlchemyService::TryStartAlchemizing, &AlchemyService::TryStopAlchemizing,
            &AlchemyService::TrySkipAlchemizing, &AlchemyService::TryCollectReward};
        Answer("PotAction", answer, [&](std::string& why) -> std::optional<RootDataPotResponse> {
            const auto result = kActions[static_cast<int>(action)](pot.id);
            if (result != AlchemyService::AlchemyResultCode::SUCCESS) return why = base::EnumName(result), std::nullopt;
            // The pots are read after the action, and the one with the same id is picked out. Of
            // the caller's pot only the id goes to the service, so the state it carries cannot
            // overrule the store's.
            const BrekAlchemistPotData pots = SaveReader::AlchemistPots();
            const auto after = std::ranges::find(pots.pots, pot.id, &Pot::id);
            if (after == pots.pots.end()) return why = "no such pot", std::nullopt;
            RootDataPotResponse reply{*after, ReplyBalances()};
            // The power-up's code comes from the pot as the caller passed it, not from the one
            // read back after the collection. When the store has no power-up row for that code,
            // usesHeld is left as it was.
            if (action == AlchemistViewActionList::COLLECT_REWARD) {
                if (const auto row = SnapshotStore::FindPowerup(pot.reward)) reply.usesHeld = row->Quantity;
            }
            return reply;
        });
    }

    // The wheel that the save holds; where it cannot be read, that of the remote configuration.
    void LuckyWheel(EconomyAnswer<LuckyWheelInfoResponse> answer) override {
        // Stays empty when the guarded read below does not finish, and that is what selects the
        // fallback. This method therefore answers with some wheel and never refuses.
        std::optional<LuckyWheelInfoResponse> wheel;
        SaveLoading::SafeHydrate("LuckySpin", [&] {
            // Both waits are put in order before the wheel is read, so that the reply shows the
            // times as corrected. They go by different clocks: the ad spin by the wait clock, the
            // daily spin by the calendar's. They are written as Aside because looking at the wheel
            // is not an action of the player.
            LuckySpinService::KeepAdsSpinWait(WriteKind::Aside, base::WaitNowMs());
            LuckySpinService::KeepDailySpinWait(WriteKind::Aside, base::UnixNowMs());
            wheel = SaveReader::LuckyWheel();
        });
        if (wheel) return answer.Done(*wheel);
        // A second fallback: when the remote configuration has no wheel either, an empty one is
        // answered.
        answer.Done(ConfigManager::Instance()->ConfigLuckWheel().GetLuckWheelData().value_or(LuckyWheelInfoResponse()));
    }

    // The service pays for the spin, notes it in the store and keeps the reward there until it is shown; the reply
    // brings the time of the next ad spin that the store then holds, and the applier takes the price from the player's
    // state as it does online.
    void SpinWheel(WheelSpin spin, SpendAnswer<LuckyWheelRewardResponse> answer) override {
        // WheelSpin is the index here, so the order must stay free, nectar, ads. Exchanging two
        // entries would charge the player in the wrong way.
        constexpr LuckySpinService::Result (*kSpins[])() = {
            &LuckySpinService::TrySpinFree, &LuckySpinService::TrySpinByNectar, &LuckySpinService::TrySpinByAds};
        Answer("SpinWheel", answer, [&](std::string& why) -> std::optional<LuckyWheelRewardResponse> {
            const LuckySpinService::Result result = kSpins[static_cast<int>(spin)]();
            if (result.code != LuckySpinService::LuckySpinResultCode::SUCCESS) {
                return why = base::EnumName(result.code), std::nullopt;
            }
            // The wheel is read again after the spin, so an ad spin that has just been taken is
            // already counted in the next time.
            LuckyWheelRewardResponse reply{.slot = result.slot,
                                           .nextTimeSpinByAds = SaveReader::LuckyWheel().nextTimeSpinByAds};
            // A free spin can be the day's or a ticket's. The service decides which one it used,
            // and the reply passes that on.
            reply.byTicket = result.source == FreeSpinSource::Ticket;
            return reply;
        });
    }

    void StoredBalances(EconomyAnswer<UserProperty> answer) override {
        Answer("StoredBalances", answer, [](std::string& why) -> std::optional<UserProperty> {
            // These are the balances of the save itself. ReplyBalances is not used, because it
            // leaves out a reward that still waits to be revealed.
            const auto stored = SavedBalances();
            if (!stored) why = "no save is open";
            return stored;
        });
    }

    void EndMiniGame(const MiniGameRequest& request, SpendAnswer<MiniGameResponse> answer) override {
        Answer("EndMiniGame", answer, [&](std::string&) -> std::optional<MiniGameResponse> {
            const MiniGameService::RecordResult result =
                MiniGameService::RecordPlay(request.source, request.score, request.ticketType);
            base::Log("[QVT-5568] Offline MiniGame {} score={} → {}", OfflineName(request.source), request.score,
                      result.ToString());
            // A run that the service turns down is still answered as done: status carries the
            // message, reward stays unset, and the balances and remaining plays are sent all the
            // same. Callers must look at the reply and not only at which callback came.
            MiniGameResponse reply{.status = result.ErrorMessage, .userProperty = ReplyBalances()};
            reply.paidOnDevice = true;
            if (result.Success) {
                // Told to the tracker only for a run that counted, with the currency and amount
                // the service really paid.
                RewardPortalPlayTracker::EmitFromMiniGameResult(request.ticketType, result.CurrencyType,
                                                                result.RewardAmount, request.source);
                // A run pays in one currency, so at most one field is set: "NECTAR" with 20 gives
                // nectar 20 and leaves the others at their defaults. A currency with another name
                // leaves all three alone, yet the reward is still attached.
                MiniGameReward reward;
                if (result.CurrencyType == "AMBER") reward.amber = result.RewardAmount;
                if (result.CurrencyType == "GENES") reward.genes = result.RewardAmount;
                if (result.CurrencyType == "NECTAR") reward.nectar = result.RewardAmount;
                reply.reward = reward;
            }
            // Plays and missions are read after RecordPlay, so they already include this run.
            reply.miniGames = MiniGameService::GetAllRemainingPlaysLocal();
            reply.missionsInfo = MiniGameService::GetMissionsByMiniGameCode(request.source);
            return reply;
        });
    }

    void DoubleMiniGameReward(std::string_view source, EconomyAnswer<UserProperty> answer) override {
        Answer("DoubleMiniGameReward", answer, [&](std::string& why) -> std::optional<UserProperty> {
            const int paid = MiniGameService::DoubleLastReward(source);
            base::Log("[QVT-5568] Offline MiniGame {} doubled reward → {}", OfflineName(source), paid);
            // The service tells by the amount whether it paid: 0 or less means that nothing was
            // doubled, and is refused so that no success is shown for it.
            if (paid <= 0) {
                why = "no reward of this game's last run is left to double";
                return std::nullopt;
            }
            return ReplyBalances();
        });
    }

    void MiniGamePlays(EconomyAnswer<std::vector<MiniGame>> answer) override {
        Answer("MiniGamePlays", answer, [](std::string&) -> std::optional<std::vector<MiniGame>> {
            return MiniGameService::GetAllRemainingPlaysLocal();
        });
    }

    std::optional<std::int64_t> MiniGamePlaysTurnAt() const override { return FreePlayWindows::NextEndMs(); }

    void MiniGameMissions(EconomyAnswer<BrekUserMissionRewardPortal> answer) override {
        Answer("MiniGameMissions", answer, [](std::string&) -> std::optional<BrekUserMissionRewardPortal> {
            // Each mini-game has its own field in the reply, so a new one needs a field and a line
            // here; it does not appear by itself.
            return BrekUserMissionRewardPortal{
                .MINI_STINGFALL = MiniGameService::GetMissionsByMiniGameCode("MINI_STINGFALL"),
                .MINI_HOOPGRUB = MiniGameService::GetMissionsByMiniGameCode("MINI_HOOPGRUB"),
                .MINI_CYCLOPUFF = MiniGameService::GetMissionsByMiniGameCode("MINI_CYCLOPUFF")};
        });
    }

    // ---- The leaderboard ----
    // The board is the back end's, and the scores that wait go with every request for it.
    void Leaderboard(EconomyAnswer<std::shared_ptr<LeaderboardInfo>> answer) override {
        // Refused before the waiting scores are loaded, as no board can be had from the device
        // alone.
        if (!platform::Device().isNetworkReachable) return answer.Refuse("NETWORK_REQUIRED");
        OfflineBackEnd::Get().leaderboardBoard(
            {LeaderboardScorePendingStore::LoadAll()},
            {.done =
                 [answer](const LeaderboardInfoV3Response& board) {
                     // The empty last argument, filled with "=" to a width of 53, draws the
                     // closing rule under the reply.
                     base::Log("========== [LB QVT-5658] /info/v3 response ==========\n{}\n{:=<53}",
                               base::ToJsonText(board), "");
                     ForgetAcceptedScores(board.acceptedUuids);
                     // The board is copied into shared ownership because the reference is the
                     // callback's. The pointer is handed on as LeaderboardInfo, but the object
                     // behind it remains the full V3 response.
                     answer.Done(std::make_shared<LeaderboardInfoV3Response>(board));
                 },
             .refused = answer.refused});
    }

    void CloseLeaderboard(EconomyAnswer<std::shared_ptr<LeaderboardInfo>> answer) override {
        // Closing asks nothing of the back end and forgets no score; the caller gets an empty
        // board.
        answer.Done(std::make_shared<LeaderboardInfo>());
    }

    bool LeaderboardRewardWaiting() const override { return !LeaderboardRewards::Displayed().empty(); }

    // The save goes to the back end at once; until it holds it the rewards are not claimed, and they are taken back
    // when it does not take it. A change of account meanwhile takes nothing back of the next one.
    void ClaimLeaderboardReward(EconomyAnswer<ClaimLeaderboardRewardResponse> answer) override {
        if (!platform::Device().isNetworkReachable) return answer.Refuse("NETWORK_REQUIRED");
        // The list is taken once, and the credit, the callback and the reward shown all use this
        // copy. Reading it again when the push answers could give another list than the one
        // credited.
        const std::vector<PendingReward> rewards = LeaderboardRewards::Displayed();
        if (rewards.empty()) return answer.Refuse("NO_REWARD");
        std::vector<LeaderboardRewards::Credited> claim;
        // Credited before the push, because the save that is sent must already hold the reward.
        // When the store fails here nothing is pushed, and the refusal is of the kind Error,
        // unlike the one for a push that was not accepted.
        if (!base::Guarded("OfflineEconomy/ClaimLeaderboardReward",
                           [&] { claim = LeaderboardRewards::Credit(rewards); })) {
            return answer.Refuse("the local store failed", EconomyRefusal::Kind::Error);
        }
        // Everything is captured by value, since the push may answer long after this method has
        // returned. The name of the open save is taken now, to be compared with the one open then.
        OfflineBackEnd::Get().pushSave([rewards, claim, answer, account = SnapshotStore::OpenDbName()](bool accepted) {
            if (!accepted) {
                if (account == SnapshotStore::OpenDbName()) {
                    // Guarded on its own, so that a store failing while the reward is taken back
                    // is reported and the caller still gets the refusal below.
                    base::Guarded("OfflineEconomy/ClaimLeaderboardReward",
                                  [&] { LeaderboardRewards::TakeBack(claim); });
                }
                return answer.Refuse("the back end did not take the save", EconomyRefusal::Kind::TimedOut);
            }
            // This method opens no ActionBalances, so the balances cannot come from ReplyBalances.
            // They are worked out from what this claim added, while the reward shown is the
            // flowers of the displayed list.
            answer.Done({.success = true,
                         .reward = LeaderboardReward{LeaderboardRewards::FlowerOf(rewards)},
                         .userProperty = CurrencyService::RevealedInHeader(LeaderboardRewards::AddedBy(claim))});
        });
    }

    void LeaderboardRewardIds(EconomyAnswer<std::vector<int>> answer) override {
        if (!platform::Device().isNetworkReachable) return answer.Refuse("NETWORK_REQUIRED");
        OfflineBackEnd::Get().leaderboardRewardIds(std::move(answer));
    }

    void LeaderboardScoring(EconomyAnswer<LeaderboardInfoMapResponse> answer) override {
        // The functions are looked up at each call, so a set given after start-up is used from the
        // next request on.
        SendWaitingScores(OfflineBackEnd::Get().leaderboardScoring, std::move(answer));
    }

    void SubmitLeaderboardScores(EconomyAnswer<LeaderboardSubmitMissionResponse> answer) override {
        SendWaitingScores(OfflineBackEnd::Get().submitLeaderboardScores, std::move(answer));
    }

    // ---- The referral programme ----
    // The back end decides the claims in either mode; what they say is owed, the device pays.
    void ClaimReferralJoinReward(const ClaimJoinRewardRequest& request,
                                 EconomyAnswer<ReferralJoinRewardsClaimResponse> answer) override {
        EconomyIn(EconomyForm::Online).ClaimReferralJoinReward(request, std::move(answer));
    }

    void ClaimReferralMilestone(const ClaimActivityPointsRequest& request,
                                EconomyAnswer<ReferralActivityPointsClaimResponse> answer) override {
        EconomyIn(EconomyForm::Online).ClaimReferralMilestone(request, std::move(answer));
    }

    void ClaimReferralInviteMission(const ClaimInviteMissionRequest& request,
                                    EconomyAnswer<ReferralInviteMissionClaimResponse> answer) override {
        EconomyIn(EconomyForm::Online).ClaimReferralInviteMission(request, std::move(answer));
    }

    // Each group is written with its line in the ledger of applied reward groups, so a second delivery pays nothing.
    void PayReferralRewards(WriteKind kind, const std::vector<PendingRewardDto>& groups,
                            EconomyAnswer<ReferralRewardsPaid> answer) override {
        Answer("PayReferralRewards", answer, [&](std::string&) -> std::optional<ReferralRewardsPaid> {
            // The payment is an argument, so it is finished before ReadBackPaid begins and the
            // values read back include it.
            return ReadBackPaid(groups, PendingRewardApplier::PayOwed(kind, groups));
        });
    }

    // A gift code is redeemed only where the back end keeps the books: its answer brings the back end's copy of the
    // balances, which must not stand in for the device's, with what the device has not pushed yet.
    void RedeemGiftCode(const std::string&, EconomyAnswer<RewardGiftCodeResponse> answer) override {
        answer.Refuse("a gift code is redeemed only where the back end keeps the books");
    }

    // A hire for an ad is the back end's to confirm in either mode, and the store has no part in it: it lasts the
    // next battle, whose end lets it go.
    void RentTower(const std::string& towerCode, EconomyAnswer<SuccessResponse> answer) override {
        EconomyIn(EconomyForm::Online).RentTower(towerCode, std::move(answer));
    }

    void PurchaseSlot(SlotPurchaseOption option, SpendAnswer<UserProperty> answer) override {
        Answer("PurchaseSlot", answer, [&](std::string& why) -> std::optional<UserProperty> {
            const SlotPurchaseResultCode result = TowerService::TryPurchaseSlot(option);
            if (result != SlotPurchaseResultCode::OK) return why = base::EnumName(result), std::nullopt;
            return ReplyBalances();
        });
    }

    // EnergyService counts the refill into the store; the reply brings the energy and its next time to the player's
    // state.
    void RefillEnergy(EconomyAnswer<UserProperty> answer) override {
        Answer("RefillEnergy", answer, [](std::string&) -> std::optional<UserProperty> {
            // Having no point due is no refusal: the reply then simply repeats the balances. With
            // an interval of 30 minutes, a point due at 10:00 and room for more than 3, a call at
            // 11:10 gives 3 points and sets the next for 11:30.
            EnergyService::RecoverIfDue();
            return ReplyBalances();
        });
    }

    // Catching up needs no path of its own, since RecoverIfDue gives all the points that have come
    // due in one call, up to the cap.
    void CatchUpEnergy(EconomyAnswer<UserProperty> answer) override { RefillEnergy(std::move(answer)); }

    // The service writes the store; the reply is the uses that it holds after.
    void BuyPowerUpUses(const BuyPowerUpRequest& request, SpendAnswer<BuyPowerUpResponse> answer) override {
        Answer("BuyPowerUpUses", answer, [&](std::string& why) -> std::optional<BuyPowerUpResponse> {
            // The code is turned into its name at once, because the same text serves as the reason
            // of a refusal and as the status of the reply.
            const std::string result(base::EnumName(PowerupService::TryBuyItem(request.powerupCode, request.amount)));
            if (result != base::EnumName(PowerupService::PowerupResultCode::SUCCESS)) return why = result, std::nullopt;
            const auto row = SnapshotStore::FindPowerup(request.powerupCode);
            // The total is preferred: with 2 uses held and 3 bought, the reply says 5. Only when
            // no row is found does it fall back to the amount bought.
            return BuyPowerUpResponse{result, row ? row->Quantity : request.amount, ReplyBalances()};
        });
    }

    void BuyPowerUpSkill(const UpgradePowerUpSkillTreeRequest& request,
                         SpendAnswer<UpgradePowerUpResponse> answer) override {
        Answer("BuyPowerUpSkill", answer, [&](std::string& why) -> std::optional<UpgradePowerUpResponse> {
            const std::string result(base::EnumName(PowerupService::TryUpgradeSkillTree(
                request.powerupCode, request.upgradeType, request.levelSkilltreeId)));
            if (result != base::EnumName(PowerupService::PowerupResultCode::SUCCESS)) return why = result, std::nullopt;
            UpgradePowerUpResponse reply{.status = result, .userProperty = ReplyBalances()};
            const auto row = SnapshotStore::FindPowerup(request.powerupCode);
            // Without a row the upgrade is still answered as done, with status and balances but
            // without levels or a price.
            if (!row) return reply;
            // Taken from the row read after the upgrade, so the levels below already include the
            // step just bought.
            const auto tree = PowerupService::SkillTreeOf(*row);
            reply.currentUnblock = tree->currentSkilltree;
            reply.currentAttack = tree->currentAttack;
            reply.currentDefense = tree->currentDefense;
            reply.currentSupport = tree->currentSupport;
            reply.totalSkillTree = PowerupService::TotalSkillCount(*row);
            // The price of one use is computed from the support levels in the fresh row, so when a
            // support step changes it, the reply shows the new price at once.
            reply.itemPrice =
                PowerUpItemPrice{PowerupService::ComputeBuyItemUnitCostNectar(row->SkillstreeSupportLevels)};
            return reply;
        });
    }

    // A store purchase is credited through its order (the store manager), never here.
    void BuyShopItem(const PurchaseItemRequest& request, SpendAnswer<PurchaseItemResponse> answer) override {
        Answer("BuyShopItem", answer, [&](std::string& why) -> std::optional<PurchaseItemResponse> {
            if (request.ext) return why = "a store purchase is credited through its order", std::nullopt;
            const std::string result(base::EnumName(ShopService::TryPurchase(request.itemId)));
            if (result != base::EnumName(ShopService::ShopPurchaseResultCode::SUCCESS))
                return why = result, std::nullopt;
            return PurchaseItemResponse{result, ReplyBalances()};
        });
    }

    void ShopItems(EconomyAnswer<std::vector<ShopDataResponse>> answer) override {
        answer.Done(ShopService::GetCatalogAsShopData());
    }

    // The ledger of applied payments and the balances change in one transaction of the store, so that a payment is
    // paid once however often its order is delivered. A payment made now brings its balances.
    void CreditStoreOrder(const PurchaseItemV5Response& accepted, EconomyAnswer<StoreOrderCredit> answer) override {
        StoreOrderCredit credit;
        try {
            // This method does not go through Answer, so it opens the scope that ReplyBalances
            // needs itself. A failure is refused with the error's own text, and a full disk is
            // treated like any other.
            const CurrencyService::ActionBalances balances;
            const IapGrantOnceResult once =
                IapService::ApplyGrantOnce(accepted.paymentTransactionId, accepted.grantedItems);
            credit.fresh = once.Fresh;
            credit.paid = once.Apply;
            // On a repeated delivery the balances stay unset, as nothing was paid by this call.
            // fresh and paid tell the caller which case it has.
            if (once.Fresh) credit.balances = ReplyBalances();
        } catch (const std::exception& error) {
            return answer.Refuse(error.what());
        }
        // Outside the try block, so that an exception from the caller's handler is not taken for a
        // failed payment after the store has already kept it.
        answer.Done(credit);
    }

    void CheckInDay(PendingCheckinTrigger trigger, EconomyAnswer<DayCheckIn> answer) override {
        Answer("CheckInDay", answer, [&](std::string&) -> std::optional<DayCheckIn> {
            const DailyCheckinService::RunResult run = DailyCheckinService::Run(trigger);
            // Something is to be shown only when the run permits it now and currency is really
            // owed. A day that was already checked in is answered as done with these flags, not
            // refused.
            return DayCheckIn{run.DayGateRanCheckin, run.PermitsPresentationNow() && !run.Owed.Currency.empty(),
                              run.Settled};
        });
    }

    bool DayTurnPending() const override { return MissionService::IsDayChangePending(); }

    void ClaimDay(WriteKind kind, EconomyAnswer<DayRewardClaim> answer) override {
        Answer("ClaimDay", answer, [kind](std::string& why) -> std::optional<DayRewardClaim> {
            const DailyRewardService::ClaimResult claim = DailyRewardService::ClaimPendingCheckin(kind);
            if (!claim.Claimed) return why = claim.ErrorMessage, std::nullopt;
            // The welcome-back part starts empty and is filled below only when it was claimed
            // together with the day.
            DayRewardClaim reply{DailyRewardService::Presented(claim), std::nullopt};
            // The gap in days selects the welcome-back reward. Decide may give null, so the
            // pointer is tested before it is presented, and the daily reward is answered either
            // way.
            const auto* comeBack =
                claim.WelcomeBackClaimed ? ComeBackRewardService::Decide(claim.ComebackDaysGap) : nullptr;
            if (comeBack) reply.welcomeBack = ComeBackRewardService::Presented(*comeBack);
            return reply;
        });
    }

    // The board shows its own table.
    void DailyLadder(EconomyAnswer<DailyRewardConfigResponse> answer) override { answer.Done({}); }

    void RevealReward(HeldRewards::Kind kind, EconomyAnswer<HeldRewards::Revealed> answer) override {
        // Every kind other than Daily takes the come-back path, so a third kind would need a
        // branch of its own here.
        const auto reveal = kind == HeldRewards::Kind::Daily ? &DailyRewardService::RevealOwnRewardToHeader
                                                             : &ComeBackRewardService::RevealOwnRewardToHeader;
        std::optional<UserProperty> shown;
        // Answer is not used because it logs a warning for each refusal, and finding nothing to
        // reveal is usual here. False means that the store failed; an empty shown means that no
        // reward waits.
        if (!base::Guarded("OfflineEconomy/RevealReward", [&] { shown = reveal(); }))
            return answer.Refuse("the local store failed");
        if (!shown) return answer.Refuse("no reward waits to be shown");  // as often as a board opens again
        answer.Done({kind, *shown});
    }

    void HomeUserData(EconomyAnswer<UserData> answer) override {
        Answer("HomeUserData", answer, [](std::string& why) -> std::optional<UserData> {
            // Only the balances and the remaining plays are filled in. The other members keep
            // their defaults and say nothing about the player.
            UserData reply;
            reply.userProperty = SavedBalances();
            if (!reply.userProperty) return why = "no save is open", std::nullopt;
            reply.miniGames = MiniGameService::GetAllRemainingPlaysLocal();
            return reply;
        });
    }

    void MenuBadges(EconomyAnswer<UserData> answer) override {
        Answer("MenuBadges", answer, [](std::string&) -> std::optional<UserData> {
            // The alchemy unlock is taken from the player's state in memory, while the other
            // badges are asked of the services and the store. The reply carries no balances.
            const BrekUserData& user = *BrekDataManager::Instance()->GetUserData();
            const CheckClaimableMission missions = MissionService::CheckClaimable();
            UserData reply;
            reply.miniGames = MiniGameService::GetAllRemainingPlaysLocal();
            reply.unblockAlchemy = user.UnblockAlchemy();
            reply.alchemyCollectable = AlchemyService::HasCollectablePot();
            reply.missionClaimable = missions.dailyClaimable || missions.achievementClaimable;
            // Starts as false, so if the wheel cannot be read the badge depends on the tickets
            // alone and the rest of the menu is still answered.
            bool dailySpin = false;  // the wheel's free spin of the day, as the save holds it
            SaveLoading::SafeHydrate("LuckySpin", [&] {
                // a menu seen the day the clock went back brings the spin at the coming midnight, as the wheel does
                LuckySpinService::KeepDailySpinWait(WriteKind::Aside, base::UnixNowMs());
                dailySpin = SaveReader::LuckyWheel().freeSpin;
            });
            // The day's spin and the tickets are counted together, so the badge lights when either
            // of them gives a free spin.
            reply.freeSpin = FreeSpinSourceResolver::AvailableCount(dailySpin, FreeSpinTicketStore::ReadCount()) > 0;
            return reply;
        });
    }

    void ChangeNickName(const std::string& nickName, EconomyAnswer<ChangeNickNameResponse> answer) override {
        Answer("ChangeNickName", answer, [&](std::string&) -> std::optional<ChangeNickNameResponse> {
            // Marked as the player's action, unlike the energy refill's Aside: a refill that was
            // not saved comes due again by itself, but a lost change of name would not. The name
            // is stored just as it was given.
            SnapshotStore::MutateUserInfo(WriteKind::PlayersAction,
                                          [&](UserInfoLocal& row) { row.NickName = nickName; });
            return ChangeNickNameResponse{.success = true};
        });
    }

    void ChangeAvatar(const ChangeAvatarRequest& request, EconomyAnswer<ChangeAvatarResponse> answer) override {
        Answer("ChangeAvatar", answer, [&](std::string&) -> std::optional<ChangeAvatarResponse> {
            SnapshotStore::MutateUserInfo(WriteKind::PlayersAction,
                                          [&](UserInfoLocal& row) { row.AvatarName = request.imgName; });
            return ChangeAvatarResponse{true, "Changed to: " + request.imgName};  // as the back end words it
        });
    }

    void ChangeLanguage(const std::string& language, EconomyAnswer<ChangeLanguageResponse> answer) override {
        Answer("ChangeLanguage", answer, [&](std::string&) -> std::optional<ChangeLanguageResponse> {
            // The request gives the language by name, while the row keeps its code, so the name is
            // translated before the write.
            const std::string code = LanguageCodeMap::GetLanguageCodeFromName(language);
            SnapshotStore::MutateUserInfo(WriteKind::PlayersAction,
                                          [&](UserInfoLocal& row) { row.LanguageCode = code; });
            return ChangeLanguageResponse{.success = true};
        });
    }

    EconomyRules Rules() const override {
        // Answering at once holds for the calls that go through Answer. The leaderboard calls and
        // those passed to the online form may answer after they return, so their callers must be
        // ready to wait.
        return {.answersAtOnce = true,
                .powerUpsByRecord = true,
                .towersByOwnership = true,
                .scoresOnDevice = true,
                .daysOnDevice = true};
    }

    ShopPurchaseNeeds ShopNeeds() const override {
        // ordersOnDevice goes together with CreditStoreOrder, which pays an accepted order into
        // the local store, and with BuyShopItem, which turns a store purchase away.
        return {.tokenBeforeFlowerPurchase = false,
                .backEndBeforeStore = true,
                .towerBoughtByStatus = true,
                .ordersOnDevice = true};
    }
};

// Lives as long as the program, because its address is what gets registered. Globals of one file
// are initialised from top to bottom, so it must stay above the registration.
OfflineEconomy form;
// The registration happens as a side effect of initialising this constant while the program loads;
// the comma makes its value true. Nothing reads it, hence the attribute, but without the line the
// offline form would not be registered.
[[maybe_unused]] const bool kRegistered = (RegisterEconomyForm(EconomyForm::Offline, &form), true);

}  // namespace
}  // namespace game
