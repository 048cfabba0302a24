/*
 * Carries what an economy action, a battle's end or a fetched record brought into the player state
 * held by BrekDataManager. A reply's whole balances go through WriteBalances, which mends negative
 * counts against those held before the manager takes them; single rewards and prices are added or
 * taken as amounts instead. Towers and power-ups exist twice, as the player's record and as this
 * run's copy, so several overloads write both. Order matters in places: slot counts are read back
 * after the balances are written, and derived stats, badges and cooldowns are refreshed after the
 * values they follow from. Where a caller passes the held record itself, an address check keeps it
 * from being replaced by a copy of itself.
 */
#include "core/player/economy_applier.h"

#include "backend/records/player_records.h"
#include "base/log.h"
#include "base/strings.h"
#include "core/player/data_manager.h"
#include "core/player/held_rewards.h"
#include "core/player/leaderboard_data.h"
#include "core/player/mini_game_plays.h"
#include "core/player/power_up_data.h"
#include "core/player/power_up_skill_tree_data.h"
#include "core/player/save_applier.h"
#include "core/player/slot_tower_data.h"
#include "core/player/tower_data.h"
#include "core/player/user_data.h"
#include "core/units/power_up_skill_tree_level.h"
#include "core/units/tower.h"
#include "core/units/unit_config_manager.h"

