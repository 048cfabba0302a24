// What the whole game shares by text or by number: preference keys, scene names, tags, sorting layers and the
// enumerations of screens, battle and services. Stored texts and member names reach devices, content files and the
// back end, so their spelling never changes.
#pragma once

#include <string>

#include "base/named_enum.h"

namespace game::BrekConstant {

// Preference keys. Switches and volumes are floats, and an absent float reads -1.
inline constexpr char KEY_SAVE_ACTIVE_MUSIC[] = "KEY_SAVE_ACTIVE_MUSIC";        // 1 on, 0 off
inline constexpr char KEY_SAVE_ACTIVE_SOUND[] = "KEY_SAVE_ACTIVE_SOUND";        // 1 on, 0 off
inline constexpr char KEY_SAVE_VOLUME_MUSIC[] = "KEY_SAVE_VOLUME_MUSIC";        // 0 to 1
inline constexpr char KEY_SAVE_VOLUME_SOUND[] = "KEY_SAVE_VOLUME_SOUND";        // 0 to 1
inline constexpr char KEY_SAVE_ACTIVE_X2_SPEED[] = "KEY_SAVE_ACTIVE_X2_SPEED";  // 2 is double speed
inline constexpr char KEY_SAVE_VIBRATE[] = "KEY_SAVE_VIBRATE";                  // on unless exactly 0
inline constexpr char KEY_SAVE_GRAPHICS[] = "KEY_SAVE_GRAPHICS";                // 1 is high quality
inline constexpr char KEY_SAVE_LOGIN_BY[] = "KEY_SAVE_LOGIN_BY";                // a LoginType; -2 after logout
inline constexpr char KEY_SAVE_TIME_PLAY_STORY_SHOW_ADS[] = "KEY_SAVE_TIME_PLAY_STORY_SHOW_ADS";
inline constexpr char KEY_SAVE_BUNDLE_CACHE_CLEANED_VERSION[] = "KEY_SAVE_BUNDLE_CACHE_CLEANED_VERSION";
inline constexpr char KEY_SAVE_SKIP_STORY[] = "KEY_SAVE_SKIP_STORY";
inline constexpr char KEY_SHOW_TRACKER_NOTICE[] = "KEY_SHOW_TRACKER_NOTICE";
inline constexpr char KEY_SAVE_TOWER_SLOT_REWARD_TO_PLAY_ANIM[] = "KEY_SAVE_TOWER_SLOT_REWARD_TO_PLAY_ANIM";
inline constexpr char KEY_SAVE_ALCHEMIST_SLOT_REWARD_TO_PLAY_ANIM[] = "KEY_SAVE_ALCHEMIST_SLOT_REWARD_TO_PLAY_ANIM";
// Devices hold this flag under exactly this text, leading blank included.
inline constexpr char KEY_IS_PLAY_ANIM_UNLOCK_POWER_UP[] = " public static string KEY_IS_PLAY_ANIM_UNLOCK_POWER_UP";
inline constexpr char RefreshToken[] = "RefreshToken";  // lives in the protected storage: see RefreshTokenStore
inline constexpr char LastValidation[] = "LastValidation";
inline constexpr char avatarID[] = "AvatarId";

inline constexpr char SCENE_LOGO[] = "1-Logo";
inline constexpr char SCENE_LOGIN[] = "2-Login";
inline constexpr char SCENE_MAIN_MENU[] = "3-MainMenu";
inline constexpr char SCENE_MAP[] = "4-Map";
inline constexpr char SCENE_GAME_PLAY[] = "5-GamePlay";

inline constexpr char TOWER_CODE_PREDATOR[] = "PREDATOR_PLANT";
inline constexpr char SKIN_POWER_UP[] = "Power ups";
inline constexpr char SKIN_SKILL_TREE[] = "Skill Tree";
inline constexpr char BrekCategory[] = "Brek";

// Tags of scene nodes.
inline constexpr char EndMoveMap[] = "EndMoveMap";
inline constexpr char WaveStatusView[] = "WaveStatusView";
inline constexpr char EnemySpawn[] = "EnemySpawn";

// The web addresses that the settings screen opens: the `links` of the game's settings. Empty for one that is not set.
std::string PolicyUrl();
std::string YoutubeUrl();
std::string TikTokUrl();
std::string DiscordUrl();

namespace SortingLayer {
inline constexpr char Default[] = "Default";
inline constexpr char Layer1Row1[] = "Row1";
inline constexpr char Layer2Row2[] = "Row2";
inline constexpr char Layer3Row3[] = "Row3";
inline constexpr char Layer4Row4[] = "Row4";
inline constexpr char Layer5Row5[] = "Row5";
inline constexpr char Layer6VFX[] = "VFX";
inline constexpr char Layer7Bullet[] = "Bullet";
inline constexpr char Layer8PowerUp[] = "PowerUp";
}  // namespace SortingLayer

namespace NotificationText {
inline constexpr char UsePowerUp[] = "Use only on Towers";
inline constexpr char NickNameCanNotUse[] = "You cannot use this nickname, please choose another one.";
inline constexpr char RateUsContentCanNotUse[] = "The wording is not appropriate, please revise it!";
}  // namespace NotificationText

// A signal between screens is addressed by the names of a category and a signal.
NAMED_ENUM(SignalCategory, MainMenu, InGame, TowerSkillTree, Tutorial);
NAMED_ENUM(Signal, LoginSuccess, SelectLevel, PortalAlchemist, PortalMiniGame, PortalGallery, PortalPlayGame,
           PopupResult, Home, Retry, NextLevel, WorldMap, LoadGamePlay, TowerSkillTreeSelected, GamePlay, NextTutorial,
           PortalReferral);

// A popup's name is the name of its template.
NAMED_ENUM(Popup, PopupMessage, PopupLevelDetail, PopupResult, PopupMusicSound, PopupHelp, PopupPolicy,
           PopupRestorePurchase, PopupDelete, PopupCredits, PopupLogout, PopupQuit, PopupPauseGame, PopupPlayerInfo,
           PopupShop, PopupLoading, PopupShopConfirm, PopupBoostTower, PopupLevelUpTower, PopupBuyPowerUpUsage,
           PopupLuckyWheel, PopupGiftCode, PopupPowerUpSkillTree, PopupTowerSkillTree, PopupPurchaseSlot,
           PopupViewEnemies, PopupOpenStore, PopupPowerupMessage, PopupRentTower, PopupMiniGame, PopupRateUs,
           PopupShopTowerConfirm, PopupUnlockMinigame, PopupCinematic, PopupCutSceneBoss, EndingStoryView,
           PopupRevivePredator, PopupTrackerNotice, CutSceneView, PopupShare, BrekPopupLeaderboard,
           ReferralInvitedFriends, ReferralStreakInvitePopup, PopupLoginPromotion);
NAMED_ENUM(UIView, Logo, Login, MainMenu, GamePlay, DailyRewards, SelectLevel, GameCountDown, WaveStatus, GamePlayTopUI,
           Alchemy, SelectTowerPowerUp, MiniGame, AdsFlyingGoblin, WelcomeBack, RateUs, Mission, Gallery, Referral);
NAMED_ENUM(ButtonMessage, None, Ok, Cancel, OkCancel, YesNo);

// The economy. Pollen exists only inside a battle.
NAMED_ENUM(CurrencyType, FLOWER, NECTAR, GENES, ENERGY, AMBER, POLLEN);
NAMED_ENUM(ShopType, Flower, Nectar, Genes, Amber, Energy, Tower, Remove_ads);
NAMED_ENUM(ItemRarity, UnCommon, Common, Rare, SuperRare);
NAMED_ENUM(MissionState, Inprogress, Claim, Done);
NAMED_ENUM(BoostCurrency, CURRENCY, ITEM);
NAMED_ENUM(BoostedAttribute, NONE, ATTACK, DEFENSE, SUPPORT);
NAMED_ENUM(TowerPurchaseType, BUY, RENT);
NAMED_ENUM(TowerType, None, Normal, Rent);
NAMED_ENUM(TransactionItem, USED, RECEIVED);

// The battle.
NAMED_ENUM(BrekLayer, Tower, Enemy, Predator, Boss, Map, TowerProjectile);
NAMED_ENUM(EnemyType, NONE, TANK, MELLE, RANGE, OBSTACLE, SPEED_SPECIAL, BOSS);

// Names of animation clips.
NAMED_ENUM(AnimationState, Idle, Running, Appear, Attack, Attack_SkillTree, Attack_Begin, Attack_Loop, Ultimate_Begin,
           Ultimate_Loop, Ultimate, Ultimate_Bullet, Ultimate_FX, Dance, Dead, Move, CreateProducts, Transform, Impact,
           Impact_lv6, Idle_Ready, Idle_End, Hoa, Shield, Jump_Start, Jump_End, Jump_InAir, Absord, Born, R_to_L,
           L_to_R, Ready, Buff, Ultimate_Lv6, Freezed, Start, TORNADO_IDLE, IDLE, Dig_End, Dig_Loop,
           Dig_Loop_ColonyAppear, Dig_Preview, Dig_Start, Jump_In, Jump_Out, UnderGround_Dead, UnderGround_Idle, Shoot);
NAMED_ENUM(AlchemistAnimation, Jar, Jar_Done, Jar_Light_Done, Jar_Lock, Jar_Skip, Jar_Skip_Light);
NAMED_ENUM(AdsFlyingGoblin, Random, Medicine, Sound_Wave, Popping_Seed, Poison, Electrical_Swarm, Heal, Freeze_Machine,
           Wind, Linking_Chain, Pollen);

// Ads. The names travel to the back end.
NAMED_ENUM(AdsProvider, ADMOB, BOTH);
NAMED_ENUM(AdsNetworkType, ADMOB, META);
NAMED_ENUM(AdsType, REWARD, INTERSTITIAL);
NAMED_ENUM(AdsTrackingStatus, NO_ADS, SHOWED, CANCELED, FINISH_WATCHING);
// The first placement is called "NULL" on the wire, a word that the language keeps for itself.
NAMED_ENUM(AdsTrackingFunction, NULL_, X2_REWARD, GET_TICKET_LUCKY_SPIN, FIREFLY_IN_GAMEPLAY, START_GAME_REWARD,
           REVIVE_PREDATOR, RENT_TOWER, GET_TICKET_PLAY_MINIGAME, CLOSE_MINI_GAME_SF, CLOSE_MINI_GAME_HG,
           CLOSE_MINI_GAME_CP, ZQ_LOSE_BACK_TO_MAIN_MENU, ZQ_LOSE_BACK_TO_MAP, ZQ_LOSE_CLICK_RETRY,
           ZQ_WIN_BACK_TO_MAIN_MENU, ZQ_WIN_BACK_TO_MAP, ZQ_WIN_CLICK_RETRY, ZQ_WIN_CLICK_NEXT, START_REWARD_PORTAL);

}  // namespace game::BrekConstant
