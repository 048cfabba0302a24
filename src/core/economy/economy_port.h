// The one way to spend or earn: every economy action is asked of this port, whichever is the authority. The mode is
// fixed at start and only the port knows it. The online form (backend/economy/) sends the request and answers with the
// back end's reply; the offline form (offline/economy/) runs the local service, which pays and writes the store, and
// answers with the same reply record, read back from the store. Neither form writes the player's state: the caller
// hands the reply to EconomyApplier (core/player/economy_applier.h), and so one writer changes it either way. A spend
// of the player's things takes a SpendAnswer, which says what happens when it is refused.
//
//     Economy().LevelUpTower({tower->towerCode}, {
//         .done = [tower](const UpgradeTowerResponse& reply) { EconomyApplier::Apply(*tower, reply); },
//         .refused = [](const EconomyRefusal& no) { base::LogWarning("[Gallery] level-up refused: {}", no.why); }});
//
// An answer may come before the call returns (offline) or on a later frame (online), and outlives every screen: wrap
// what captures a screen in base::Owned.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "backend/records/account_records.h"
#include "backend/records/battle_records.h"
#include "backend/records/common_records.h"
#include "backend/records/gallery_records.h"
#include "backend/records/leaderboard_records.h"
#include "backend/records/mini_game_records.h"
#include "backend/records/player_records.h"
#include "backend/records/power_up_records.h"
#include "backend/records/referral_records.h"
#include "backend/records/reward_records.h"
#include "backend/records/shop_records.h"
#include "backend/records/tower_records.h"
#include "base/disk_full.h"
#include "base/log.h"
#include "base/required.h"
#include "base/written.h"
#include "core/economy/day_check_in.h"
#include "core/player/alchemist_pot_data.h"
#include "core/player/held_rewards.h"
#include "core/player/level_map_info.h"
#include "core/player/mini_game_data.h"
#include "core/player/mission_data.h"
#include "core/player/power_up_data.h"
#include "core/player/power_up_skill_tree_data.h"
#include "core/player/slot_tower_data.h"
#include "core/player/tower_data.h"
#include "core/player/upgrade_tower_data.h"
#include "store/logic/iap_granted_items.h"