namespace game::EconomyApplier {
namespace {

// The instance is dereferenced without a check, so the data manager must exist before any function
// here is called.
BrekDataManager& Player() {
    return *BrekDataManager::Instance();
}

// The match is exact and in capitals, and any other text applies no bonus.
void ApplyBranchBonus(BrekTower& tower, std::string_view statsType) {
    if (statsType == "ATTACK") tower.ApplyBonusStatsSkillTreeAttack();
    if (statsType == "DEFENSE") tower.ApplyBonusStatsSkillTreeDefense();
    if (statsType == "SUPPORT") tower.ApplyBonusStatsSkillTreeSupport();
}

// The names that a reply spells, read into the pot's states.
Pot ReadNames(Pot pot) {
    // A name that does not parse leaves the state that the pot came with. The pot is taken by
    // value, so the caller's own is not altered.
    pot.rewardEnum = base::ParseEnum<RewardList>(pot.reward).value_or(pot.rewardEnum);
    pot.statusEnum = base::ParseEnum<AlchemistStatusPot>(pot.status).value_or(pot.statusEnum);
    return pot;
}

// Every battle's end uses the boosts up and lets the hires go, in the back end's books and the device's alike.
void EndHiresAndBoosts(BrekTowerData& towers) {
    // A tower without a boost holds a list of one entry, NONE, and not an empty list.
    const std::string noBoost(base::EnumName(BrekConstant::BoostedAttribute::NONE));
    for (const TowerList* list : {&towers.NormalTowers(), &towers.RentTowers()}) {
        for (const auto& tower : *list) {
            if (!tower) continue;
            if (tower->IsBoosted()) tower->boostingStats = {noBoost};
            // Only hired towers change status here; one that the player owns stays owned even when
            // its boost is used up.
            if (tower->status == TowerStatus::kRented) tower->status = TowerStatus::kUnblocked;
        }
    }
}

// The mini-games' own screen lists the missions that pay a tower too, and the tower may be one that was on rent.
void NoteTowerWon(const std::string& towerCode) {
    BrekDataManager& player = Player();
    if (const auto portal = player.GetMissionMiniGameData()) {
        // The first dereference reaches the portal's field and the second the list that the field
        // points to.
        for (auto* list : {&portal->MINI_STINGFALL, &portal->MINI_HOOPGRUB, &portal->MINI_CYCLOPUFF}) {
            for (MissionData& mission : **list) {
                // The match is by tower and not by mission, so every mission on the three lists
                // that pays this tower is marked, not just the one claimed.
                if (mission.rewards.towerCode == towerCode) {
                    mission.status = base::EnumName(MissionDailyAchievementStatus::COLLECTED);
                }
            }
        }
    }
    // This runs with or without a portal, since a tower on rent must become the player's own even
    // when the mini-games' lists were never loaded.
    player.GetTowerData()->MarkRentTowerOwned(towerCode);
}

// Gives a pointer into the held list, so that the caller can edit the mission in place. It must be
// used before a run's report or a new portal replaces that list. Null means that no portal is held
// or that no list has the id.
MissionData* MiniGameMission(int id) {
    const auto portal = Player().GetMissionMiniGameData();
    if (!portal) return nullptr;
    for (auto* list : {&portal->MINI_STINGFALL, &portal->MINI_HOOPGRUB, &portal->MINI_CYCLOPUFF}) {
        const auto found = std::ranges::find(**list, id, &MissionData::missionId);
        if (found != (*list)->end()) return &*found;
    }
    return nullptr;
}

// The number is the total left, not an amount to add. A code without a config changes nothing.
void SetBattleStock(const std::string& code, int uses) {
    if (const auto config = BrekUnitConfigManager::Instance()->GetConfigPowerUpByCode(code)) config->numberOfUse = uses;
}

// No count of the player's can fall below zero, so a reply that says one has was corrupted on its way: that count
// keeps what the player holds, and the rest of the reply is written.
constexpr std::pair<int UserProperty::*, std::string_view> kCounts[] = {
    {&UserProperty::flower, "flower"},         {&UserProperty::nectar, "nectar"},
    {&UserProperty::genes, "genes"},           {&UserProperty::amber, "amber"},
    {&UserProperty::energy, "energy"},         {&UserProperty::towerBooster, "towerBooster"},
    {&UserProperty::towerSlots, "towerSlots"}, {&UserProperty::towerRentSlots, "towerRentSlots"},
};

void WriteBalances(const std::optional<UserProperty>& reply) {
    if (!reply) return;
    UserProperty balances = *reply;
    // Taken by value before the update, so these are the counts from before the reply. If 120
    // nectar is held and a reply says nectar -5 and amber 30, then nectar is written as 120 and
    // amber as 30. A count of 0 is valid and is written.
    const UserProperty held = Player().GetUserData()->GetProperty();
    for (const auto& [count, name] : kCounts) {
        if (balances.*count >= 0) continue;
        base::LogWarning("[EconomyApplier] a reply's {} of {} is corrupted: {} is kept", name, balances.*count,
                         held.*count);
        balances.*count = held.*count;
    }
    // The whole property is handed over, so a field outside kCounts goes in just as the reply
    // brought it.
    Player().UpdateProperty(balances);
}

}  // namespace

void Apply(const BrekPriceUpgrade& prices) {
    Player().GetUpgradeTowerData()->UpdateData(prices);
}

void Apply(const UserProperty& balances) {
    // The plain property turns into a filled optional, so the test for an absent reply passes
    // every time on this path.
    WriteBalances(balances);
}

void Apply(BrekTower& tower, const UpgradeTowerResponse& reply) {
    // The level goes to the player's record and to the run's copy alike; the stats are recomputed
    // only after the copy has its new level, and the badges last, when the balances are in place
    // too.
    Player().GetTowerData()->UpdateLevel(tower.towerCode, reply.currentTowerLevel);
    tower.UpdateLevel(reply.currentTowerLevel);
    tower.RecomputeDisplayStats();
    if (reply.property) WriteBalances(reply.property->ToUserProperty());
    Player().RefreshUpgradeNoti();
}

void Apply(const BoostTowerResponse& reply) {
    WriteBalances(reply.property);
    Player().GetTowerData()->UpdateBooster(reply.towerCode, reply.boostingStats);
}

void Apply(BrekTower& tower, const TowerUpgradeRequest& request, const TowerUpgradeResponse& reply) {
    // Without skill tree info nothing of the reply is written, its level and balances included.
    if (!reply.skillTreeInfo) return;
    if (const auto record = Player().GetTowerData()->GetTowerDataByCode(tower.towerCode)) {
        record->skillTreeInfo = reply.skillTreeInfo;
    }
    tower.UpdateLevel(reply.currentTowerLevel);
    tower.SyncSkillTreeUnlockState(reply.skillTreeInfo);
    // The branch comes from the request. The bonus is applied after the unlock state is synced and
    // before the display stats are recomputed, so that those take it in.
    ApplyBranchBonus(tower, request.statsType);
    tower.RecomputeDisplayStats();
    WriteBalances(reply.property);
    Player().RefreshUpgradeNoti();
}

void ApplyRent(const std::string& towerCode, const SuccessResponse& reply) {
    if (reply.success) Player().GetTowerData()->UpdateRentTowertStatus(towerCode, TowerStatus::kRented);
}

void ApplySlot(SlotPurchaseOption option, const UserProperty& balances) {
    WriteBalances(balances);
    // A hired slot is noted on the loadout's record as 1, and a battle's end sets it back to 0.
    // The owned slots are left alone.
    if (option == SlotPurchaseOption::RENT) return Player().GetGameData()->UpdateRentSlot(1);
    // Reads the slot count that WriteBalances has just stored, so it must stay after that call.
    Player().GetSlotTowerData()->SetOwnedSlots(Player().GetUserData()->TowerSlots());
}

void Apply(const BrekGamePlayDataConfig& slots) {
    const BrekGamePlayDataConfig config = slots;  // the player's own record may be the one answered
    Player().GetGameData()->gamePlayDataConfig = config;
    Player().UpdateSlotData(config);
    const auto user = Player().GetUserData();
    // The user data keeps slot counts of its own, which are brought in line with the config stored
    // above.
    user->UpdateTowerSlot(config.bougthSlotsTower);
    user->UpdateRentSlot(config.hiredSlotsTower);
    user->UpdateDoneGetSlotData(true);
}

void Apply(const std::vector<ShopDataResponse>& items) {
    Player().UpdateShopData(items);
}

bool ApplyShopPurchase(const std::string& towerCode, const PurchaseItemResponse& reply) {
    WriteBalances(reply.userProperty);
    // A currency purchase has no tower code: its balances are written by now, and false says that
    // no tower was won.
    if (towerCode.empty()) return false;
    const auto towers = Player().GetTowerData();
    if (const auto owned = towers->GetTowerDataByCode(towerCode)) {
        // A tower with a record under this code only changes status. Otherwise the rented towers
        // are tried, and a code found in neither place gives false without a badge refresh.
        owned->status = TowerStatus::kOwning;
    } else if (!towers->MarkRentTowerOwned(towerCode)) {
        return false;
    }
    Player().RefreshUpgradeNoti();  // a tower of one's own is badged when it can be levelled up
    return true;
}

int ApplyMiniGameResult(BrekMiniGame game, const MiniGameResponse& reply) {
    BrekDataManager& player = Player();
    // The run may have opened a window of free plays: what is held follows it from here.
    if (reply.miniGames) MiniGamePlays::Hold(*reply.miniGames);
    int reward = 0;
    if (reply.reward) {
        // Each game pays in one currency, and only that field of the reward is read. Nectar is the
        // default, for MINI_STINGFALL as well as NONE.
        switch (game) {
            case BrekMiniGame::MINI_CYCLOPUFF: reward = reply.reward->amber; break;
            case BrekMiniGame::MINI_HOOPGRUB: reward = reply.reward->genes; break;
            default: reward = reply.reward->nectar; break;
        }
    }
    if (reply.paidOnDevice) {
        // These balances hold the reward already, so it must not be added again. With 50 amber
        // held and a reward of 10, the reply says 60; adding the 10 on top would make 70.
        WriteBalances(reply.userProperty);
    } else if (reward != 0) {
        switch (game) {
            case BrekMiniGame::MINI_CYCLOPUFF: player.UpdateAmber(reward); break;
            case BrekMiniGame::MINI_HOOPGRUB: player.UpdateGenes(reward); break;
            default: player.UpdateNectar(reward); break;
        }
    }
    const auto portal = player.GetMissionMiniGameData();
    // A report without a reward leaves the held missions alone, unless the device paid it.
    if (portal && reply.missionsInfo && (reward != 0 || reply.paidOnDevice)) {
        switch (game) {
            case BrekMiniGame::MINI_CYCLOPUFF: portal->MINI_CYCLOPUFF = *reply.missionsInfo; break;
            case BrekMiniGame::MINI_HOOPGRUB: portal->MINI_HOOPGRUB = *reply.missionsInfo; break;
            case BrekMiniGame::MINI_STINGFALL: portal->MINI_STINGFALL = *reply.missionsInfo; break;
            case BrekMiniGame::NONE: break;
        }
    }
    // The caller gets the amount even when it reached the player through the balances and was not
    // added here.
    return reward;
}

void ApplyMiniGameMissions(const BrekUserMissionRewardPortal& missions) {
    // The held record is edited in place by the claims and the runs: it is answered as it is, and kept.
    if (Player().GetMissionMiniGameData().get() == &missions) return;
    Player().UpdateMissionMiniGameData(std::make_shared<BrekUserMissionRewardPortal>(missions));
}

void ApplyBattleEnd(const EndGameResponse& reply) {
    EndHiresAndBoosts(*Player().GetTowerData());
    Player().GetGameData()->UpdateRentSlot(0);
    WriteBalances(reply.userProperty);
    // The balances count the slots owned with those that the win opened; the slot record may be older than a slot
    // bought since it was read, and follows them.
    BrekSlotTowerData& slotRecord = *Player().GetSlotTowerData();
    // Must follow WriteBalances, whose stored count it reads. If the balances say 5 slots and the
    // win opened 1 of them, the record is set to 5 and the 1 is not applied again below.
    if (reply.userProperty) slotRecord.SetOwnedSlots(Player().GetUserData()->TowerSlots());
    const auto& slots = reply.levelSlotReward;
    // One kind of slot is enough to go on; the method ends here only when the win opened neither.
    if (!slots || (slots->towerSlotAmount < 1 && slots->alchemySlotAmount < 1)) return;
    // Without balances nothing has counted the opened slots yet, so the amount itself goes to the
    // record.
    if (!reply.userProperty) slotRecord.UpdateOwnedSlot(slots->towerSlotAmount);
    Player().GetAlchemistPotData()->UpdateAlchemistSlot(slots->alchemySlotAmount);
}

void ApplyBattleEndUnanswered() {
    Player().GetGameData()->UpdateRentSlot(0);
}

void Apply(const EliteBountyPaid& paid) {
    // The flower is an amount to add, while the uses below are the total held. Either part may be
    // missing, and is then skipped by itself.
    if (paid.flower > 0) Player().AddStoredCreditToMemory(paid.flower, 0, 0, 0, 0, false);
    if (!paid.powerUp.empty()) Player().GetPowerUpData()->UpdatePowerUpUsage(paid.powerUp, paid.uses);
}

void ApplyPowerUpStock(const std::string& powerUpCode, int uses) {
    Player().GetPowerUpData()->UpdatePowerUpUsage(powerUpCode, uses);
}

void Apply(const BrekLevelMapInfo& map) {
    Player().GetUserData()->UpdateCurrentProgress(map.stage, map.currentLevel);
    const auto held = Player().GetBrekLevelMapInfo();
    // The setter is called in both cases: with the same pointer when the held map was passed, else
    // with a fresh copy that does not depend on the caller's object.
    Player().SetLevelMapInfo(held.get() == &map ? held : std::make_shared<BrekLevelMapInfo>(map));
}

// The held record is kept as it is.
void Apply(const BrekAlchemistPotData& pots) {
    if (Player().GetAlchemistPotData().get() == &pots || !pots.IsAvailable()) return;
    // The names are read on a copy, as the argument is const, and the held record is swapped only
    // once every pot is ready.
    auto read = std::make_shared<BrekAlchemistPotData>(pots);
    std::ranges::transform(read->pots, read->pots.begin(), ReadNames);
    Player().SetAlchemistPotData(std::move(read));
}

void ApplyHeldTowers(const TowerList& towers) {
    // The address check catches a caller that passes back the very list held, which then needs no
    // writing.
    if (towers.empty() || &towers == &Player().GetTowerData()->NormalTowers()) return;
    Player().GetTowerData()->UpdateNormalTowerData(towers);
}

void ApplyHeldPowerUps(const PowerUpsHeld& held) {
    Player().GetPowerUpData()->UpdateData(0, held.powerUps);
    Player().GetGameData()->galleryInfo.powerups = held.powerUps;
    Player().SetPowerUpSkillTreeData(held.skillTrees);
    // The unit manager may be absent here, and the player's state is then written without it. The
    // refresh comes after the skill trees are set, so that it runs with the new ones in place.
    if (auto* units = BrekUnitConfigManager::Instance()) units->ForceUpdatePowerUpCooldown();
}

void Apply(AlchemistViewActionList action, const Pot& before, const RootDataPotResponse& reply) {
    if (action == AlchemistViewActionList::COLLECT_REWARD) {
        BrekPowerUpData& powerUps = *Player().GetPowerUpData();
        // The uses in the reply are a total and are set as they are. Without them, the reward's
        // amount is applied from the pot as it was before, since the reply's pot shows the state
        // after collecting.
        if (reply.usesHeld) {
            powerUps.UpdatePowerUpUsage(before.reward, *reply.usesHeld);
        } else {
            powerUps.AlchemistUpdatePowerUpUsage(before.reward, before.rewardAmount);
        }
    }
    if (const auto pots = Player().GetAlchemistPotData(); pots && reply.pot) {
        const auto held = std::ranges::find(pots->pots, reply.pot->id, &Pot::id);
        // The pot is replaced in its place, so the list's order and length stay. A pot whose id is
        // not held is dropped.
        if (held != pots->pots.end()) *held = ReadNames(*reply.pot);
    }
    WriteBalances(reply.userProperty);
}

void Apply(MissionType kind, const std::vector<int>& ids, const ClaimResponse& reply) {
    BrekDataManager& player = Player();
    const MissionGroup* group = player.GetMissionData()->GroupOf(kind);
    for (const int id : ids) {
        std::string towerCode;
        // A mini-game's mission is an achievement that the hub lists too, and it may be listed only there.
        if (MissionData* own = MiniGameMission(id)) {
            own->status = base::EnumName(MissionDailyAchievementStatus::COLLECTED);
            towerCode = own->rewards.towerCode;
        }
        if (group) {
            const auto mission = std::ranges::find(group->missions, id, &MissionData::missionId);
            // A mission listed only on the hub was marked collected above. Its tower is still
            // noted as won, but the kind's own list has nothing to update for this id.
            if (mission == group->missions.end()) {
                if (!towerCode.empty()) NoteTowerWon(towerCode);
                continue;
            }
            // When both lists have the mission, the group's tower code takes the place of the
            // hub's, even if it is empty.
            towerCode = mission->rewards.towerCode;
        }
        player.UpdateMissionData(kind, MissionDailyAchievementStatus::COLLECTED, id);
        if (!towerCode.empty()) NoteTowerWon(towerCode);
    }
    // The badge and the balances belong to the whole claim, so they are written once, after the
    // loop over the ids.
    player.UpdateMissionNotify(kind, reply.claimable);
    WriteBalances(reply.userProperty);
}

void Apply(MissionType kind, BrekMissionData list) {
    // Points into this function's own copy of the list, so the names can be read and the group
    // moved out without touching the caller's. A kind without a group leaves the badges as they
    // were too.
    MissionGroup* group = list.GroupOf(kind);
    if (!group) return;
    for (MissionData& mission : group->missions) {
        mission.statusEnum =
            base::ParseEnum<MissionDailyAchievementStatus>(mission.status).value_or(mission.statusEnum);
        mission.actionEnum =
            base::ParseEnum<MissionDailyAchievementAction>(mission.action).value_or(mission.actionEnum);
        mission.rewards.InitDataRewardMission();
    }
    *Player().GetMissionData()->GroupOf(kind) = std::move(*group);
    Player().UpdateMissionNotify(MissionType::DAILY, list.daily.claimable);
    Player().UpdateMissionNotify(MissionType::ACHIEVEMENT, list.achievement.claimable);
}

void Apply(const RewardGiftCodeResponse& reply) {
    WriteBalances(reply.userProperty);
}

void Apply(const ReferralRewardsPaid& paid) {
    if (!paid.paidOnDevice) return;
    WriteBalances(paid.balances);
    for (const auto& [code, uses] : paid.powerUpUses) {
        Player().GetPowerUpData()->UpdatePowerUpUsage(code, uses);
        SetBattleStock(code, uses);
    }
    if (paid.towers) SaveApplier::ApplyTowers(*paid.towers);
}

void ApplyRated() {
    Player().GetUserData()->UpdateRatedAppData(true);
}

void ApplyRateReward(const RateRewardResponse& reply) {
    // Leaving here keeps the reward from being added on top of balances that include it.
    if (reply.userProperty) return WriteBalances(reply.userProperty);
    Player().UpdateNectar(reply.reward.value_or(RateReward{}).nectar);
}

void Apply(const LuckyWheelInfoResponse& wheel) {
    if (Player().GetUserData()->GetLuckWheelData().get() == &wheel) return;  // the held record, answered as it is
    Player().GetUserData()->UpdateLuckyWheelData(wheel);
}

void Apply(WheelSpin spin, const LuckyWheelRewardResponse& reply) {
    const auto wheel = Player().GetUserData()->GetLuckWheelData();
    // With no wheel held there is no price to read and nothing to mark, so the spin changes
    // nothing.
    if (!wheel) return;
    if (spin == WheelSpin::Free) wheel->freeSpin = false;
    // The price is the one on the held wheel, not one from the reply. It is passed as a negative
    // amount: a cost of 20 is applied as -20.
    if (spin == WheelSpin::Nectar) Player().UpdateNectar(-wheel->spinCost.amount);
    if (spin == WheelSpin::Ads) wheel->nextTimeSpinByAds = reply.nextTimeSpinByAds;
}

void Apply(const BuyPowerUpRequest& request, const BuyPowerUpResponse& reply) {
    Player().GetPowerUpData()->UpdatePowerUpUsage(request.powerupCode, reply.totalItem);
    WriteBalances(reply.userProperty);
    SetBattleStock(request.powerupCode, reply.totalItem);
}

void Apply(const UpgradePowerUpSkillTreeRequest& request, const UpgradePowerUpResponse& reply) {
    const std::string& code = request.powerupCode;
    // The skill tree and the power-up's record are looked up apart, and either may be missing
    // without holding back the other or the balances.
    if (const auto tree = PlayersPowerUpSkillTree(code)) {
        tree->currentSkilltree = reply.currentUnblock;
        tree->currentAttack = reply.currentAttack;
        tree->currentDefense = reply.currentDefense;
        tree->currentSupport = reply.currentSupport;
    }
    if (const auto record = Player().GetPowerUpData()->GetPowerUpInfoByCode(code)) {
        record->totalSkillTree = reply.totalSkillTree;
        // A reply without a price keeps the one on the record.
        record->itemPrice = reply.itemPrice.value_or(record->itemPrice);
    }
    WriteBalances(reply.userProperty);
    Player().RefreshUpgradeNoti();
    BrekUnitConfigManager::Instance()->ForceUpdatePowerUpCooldown();
}

void Apply(const std::shared_ptr<LeaderboardInfo>& board) {
    // This compares pointers and not contents, so an equal board in another object is still
    // written.
    if (board == Player().GetBrekLeaderboardData()->info) return;
    Player().UpdateLeaderboardInfo(board);
}

void Apply(const ClaimLeaderboardRewardResponse& reply) {
    WriteBalances(reply.userProperty);
    Player().GetBrekLeaderboardData()->CacheClaimLeaderboardReward(false);
}

void Apply(const DayRewardClaim& claim) {
    BrekUserData& user = *Player().GetUserData();
    user.UpdateDailyReward(claim.daily);
    if (claim.welcomeBack) user.UpdateWelcomeBackReward(*claim.welcomeBack);
}

void Apply(const DailyRewardConfigResponse& ladder) {
    if (!ladder.dailyRewardData.empty()) Player().GetUserData()->UpdateDailyRewardConfig(ladder.dailyRewardData);
}

void Apply(const DayCheckIn& day) {
    WriteBalances(day.settled);
}

void ApplyRevealed(const HeldRewards::Revealed& revealed) {
    // The shown reward is let go first, so that the snapshot below holds only what still waits.
    // The snapshot must be taken before WriteBalances, which clears it. With a daily and a
    // welcome-back reward held, showing the daily one leaves the welcome-back one to be held
    // again.
    HeldRewards::LetGo(revealed.kind);
    const HeldRewards::Held still = HeldRewards::Still();
    WriteBalances(revealed.balances);  // which forgets what is held, as the back end's balances hold it all
    HeldRewards::HoldAgain(still);
}

// The reply carries balances too, but this path leaves them unwritten; ApplyHomeUserData is the
// one that takes them.
void ApplyMenuBadges(const UserData& reply) {
    MiniGamePlays::Hold(reply.miniGames);
    BrekUserData& user = *Player().GetUserData();
    user.UpdateNoti(reply.alchemyCollectable, reply.missionClaimable);
    user.NotiFreeSpin(reply.freeSpin);
    user.UpdateUnlockAlchemy(reply.unblockAlchemy);
}

void ApplyHomeUserData(const UserData& reply) {
    WriteBalances(reply.userProperty);
    MiniGamePlays::Hold(reply.miniGames);
}

void ApplyNickName(const std::string& nickName) {
    Player().GetUserData()->UpdateNickName(nickName);
}

std::string ApplyAvatar(const ChangeAvatarRequest& request, const ChangeAvatarResponse& reply) {
    const std::vector<std::string> parts = base::Split(reply.messageText, ':');  // "Changed to: img_Moth"
    // The text splits into "Changed to" and " img_Moth", and trimming the second part gives
    // "img_Moth". A text without a colon has one part, so the requested name is used.
    std::string name = parts.size() > 1 ? std::string(base::Trim(parts[1])) : request.imgName;
    Player().GetUserData()->GetUserInfo().SetAvatarName(name);
    return name;
}

}  // namespace game::EconomyApplier
