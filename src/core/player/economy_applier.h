// Writes the reply of an economy action into the player's state, whichever form of the economy port answered. It is
// the one writer of what an action changed: the balances, the towers' levels, skills, boosts and hires, and the
// upgrade badges that follow from them. A count in a reply's balances below zero is corrupted, and is not written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/records/battle_records.h"
#include "backend/records/common_records.h"
#include "backend/records/leaderboard_records.h"
#include "backend/records/mini_game_records.h"
#include "backend/records/player_records.h"
#include "backend/records/power_up_records.h"
#include "backend/records/reward_records.h"
#include "backend/records/shop_records.h"
#include "backend/records/tower_records.h"
#include "core/economy/economy_port.h"
#include "core/player/alchemist_pot_data.h"
#include "core/player/level_map_info.h"
#include "core/player/mini_game_data.h"
#include "core/player/mission_data.h"
#include "core/player/slot_tower_data.h"
#include "core/player/tower_data.h"
#include "core/player/upgrade_tower_data.h"

namespace game {

class BrekTower;

namespace EconomyApplier {

void Apply(const BrekPriceUpgrade& prices);
void Apply(const UserProperty& balances);

// The tower is this run's copy of it (BrekUnitConfigManager), which the screens show.
void Apply(BrekTower& tower, const UpgradeTowerResponse& reply);
void Apply(const BoostTowerResponse& reply);
void Apply(BrekTower& tower, const TowerUpgradeRequest& request, const TowerUpgradeResponse& reply);
void ApplyRent(const std::string& towerCode, const SuccessResponse& reply);
void ApplySlot(SlotPurchaseOption option, const UserProperty& balances);
void Apply(const BrekGamePlayDataConfig& slots);
// The shop's items, as the back end or the device's catalog lists them.
void Apply(const std::vector<ShopDataResponse>& items);
// A shop purchase: its balances, and a tower that it made the player's own (none for a currency). True when the player
// owns that tower now.
bool ApplyShopPurchase(const std::string& towerCode, const PurchaseItemResponse& reply);
// A mini-game run's report: the free plays, the reward in the game's currency (or, where the device paid it, the
// balances that hold it) and the game's missions. What the reply leaves out stays as it was; a back end's reply of no
// reward keeps the missions. Gives the reward.
int ApplyMiniGameResult(BrekMiniGame game, const MiniGameResponse& reply);
// The three games' mission lists, as the hub opens. (The free plays left are held by core/player/mini_game_plays.h.)
void ApplyMiniGameMissions(const BrekUserMissionRewardPortal& missions);

// A battle's end: its balances, the tower slots and pots that it opened, and the towers' hires and boosts and the
// hired slot, which every battle's end lets go.
void ApplyBattleEnd(const EndGameResponse& reply);
// A battle's end that brought no reply, which may still have been carried out: the loadout's record lets its hired
// slot go, as the request asked; the hires and boosts stay.
void ApplyBattleEndUnanswered();
// What an elite's bounty paid, which the store holds already: the flower joins the balances, and the power-up's uses
// are those held.
void Apply(const EliteBountyPaid& paid);
// The uses of a power-up held after one was used or given in battle; the battle keeps its own count of them.
void ApplyPowerUpStock(const std::string& powerUpCode, int uses);
void Apply(const BrekLevelMapInfo& map);  // and the stage and level reached; the held map is kept as it is
void Apply(const BrekAlchemistPotData& pots);
void ApplyHeldTowers(const TowerList& towers);  // a list without towers keeps those held
// In the player's state, the gallery and this run's copies of the power-ups.
void ApplyHeldPowerUps(const PowerUpsHeld& held);

// The pot as it was before the action, whose reward a collection pays; the pot as it became replaces the one held.
void Apply(AlchemistViewActionList action, const Pot& before, const RootDataPotResponse& reply);
void Apply(const LuckyWheelInfoResponse& wheel);
// The missions claimed, of that kind: each is collected, and a tower that one pays is the player's own, collected on
// the mini-games' lists too.
void Apply(MissionType kind, const std::vector<int>& ids, const ClaimResponse& reply);
// The list of one kind as it came, and the badges of both kinds.
void Apply(MissionType kind, BrekMissionData list);
// A redeemed gift code: the balances after it.
void Apply(const RewardGiftCodeResponse& reply);
// The referral programme's rewards that the device paid: the balances after, the uses of the power-ups, and the towers
// held and hired once one was given. What the back end paid itself changes nothing here.
void Apply(const ReferralRewardsPaid& paid);
// The game rated, once its reward is paid, so that the menus stop asking.
void ApplyRated();
// The reward for rating the game, as the player takes it: the balances after it, or the reward added to those held
// where the reply brings none.
void ApplyRateReward(const RateRewardResponse& reply);
// A spin's price and what it changes on the wheel; its reward waits for the wheel to stop (Apply the balances).
void Apply(WheelSpin spin, const LuckyWheelRewardResponse& reply);

// The uses reach the player's state and this run's copy of the power-up, which the battle spends.
void Apply(const BuyPowerUpRequest& request, const BuyPowerUpResponse& reply);
void Apply(const UpgradePowerUpSkillTreeRequest& request, const UpgradePowerUpResponse& reply);

// The week's board, as it came (or an empty one, as the popup closes); the board held is kept as it is.
void Apply(const std::shared_ptr<LeaderboardInfo>& board);
// A claimed leaderboard reward: its balances, and the reward's flag cleared, which the badges hear.
void Apply(const ClaimLeaderboardRewardResponse& reply);

// The day's reward claimed for its popups: the board's record of the day, and the welcome-back reward paid with it.
void Apply(const DayRewardClaim& claim);
// The ladder that the daily board shows; one without days keeps the one held.
void Apply(const DailyRewardConfigResponse& ladder);
// The day's check-in: the balances after a reward of an earlier day that it paid without a popup.
void Apply(const DayCheckIn& day);
// The balances once a popup has shown its reward. A reward that the sign-in holds back for the other popup stays
// held, for these balances leave it out still.
void ApplyRevealed(const HeldRewards::Revealed& revealed);

// What the menus' badges light, the mini-games and whether the alchemist is open.
void ApplyMenuBadges(const UserData& reply);
// The balances and the mini-games' free plays that a first start fetches.
void ApplyHomeUserData(const UserData& reply);
// A nickname or an avatar that the account took. The avatar's name is the one the reply's text names, else the one
// asked for; it is given.
void ApplyNickName(const std::string& nickName);
std::string ApplyAvatar(const ChangeAvatarRequest& request, const ChangeAvatarResponse& reply);

}  // namespace EconomyApplier
}  // namespace game