namespace game {

// Why an action did not happen. An Error is the back end's own answer, whose text a screen may show; a Refusal is the
// local service's or a reply without what it must hold; a TimedOut request may still have been carried out.
struct EconomyRefusal {
    enum class Kind { Refused, TimedOut, Error };
    Kind kind = Kind::Refused;
    std::string why;
    int status = 0;         // an Error's HTTP status; 0 when the back end sent no error record
    bool diskFull = false;  // a Refusal of the device's store, whose disk was full: the player has been told
};

// Logs a refusal as an error, or as a warning when a full disk refused it: the device's state, and no fault.
template <class... Args>
void LogRefusal(const EconomyRefusal& refusal, fmt::format_string<Args...> format, Args&&... args) {
    base::WriteLog(refusal.diskFull ? base::LogLevel::Warning : base::LogLevel::Error,
                   fmt::vformat(format, fmt::make_format_args(args...)));
}

// A store order that the back end has accepted, paid out. Fresh is false when the ledger of applied payments holds its
// payment already: a second delivery of one payment pays nothing, and shows no reward again.
struct StoreOrderCredit {
    bool fresh = false;
    IapGrantApplyResult paid;              // what the device's ledger credited now
    std::optional<UserProperty> balances;  // the balances after it, when it paid now or the back end keeps them
};

// The reward groups that the back end owes the device for the referral programme, paid out. Where the device keeps the
// books it pays each group once, through the ledger of applied reward groups, and says what it paid: what the player's
// state must show of it, read from the store. Otherwise the back end pays them itself, and nothing is paid here.
struct ReferralRewardsPaid {
    bool paidOnDevice = false;
    PendingRewardApplyResult groups;                       // those paid now, those refused, the towers held already
    std::optional<UserProperty> balances;                  // after it, when any group was paid
    std::vector<std::pair<std::string, int>> powerUpUses;  // of each power-up paid, by its code: the uses held after
    std::optional<GetAllTowersResponse> towers;            // held and hired after it, when a group gave a tower
};

// What the shop makes sure of before a purchase, which follows from who pays it.
struct ShopPurchaseNeeds {
    bool tokenBeforeFlowerPurchase = false;  // the back end sells for flower, and needs the session's token
    bool backEndBeforeStore = false;         // the device credits store orders through the back end: reach it first
    bool towerBoughtByStatus = false;        // a tower the player holds is bought only when its status says so
    // The device keeps the store's orders: the shop lists its own catalog, a tap waits for the store's answer to
    // that tap, an order that a crash cut short is recovered and paid through the ledger of applied payments, and
    // the device keeps the shop's configuration fresh itself beside the save. Otherwise the back end lists the items
    // and pays each order as it accepts it, and the configuration comes with its sign-in and token answers.
    bool ordersOnDevice = false;
};

// What a fallen elite dropped in battle: some flower, or one use of a power-up (by its code).
struct EliteBountyDrop {
    int flower = 0;
    std::string powerUp;
};

// What the drop paid, which the store holds already: the flower, or the power-up and the uses of it held after.
struct EliteBountyPaid {
    int flower = 0;
    std::string powerUp;
    int uses = 0;
};

// The power-ups the player holds, every one of the catalogue among them, and the skills learnt of each held.
struct PowerUpsHeld {
    PowerUpList powerUps;
    PowerUpSkillTreeList skillTrees;
};

// How a spin of the lucky wheel is paid for; the ad, the caller has shown.
enum class WheelSpin { Free, Nectar, Ads };

// What the screens show of the player's holdings and scores, which follows from who keeps the books.
struct EconomyRules {
    // An answer comes before the call returns, so that a screen plays its show once the action has happened; a
    // request takes a while, and the show starts at once.
    bool answersAtOnce = false;
    // A power-up is the player's once it has a record of its skills, and the battle deals only those; otherwise once
    // the player's level has reached it.
    bool powerUpsByRecord = false;
    // Only the towers the player owns are listed and badged, and each opens at its catalog's level; otherwise every
    // tower of the gallery, at the level its record names.
    bool towersByOwnership = false;
    // The predator plant's skills, which the back end prices, badge the gallery's tab.
    bool predatorSkillsBadged = false;
    // The device keeps the leaderboard's scores and sends them; otherwise they come with the back end's answers.
    bool scoresOnDevice = false;
    // The device counts the player's days: the welcome-back popup and the daily board follow its claim of the day
    // (ClaimDay), and the board shows from the first level on. Otherwise the back end pays the day with the sign-in,
    // the two popups follow what it left in the player's state, and the board shows after the first level.
    bool daysOnDevice = false;
};

// The back end's own words of a refusal, or the game's where its reply gave none (a bare 500), so that a screen that
// shows them never shows nothing.
std::string RefusalText(const ErrorResponse& error);

// Exactly one of the two runs. After a refusal nothing has changed that the player's state shows. `Way` holds each
// of them: a std::function, which a caller may leave out, or, for a spend, a base::Required, which it may not.
template <class Reply, template <class> class Way>
struct BasicEconomyAnswer {
    Way<void(const Reply& reply)> done;
    Way<void(const EconomyRefusal& refusal)> refused;

    void Done(const Reply& reply) const {
        if (done) done(reply);
    }
    void Refuse(std::string why, EconomyRefusal::Kind kind = EconomyRefusal::Kind::Refused) const {
        if (refused) refused({kind, std::move(why)});
    }
    void TimedOut() const { Refuse("timed out", EconomyRefusal::Kind::TimedOut); }
    // What its handler reports of it is the disk's (base::AnsweringAFullDisk).
    void RefusedByAFullDisk(std::string why) const {
        if (!refused) return;
        const base::AnsweringAFullDisk answering;
        refused({.why = std::move(why), .diskFull = true});
    }
    void Error(const ErrorResponse& error) const {
        if (refused) refused({EconomyRefusal::Kind::Error, RefusalText(error), error.status});
    }

    // A spend's answer serves wherever an answer may leave its ways out; never the other way round.
    template <template <class> class Loose>
        requires(std::is_same_v<Way<void()>, base::Required<void()>> &&
                 std::is_same_v<Loose<void()>, std::function<void()>>)
    operator BasicEconomyAnswer<Reply, Loose>() const {  // NOLINT(google-explicit-constructor)
        return {.done = done, .refused = refused};
    }
};

template <class Reply>
using EconomyAnswer = BasicEconomyAnswer<Reply, std::function>;

// The answer of a spend of the player's things (energy, a currency, a power-up's use, a free play): it does not
// compile without what happens when the spend is refused, a full disk's refusal among them. A refused spend has given
// nothing, and its caller leaves the screen as it was: the battle does not start, the power-up is not used.
//
//     Economy().PayBattleEnergy(cost, {.done = [](const UserProperty& paid) { ... },
//                                      .refused = [](const EconomyRefusal& no) { ... }});
template <class Reply>
using SpendAnswer = BasicEconomyAnswer<Reply, base::Required>;

class EconomyPort {
public:
    virtual ~EconomyPort() = default;

