// The paths of the back end's operations. One that ends in "=" or holds "{0}" is completed by its caller before it goes
// to APIConfig::GetURI. The spellings are the back end's.
#pragma once

namespace game {

// Paths begin with APIConfig::API_CONTEXT_PATH: GetURI removes it for a LOCAL server, and the
// offline allow-list cuts it from its entries by length. An operation that must work while the
// offline-mode gate is on also needs an entry in that list.
struct RequestString {
    static constexpr char LOGIN[] = "/brek/login";
    static constexpr char LOGIN_V2[] = "/brek/login/v2";
    // On the offline allow-list, unlike LOGIN, whose address does not contain "/login/v2" and so
    // is blocked while the gate is on.
    static constexpr char ACTUATOR_INFO[] = "/brek/actuator/info";
    static constexpr char USER_STATE_SNAPSHOT[] = "/brek/user-state/snapshot";
    // As an allow-list substring this also matches the v2 path below.
    static constexpr char USER_STATE_SAVE_SNAPSHOT[] = "/brek/user-state/save-snapshot";
    static constexpr char USER_STATE_SAVE_SNAPSHOT_V2[] = "/brek/user-state/save-snapshot/v2";
    static constexpr char USER_STATE_SAVE_EVENTS[] = "/brek/user-state/save-events";
    static constexpr char LINK_ACCOUNT[] = "/brek/link-account";
    static constexpr char DELETEACCOUNT[] = "/brek/delete-account";
    // The nickname is appended after the "=", escaped by the caller because the player typed it.
    static constexpr char CHANGE_NICK_NAME[] = "/brek/change-nickname?newNickname=";
    static constexpr char START_GAME[] = "/brek/game-play/start-game";
    static constexpr char LEAVE_GAME[] = "/brek/game-play/leave-match";
    static constexpr char END_GAME_V3[] = "/brek/game-play/end-game/v3";
    // The build number is appended, as in "?buildNumber=1" before the version code has been read.
    static constexpr char LEVEL_INFO_V2[] = "/brek/level/info/v2?buildNumber=";
    static constexpr char LUCKY_WHEEL_INFO[] = "/brek/lucky-spin/config";
    static constexpr char SPIN_WHEEL_FREE[] = "/brek/lucky-spin/free";
    static constexpr char SPIN_WHEEL_BY_ADS[] = "/brek/lucky-spin/ads";
    static constexpr char SPIN_WHEEL_BY_CURRENCY[] = "/brek/lucky-spin/buy";
    static constexpr char ALCHEMY_DATA[] = "/brek/alchemy/list";
    // {0} takes the action's name and {1} the pot's id. Callers send it as a GET although it
    // changes the pot.
    static constexpr char ALCHEMY_UPDATE[] = "/brek/alchemy/update?action={0}&potId={1}";
    static constexpr char TOWER_UPGRADE[] = "/brek/user/gallery/tower/normal/level-up";
    static constexpr char TOWER_BOOST[] = "/brek/user/gallery/tower/normal/booster";
    static constexpr char GET_ALL_RENT_TOWERS[] = "/brek/user/gallery/tower/rent";
    static constexpr char GET_DAILY_REWARD_CONFIG[] = "/brek/daily-rewards/config";
    static constexpr char GET_UPGRADE_TOWER_DATA[] = "/brek/user/gallery/tower/price-upgrade";
    // {0} takes the name of a MissionType value, so renaming one there changes what is sent.
    static constexpr char GET_CONFIG_MISSION[] = "/brek/user/mission/config?missionType={0}";
    static constexpr char POST_CLAIM_MISSION[] = "/brek/user/mission/claim-reward";
    static constexpr char POST_BUY_POWER_UP[] = "/brek/gallery/powerup/buy-item";
    static constexpr char POST_UPGRADE_POWER_UP[] = "/brek/gallery/powerup/upgrade";
    // Not on the offline allow-list: the entry for its v2 is longer and does not match this
    // address.
    static constexpr char GET_SHOP_DATA[] = "/brek/shopping/items";
    static constexpr char PURCHASE_ITEM[] = "/brek/shopping/purchase-v4";
    static constexpr char PURCHASE_V5[] = "/brek/shopping/purchase-v5";
    static constexpr char SHOP_ITEMS_V2[] = "/brek/shopping/items/v2";
    static constexpr char SHOP_OFFER_CHECK_V1[] = "/brek/shopping/offer-check/v1";
    // {0} takes the code after escaping, since a typed "&" would otherwise begin another query
    // parameter.
    static constexpr char GIFT_CODE[] = "/brek/user/gift-code?code={0}";
    static constexpr char MINI_GAME_REWARD[] = "/brek/minigame/endgame-reward";
    static constexpr char GET_POWER_UP_SKILL_TREE_INFO[] = "/brek/gallery/powerup/skilltree-info";
    // Lies under GET_HOME, which is why that one is allowed by exact path: a substring match would
    // let this through while the gate is on.
    static constexpr char GET_USER_DATA[] = "/brek/home/user-data";
    static constexpr char GET_PURCHASE_SLOT_TOWET_INFO[] = "/brek/game-play/data-config";
    // The name of a SlotPurchaseOption value is appended.
    static constexpr char POST_PURCHASE_SLOT_TOWER[] = "/brek/game-play/tower-slots?option=";
    static constexpr char POST_TOWER_NORMAL_UPGRADE_SKILL_TREE[] = "/brek/user/gallery/tower/normal/skill-tree-up";
    static constexpr char CHANGE_AVATAR[] = "/brek/change-avartar?avatarName=";
    // The allow-list entry includes "?v=", so the version must stay the first query parameter for
    // the call to pass while the gate is on.
    static constexpr char GET_UPDATE_APP_V2[] = "/brek/app-update/v2?v=";
    static constexpr char GET_UPDATE_APP_V3[] = "/brek/app-update/v3?v=";
    // Answers with the whole gallery; callers that need the towers alone append
    // "?categories=TOWERS".
    static constexpr char GET_GALLERY_DATA[] = "/brek/gallery/info";
    static constexpr char RATE_REWARD[] = "/brek/rate-reward";
    static constexpr char POST_TUTORIAL_PROGRESS[] = "/brek/tutorial/update-current-index?type={0}&index={1}";
    static constexpr char TRANSACTION_ITEM[] = "/brek/gallery/powerup/transaction-item";
    static constexpr char RENT_A_TOWER[] = "/brek/user/gallery/tower/rent-tower?towerCode={0}";
    static constexpr char POST_FIREBASE_TOKEN[] = "/brek/update-firebase-token";
    // Gives the player's current balances. It is read after payments that the back end has already
    // made, and for the energy refill.
    static constexpr char GET_RELOAD_PROPERTIES[] = "/brek/home/reload-property";
    static constexpr char POST_EXTRA_REWARD[] = "/brek/game-play/extra-reward";
    static constexpr char POST_CHECK_KEEP_ALIVE[] = "/brek/keep-alive";
    static constexpr char POST_TEST_ACCOUNT[] = "/brek/toggle/test-account-mode";
    static constexpr char GET_MISSION_MINI_GAME[] = "/brek/user/mission/reward-portal";
    // Allowed offline by the end of its path, so it does not open the longer addresses below it;
    // the status update has its own entry.
    static constexpr char POST_ADS_TRACKING_FIRST_REQUEST[] = "/brek/user-ads/tracking";
    static constexpr char POST_ADS_TRACKING_UPDATE_STATUS[] = "/brek/user-ads/tracking/update-status";
    // As an allow-list substring this covers the other leaderboard paths too, since they begin
    // with it.
    static constexpr char GET_LEADERBOARD_INFO[] = "/brek/leaderboard";
    static constexpr char POST_LEADERBOARD_REWARD_CLAIM[] = "/brek/leaderboard/collect-reward";
    static constexpr char POST_LEADERBOARD_INFO_MAP[] = "/brek/leaderboard/info-map";
    static constexpr char POST_LEADERBOARD_SUBMIT_MISSION[] = "/brek/leaderboard/submit-mission";
    static constexpr char POST_LEADERBOARD_INFO_V3[] = "/brek/leaderboard/info/v3";
    static constexpr char GET_LEADERBOARD_PENDING_REWARD_IDS[] = "/brek/leaderboard/pending-reward-ids";
    // Continues the START_GAME path, so a substring entry for that one would match this as well.
    static constexpr char POST_EXTRA_POLLEN_REWARD[] = "/brek/game-play/start-game/extra-pollen";
    // {0} takes the language code in capitals, as in "VI" for "vi".
    static constexpr char POST_CHANGE_LANGUAGE[] = "/brek/change-language?language={0}";
    static constexpr char REFERRAL_ENTER_CODE[] = "/brek/referral/enter-code";
    static constexpr char REFERRAL_CONFIG_V2[] = "/brek/referral/config/v2";
    static constexpr char REFERRAL_JOIN_REWARDS_CLAIM[] = "/brek/referral/join-rewards/claim";
    static constexpr char REFERRAL_ACTIVITY_POINTS_CLAIM[] = "/brek/referral/activity-points/claim";
    static constexpr char REFERRAL_INVITE_MISSIONS_CLAIM[] = "/brek/referral/invite-missions/claim";
    // The allow-list compares this with the end of the path, so "/brek/home?x=1" passes but
    // "/brek/home/reload-property" does not.
    static constexpr char GET_HOME[] = "/brek/home";
};

}  // namespace game