    // ---- Towers ----
    // The loadout's slots: their prices, and those bought and hired. Online the record held serves where `held`
    // says that it has been filled in.
    virtual void TowerSlots(bool (*held)(const BrekGamePlayDataConfig& slots),
                            EconomyAnswer<BrekGamePlayDataConfig> answer) = 0;
    // The price table of levels and skills; online, no answer comes when the back end fails to send it.
    virtual void UpgradePrices(EconomyAnswer<BrekPriceUpgrade> answer) = 0;
    virtual void LevelUpTower(const UpgradeTowerRequest& request, SpendAnswer<UpgradeTowerResponse> answer) = 0;
    // boostBy ITEM spends a booster, CURRENCY nectar; offline, a booster is spent whenever there is one.
    virtual void BoostTower(const BoostTowerRequest& request, SpendAnswer<BoostTowerResponse> answer) = 0;
    virtual void TrainTower(const TowerUpgradeRequest& request, SpendAnswer<TowerUpgradeResponse> answer) = 0;
    // Paid for by the rewarded ad that the caller has shown.
    virtual void RentTower(const std::string& towerCode, EconomyAnswer<SuccessResponse> answer) = 0;
    // The answer is the balances after.
    virtual void PurchaseSlot(SlotPurchaseOption option, SpendAnswer<UserProperty> answer) = 0;

    // ---- Energy ----
    // Its count-down has ended: the balances with the energy that has come since.
    virtual void RefillEnergy(EconomyAnswer<UserProperty> answer) = 0;
    // The application is back from a pause: offline the device counts what came meanwhile; online the back end keeps
    // the count, and this refuses without asking.
    virtual void CatchUpEnergy(EconomyAnswer<UserProperty> answer) = 0;

    // ---- A battle ----
    // Online the back end names the battle and charges its energy; offline the device names it by the clock.
    virtual void StartBattle(const StartGameRequest& request, SpendAnswer<StartGameResponse> answer) = 0;
    // The energy that a battle costs, as its loadout lets it start: the balances after. Online the back end charges
    // it with the battle's start, and the device only shows it. The answer comes before the call returns.
    virtual void PayBattleEnergy(int energy, SpendAnswer<UserProperty> answer) = 0;
    // A power-up used (type USED) or given (RECEIVED) in battle; the answer is the uses held after, and comes before
    // the call returns, so that a use refused does nothing in the garden. Online the count changes at once, whatever
    // the back end answers.
    virtual void ChangePowerUpStock(const Payload& change, SpendAnswer<int> answer) = 0;
    // The pollen that an ad gave in battle. Offline the battle's history counts it, and the answer comes at once.
    virtual void ExtraPollen(const ExtraPollenRequest& request, EconomyAnswer<ExtraPollenResponse> answer) = 0;
    // The ways out of a battle, which write only asides and are never held by them: what the disk refuses is queued at
    // the next start, and the player goes where they tapped. Neither throws.
    // The battle left half-way: online reported; offline its history is queued to be sent.
    virtual void LeaveBattle(const LeaveGameRequest& request) = 0;
    // The battle left from its result: the histories of the battles played on the device go to the queue that is sent
    // (nothing online).
    virtual void QueueBattleHistory() = 0;
    // A battle's end, won (with its passed missions) or lost: what it paid, the slots it opened and, online, the board.
    virtual void EndBattle(const EndGameRequest& request, EconomyAnswer<EndGameResponse> answer) = 0;
    // The won missions paid once more, for the rewarded ad that the caller has shown: the balances after.
    virtual void DoubleBattleReward(const ClaimExtraRequest& request, EconomyAnswer<UserProperty> answer) = 0;
    // Whether what a fallen elite dropped would be paid, and so is worth showing: only where the device keeps the
    // books, for the back end pays no bounty.
    virtual bool PaysEliteBounty(const EliteBountyDrop& drop) const = 0;
    // The drop paid into the store as it reaches its counter. Online nothing is paid, and this refuses without asking.
    virtual void GrantEliteBounty(const EliteBountyDrop& drop, EconomyAnswer<EliteBountyPaid> answer) = 0;
    // The map of levels after a win: the stage and the level reached.
    virtual void LevelMap(EconomyAnswer<BrekLevelMapInfo> answer) = 0;
    // The player's pots. Online a reply of null answers with the pots held.
    virtual void AlchemistPots(EconomyAnswer<BrekAlchemistPotData> answer) = 0;
    // The towers the player holds, read again after a battle that may have unlocked one.
    virtual void HeldTowers(EconomyAnswer<TowerList> answer) = 0;
    // The power-ups the player holds and their skills, read again after a battle that may have granted one or changed
    // their uses: offline from the save, at once; online from the back end's gallery.
    virtual void HeldPowerUps(EconomyAnswer<PowerUpsHeld> answer) = 0;

    // ---- The lucky wheel ----
    // Its slots, the price of a spin and when the next free and ad spins come. Offline the device's wheel, or the
    // remote configuration's where it holds none.
    virtual void LuckyWheel(EconomyAnswer<LuckyWheelInfoResponse> answer) = 0;
    // The slot it stopped on, and the balances with its reward in them, which the wheel shows once it has turned. A
    // refusal for want of nectar says "INSUFFICIENT". Offline the reward waits in the store alone, and the reply
    // holds no balances: the wheel brings them in with StoredBalances once the player has closed the reward.
    virtual void SpinWheel(WheelSpin spin, SpendAnswer<LuckyWheelRewardResponse> answer) = 0;
    // The balances with what the device keeps in its store for a screen to show; online nothing is kept, and this
    // refuses without asking.
    virtual void StoredBalances(EconomyAnswer<UserProperty> answer) = 0;

    // ---- The daily missions and achievements ----
    // The list of one kind, and whether each kind has a mission to claim. Offline both lists are read from the
    // device's catalogues, at once; online the back end sends that kind's.
    virtual void Missions(MissionType kind, EconomyAnswer<BrekMissionData> answer) = 0;
    // Both lists as the device keeps them, read again as the main menu opens. Online each list is fetched as its
    // screen opens, and this refuses without asking.
    virtual void KeptMissions(EconomyAnswer<BrekMissionData> answer) = 0;
    // Their rewards, of the missions named; the answer says whether any of that kind is still to be claimed. A
    // refusal changes nothing.
    virtual void ClaimMissions(const ClaimRequest& request, EconomyAnswer<ClaimResponse> answer) = 0;

    // ---- The menus ----
    // A gift code's reward, which only the back end redeems: what it gave, and the balances after. Where the device
    // keeps the books, this refuses without asking.
    virtual void RedeemGiftCode(const std::string& code, EconomyAnswer<RewardGiftCodeResponse> answer) = 0;
    // The reward for rating the game, paid once.
    virtual void RateGame(const RateUsRequest& rating, EconomyAnswer<RateRewardResponse> answer) = 0;
    // Whether the alchemist's pots may be used yet.
    virtual bool AlchemistOpen() const = 0;

    // ---- The alchemist ----
    // The pot as it has become, and the balances after; a collected power-up's uses come with the pot's reward.
    virtual void PotAction(AlchemistViewActionList action, const Pot& pot, SpendAnswer<RootDataPotResponse> answer) = 0;
    // A brew is over, or the clock has gone back: the pots after each brew that is over has been marked over for good,
    // and each that the clock would make longer than its length has started again from now. Online the back end times
    // the brews by its own clock and says which are ready, and this refuses without asking.
    virtual void SettleBrews(EconomyAnswer<BrekAlchemistPotData> answer) = 0;

    // ---- Power-ups ----
    virtual void BuyPowerUpUses(const BuyPowerUpRequest& request, SpendAnswer<BuyPowerUpResponse> answer) = 0;
    virtual void BuyPowerUpSkill(const UpgradePowerUpSkillTreeRequest& request,
                                 SpendAnswer<UpgradePowerUpResponse> answer) = 0;

    // ---- The shop ----
    // An item bought with flower. (A store order goes to the back end from the store manager, which sends it under the
    // id of its transaction and confirms it at the store only once it has been credited.)
    virtual void BuyShopItem(const PurchaseItemRequest& request, SpendAnswer<PurchaseItemResponse> answer) = 0;
    // The shop's items: the back end's list, or the built-in catalog where the device is the authority (at once).
    virtual void ShopItems(EconomyAnswer<std::vector<ShopDataResponse>> answer) = 0;
    // A store order that the back end has accepted (its answer's status SUCCESS), paid out exactly once, by its
    // payment's id. Offline the device's ledger and balances change in one transaction; online the back end's ledger
    // paid it when it accepted it, and the answer brings the balances after.
    virtual void CreditStoreOrder(const PurchaseItemV5Response& accepted, EconomyAnswer<StoreOrderCredit> answer) = 0;
    virtual ShopPurchaseNeeds ShopNeeds() const = 0;
    virtual EconomyRules Rules() const = 0;
    // The one report of a mini-game run: what it earned, the free plays left and the game's missions after it. A play
    // the device's authority rejects still answers, with no reward, so that the plays and missions are refreshed.
    virtual void EndMiniGame(const MiniGameRequest& request, SpendAnswer<MiniGameResponse> answer) = 0;
    // The free plays left today of every mini-game. Offline the device counts them, and they turn at the player's own
    // midnight; online they come with the sign-in and each run's answer, and this refuses without asking.
    virtual void MiniGamePlays(EconomyAnswer<std::vector<MiniGame>> answer) = 0;
    // When the free plays left change by themselves, by the wait clock (base/wait_clock.h): offline, as the window of a
    // game's plays that counts ends; none where no window runs, and online, where they change only with the answers.
    virtual std::optional<std::int64_t> MiniGamePlaysTurnAt() const = 0;
    // The reward of the game's last run paid once more, for the rewarded ad that the caller has shown on its result
    // (whose request named the game and the amount). Offline the device pays it, once a run; online the back end paid
    // it with the ad, and the answer is the balances it holds now.
    virtual void DoubleMiniGameReward(std::string_view source, EconomyAnswer<UserProperty> answer) = 0;
    // The three games' mission lists. Offline they are built afresh from the device's catalogues every time; online
    // the lists held serve once all three are there, and otherwise the back end is asked, and no answer comes when it
    // fails.
    virtual void MiniGameMissions(EconomyAnswer<BrekUserMissionRewardPortal> answer) = 0;

    // ---- The leaderboard ----
    // The week's board, as its popup opens and as its week turns. Offline the scores of won battles that wait go with
    // the request, once the device has a session, and those that the back end took are forgotten; the answer holds
    // the rewards still to collect. Online the board held serves until its week is over. A refusal for want of a
    // network says "NETWORK_REQUIRED"; a Refused one that says anything else has been told the player already.
    virtual void Leaderboard(EconomyAnswer<std::shared_ptr<LeaderboardInfo>> answer) = 0;
    // The board as its popup closes: offline it is forgotten, so that the next opening sends the scores that wait;
    // online it is kept, for the menus' badges, and this refuses without asking.
    virtual void CloseLeaderboard(EconomyAnswer<std::shared_ptr<LeaderboardInfo>> answer) = 0;
    // A past week's reward waits on the board held.
    virtual bool LeaderboardRewardWaiting() const = 0;
    // The rewards of past weeks. Offline the device credits those of the board that it has not collected, notes them
    // and sends its save, and takes them back when the back end does not take it (a TimedOut refusal); online the back
    // end collects them. Without asking, "NETWORK_REQUIRED" (offline) and "NO_REWARD" refuse.
    virtual void ClaimLeaderboardReward(EconomyAnswer<ClaimLeaderboardRewardResponse> answer) = 0;
    // The past leaderboards whose reward waits, for the main menu's badge: offline the back end names them; online the
    // reward comes with the board, and this refuses without asking.
    virtual void LeaderboardRewardIds(EconomyAnswer<std::vector<int>> answer) = 0;
    // The week's scoring table and the player's own entry, where the device keeps the scores: those of won battles
    // that wait go with the request, and those that the back end took are forgotten. Online the scores come with the
    // battles' ends, and this refuses without asking, as it does for want of a network.
    virtual void LeaderboardScoring(EconomyAnswer<LeaderboardInfoMapResponse> answer) = 0;
    // The scores that wait, sent on their own; those that the back end took are forgotten. Online it refuses without
    // asking.
    virtual void SubmitLeaderboardScores(EconomyAnswer<LeaderboardSubmitMissionResponse> answer) = 0;

    // ---- The referral programme ----
    // Its three claims, which the back end decides in either mode: the answer is its reply as it came. A reply without
    // a body is Refused; an Error carries the back end's status. What a reply says is owed is paid by
    // PayReferralRewards, once the caller knows that the reply still belongs to the account that asked.
    virtual void ClaimReferralJoinReward(const ClaimJoinRewardRequest& request,
                                         EconomyAnswer<ReferralJoinRewardsClaimResponse> answer) = 0;
    virtual void ClaimReferralMilestone(const ClaimActivityPointsRequest& request,
                                        EconomyAnswer<ReferralActivityPointsClaimResponse> answer) = 0;
    virtual void ClaimReferralInviteMission(const ClaimInviteMissionRequest& request,
                                            EconomyAnswer<ReferralInviteMissionClaimResponse> answer) = 0;
    // The reward groups that a claim's reply or the programme's configuration says are owed. Offline each is paid into
    // the store once, and nothing before the save's ledger of them has been squared with the back end's; online the
    // back end has paid them, and the answer pays nothing. The answer comes before the call returns. The kind says who
    // asked: the player's claim, or the configuration's word of what the back end owes.
    virtual void PayReferralRewards(base::WriteKind kind, const std::vector<PendingRewardDto>& groups,
                                    EconomyAnswer<ReferralRewardsPaid> answer) = 0;

    // ---- The day's reward ----
    // The day's check-in, as the main menu comes to rest or a menu tutorial lets a held reward through. Offline the
    // device pays a reward left waiting from an earlier day, begins the day if a new one has come and says whether
    // today's reward may show now; online the back end began the day with the sign-in, and the answer owes nothing.
    // The answer comes before the call returns.
    virtual void CheckInDay(PendingCheckinTrigger trigger, EconomyAnswer<DayCheckIn> answer) = 0;
    // Whether a new UTC day has come since the device's last check-in; never online.
    virtual bool DayTurnPending() const = 0;
    // Today's reward, which the check-in found owed, paid for its popups: the board's record of the day and the
    // welcome-back reward paid with it. Its balances wait in the store until a popup shows them. Online the sign-in
    // paid the day, and this refuses without asking. `kind` is what the claim is to the player: the menu claims it by
    // itself as it opens, which is a write aside.
    virtual void ClaimDay(base::WriteKind kind, EconomyAnswer<DayRewardClaim> answer) = 0;
    // The ladder that the daily board shows. Online the back end's, fetched as the board opens; a reply without days
    // is refused. Offline the device keeps none, and the answer, at once, has no days: the board shows its table.
    virtual void DailyLadder(EconomyAnswer<DailyRewardConfigResponse> answer) = 0;
    // The balances for the top bar once a popup has shown the day's reward or the welcome-back reward (`kind`), to be
    // applied with EconomyApplier::ApplyRevealed. Offline the device paid it into the store as it claimed the day, and
    // the answer adds it to the balances in memory, none above the store's. Online the sign-in's balances held it, and
    // the answer puts back what HeldRewards kept out of them, which the applier then lets go. Either way, at once; it
    // refuses when nothing waits to be shown.
    virtual void RevealReward(HeldRewards::Kind kind, EconomyAnswer<HeldRewards::Revealed> answer) = 0;

    // ---- The player's data ----
    // The balances and the mini-games' free plays, which a first start needs before the menus. Online the back end's
    // home data (no answer when it fails); offline what the device's save holds, at once.
    virtual void HomeUserData(EconomyAnswer<UserData> answer) = 0;

    // ---- The menus' badges ----
    // What the badges of the missions, the alchemist and the free spin light, with the mini-games and whether the
    // alchemist is open. Online the back end's home data (no answer when it fails); offline read from the device's
    // save, at once, the mini-games and the alchemist's lock as the player's state holds them.
    virtual void MenuBadges(EconomyAnswer<UserData> answer) = 0;

    // ---- The player's profile ----
    // A new nickname, avatar or language, kept with the account: offline in the device's save, at once, online by the
    // back end, whose reply says whether it took the change (`success`; a new avatar's name is in its text).
    virtual void ChangeNickName(const std::string& nickName, EconomyAnswer<ChangeNickNameResponse> answer) = 0;
    virtual void ChangeAvatar(const ChangeAvatarRequest& request, EconomyAnswer<ChangeAvatarResponse> answer) = 0;
    // The language by its name ("English").
    virtual void ChangeLanguage(const std::string& language, EconomyAnswer<ChangeLanguageResponse> answer) = 0;
};

enum class EconomyForm { Online, Offline };

// The form that the mode chose at start. Each form registers itself (RegisterEconomyForm) as the program loads.
EconomyPort& Economy();
// One form whatever the mode, for the few requests that go to the back end in both.
EconomyPort& EconomyIn(EconomyForm form);
void RegisterEconomyForm(EconomyForm form, EconomyPort* port);

}  // namespace game
