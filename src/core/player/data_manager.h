// The signed-in player's whole state, for the run. Screens, the battle and the economy's applier read and change it
// only through here:
//
//     BrekDataManager::Instance()->UpdateNectar(-price);
//
// Sign-in, replies and the local store replace the models wholesale, so ask for a model again rather than keep it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/constants.h"
#include "core/player/feature_flags.h"
#include "core/player/game_cache.h"
#include "core/player/mission_data.h"
#include "core/player/shop_data.h"
#include "core/player/user_data.h"
#include "core/singleton.h"

namespace game {

class BrekLeaderboardData;
class BrekPowerUpSkillTreeData;
class BrekPowerUpSkillTreeInfo;
class BrekSlotTowerData;
class BrekTowerData;
class BrekUpgradeTowerData;
struct BrekAlchemistPotData;
struct BrekEnemyData;
struct BrekGameData;
struct BrekGamePlayDataConfig;
struct BrekLevelMapInfo;
struct BrekPowerUpData;
struct LeaderboardInfo;
struct Pot;

// The signals that tell the screens of a change.
namespace PlayerInfoSignal {
inline constexpr char kCategory[] = "PlayerInfo";
inline constexpr char kProperties[] = "Properties";                  // a balance
inline constexpr char kEnergyCoolDown[] = "EnergyCoolDown";          // energy, or the time of its next point
inline constexpr char kEnergyRefillFailed[] = "EnergyRefillFailed";  // carries the text to show, a std::string
}  // namespace PlayerInfoSignal

class BrekDataManager : public RunLongManager<BrekDataManager> {
public:
    // Each carries the new balance.
    Event<int> OnNectarChanged;
    Event<int> OnFlowerChanged;
    Event<int> OnGenesChanged;
    Event<int> OnAmberChanged;
    Event<int> OnEnergyChanged;
    Event<int> OnTowerBoosterChanged;

    Event<> OnUpdateNotiItemGenesChange;  // the upgrade badges were recomputed
    Event<> OnUpdateNotiItemFlowerChange;
    Event<> OnUpdateLevelMapInfo;
    Event<> OnMiniGamePlaysChanged;  // the free plays left were counted again (core/player/mini_game_plays.h)

    void OnCreate() override;
    // Back to a player who has not signed in. Raises nothing.
    void InitData();

    // ---- What one scene leaves for the next ----
    static bool IsShowLoading();  // the main menu opens under the loading veil
    static void SetIsShowLoading(bool show);
    static bool IsBackFromSelectLevel();
    static void SetIsBackFromSelectLevel(bool back);
    static bool IsReplayOldLevel();  // the level being played is below the highest unlocked
    static void SetIsReplayOldLevel(bool replay);

    // ---- Balances, in the player's state alone: the store is written by whoever keeps the books. Deltas are signed
    // and nothing is clamped: check that the player can pay first. ----
    void UpdateNectar(int delta);
    void UpdateFlower(int delta);
    void UpdateGenes(int delta);
    void UpdateAmber(int delta);
    void UpdateEnergy(int delta);
    void UpdateRemoveAds(bool on);
    void ClearEnergyCooldownIfFull();
    static int GetMaxEnergyCap();

    // Takes the balances from whoever has the authority, and so writes nothing. A reply without them changes nothing.
    void UpdateProperty(const std::optional<UserProperty>& property);
    // For credits that are in the local store already.
    void AddStoredCreditToMemory(int flower, int nectar, int genes, int amber, int energy, bool removeAds);

    // ---- The models. None of these is ever null: setting null installs an empty one. ----
    std::shared_ptr<BrekUserData> GetUserData() const { return _userData; }
    void SetUserData(std::shared_ptr<BrekUserData> data);  // at stage 0, level 1, until the caller sets the progress
    std::shared_ptr<BrekGameData> GetGameData() const { return _gameData; }
    void SetGameData(std::shared_ptr<BrekGameData> data);
    std::shared_ptr<BrekTowerData> GetTowerData() const { return _towerData; }
    void SetTowerData(std::shared_ptr<BrekTowerData> data);
    std::shared_ptr<BrekUpgradeTowerData> GetUpgradeTowerData() const { return _upgradeTowerData; }
    void SetUpgradeTowerData(std::shared_ptr<BrekUpgradeTowerData> data);
    std::shared_ptr<BrekPowerUpData> GetPowerUpData() const { return _powerUpData; }
    void SetPowerUpData(std::shared_ptr<BrekPowerUpData> data);
    std::shared_ptr<BrekPowerUpSkillTreeData> GetPowerUpSkillTreeData() const { return _powerUpSkillTreeData; }
    void SetPowerUpSkillTreeData(const std::vector<std::shared_ptr<BrekPowerUpSkillTreeInfo>>& infos);
    std::shared_ptr<BrekEnemyData> GetEnemyData() const { return _brekEnemyData; }
    std::shared_ptr<BrekLevelMapInfo> GetBrekLevelMapInfo() const { return _levelMapInfo; }
    void SetLevelMapInfo(std::shared_ptr<BrekLevelMapInfo> info);
    std::shared_ptr<BrekAlchemistPotData> GetAlchemistPotData() const { return _alchemistPotData; }
    void SetAlchemistPotData(std::shared_ptr<BrekAlchemistPotData> data);
    std::shared_ptr<BrekSlotTowerData> GetSlotTowerData() const { return _slotTowerData; }
    void UpdateSlotData(const BrekGamePlayDataConfig& config);
    std::shared_ptr<BrekLeaderboardData> GetBrekLeaderboardData() const { return _leaderboard; }
    void UpdateLeaderboardInfo(std::shared_ptr<LeaderboardInfo> info);

    // Recomputes which towers and power-ups the player can afford to upgrade.
    void RefreshUpgradeNoti();

    // ---- Missions ----
    std::shared_ptr<BrekMissionData> GetMissionData() const { return _missionData; }
    void SetMissionData(std::shared_ptr<BrekMissionData> data);
    void UpdateDailyMission(BrekDailyMissionData data) { _missionData->daily = std::move(data); }
    void UpdateAchievementMission(BrekAchievementMissionData data) { _missionData->achievement = std::move(data); }
    void UpdateMissionNotify(MissionType type, bool claimable);
    void UpdateMissionData(MissionType type, MissionDailyAchievementStatus status, int missionId);

    // ---- Shop and mini-games ----
    void UpdateShopData(std::vector<ShopDataResponse> offers) { _shopData.UpdateShopData(std::move(offers)); }
    const std::vector<ShopDataResponse>& GetAllShopData() const { return _shopData.GetShopData(); }
    std::vector<ShopDataResponse> GetShopDataByType(BrekConstant::ShopType type) const {
        return _shopData.GetShopDataByType(type);
    }
    void UpdateMiniGameData(std::vector<MiniGame> list) { _userData->UpdateMiniGameData(std::move(list)); }
    const std::vector<MiniGame>& GetMiniGameData() const { return _userData->GetMiniGameData(); }
    int GetAvailablePlayTimesMiniGame(BrekMiniGame type) const {
        return _userData->GetAvailablePlayTimesMiniGame(type);
    }
    bool IsMiniGameBlocked(BrekMiniGame type) const { return _userData->IsMiniGameBlocked(type); }
    // Null until the missions of all three games are there, which tells the menu to fetch them.
    std::shared_ptr<BrekUserMissionRewardPortal> GetMissionMiniGameData() const;
    void UpdateMissionMiniGameData(std::shared_ptr<BrekUserMissionRewardPortal> portal);

    // ---- The back end's switches ----
    std::shared_ptr<FeatureFlags> GetFeatureFlags() const;  // null before a sign-in
    void SetFeatureFlags(std::shared_ptr<FeatureFlags> flags) { _featureFlags.SetFeatureFlags(std::move(flags)); }
    const GlobalStatus& GetGlobalStatus() const { return _globalStatus.GetGlobalStatus(); }
    void SetGlobalStatus(GlobalStatus status) { _globalStatus.SetGlobalStatus(std::move(status)); }

    // ---- Tutorial progress. Each change also reaches the user record. ----
    BrekGameCache& GetGameCache() { return _gameCache; }
    void BindGameCacheToCurrentUser();
    TutorialProgress SaveTutorialProgress(TutorialProgressType kind, int index, bool allowRegression = false);
    void ResetTutorialProgress(TutorialProgressType kind);
    void RefreshTutorialProgressFromGameCache();
    void ClearCurrentUserGameCache();

    // Tells the listeners of all six balances and then the screens, after the user record was changed directly.
    void AnnounceBalances();

private:
    void RaiseCurrencyEvents();

    std::shared_ptr<BrekGameData> _gameData;
    std::shared_ptr<BrekUserData> _userData;
    std::shared_ptr<BrekTowerData> _towerData;
    std::shared_ptr<BrekPowerUpData> _powerUpData;
    std::shared_ptr<BrekLevelMapInfo> _levelMapInfo;
    std::shared_ptr<BrekAlchemistPotData> _alchemistPotData;
    std::shared_ptr<BrekMissionData> _missionData;
    std::shared_ptr<BrekUpgradeTowerData> _upgradeTowerData;
    std::shared_ptr<BrekEnemyData> _brekEnemyData;
    BrekShopData _shopData;
    std::shared_ptr<BrekPowerUpSkillTreeData> _powerUpSkillTreeData;
    std::shared_ptr<BrekSlotTowerData> _slotTowerData;
    BrekFeatureFlags _featureFlags;
    BrekGlobalStatus _globalStatus;
    std::shared_ptr<BrekUserMissionRewardPortal> _userMissionRewardPortal;
    std::shared_ptr<BrekLeaderboardData> _leaderboard;
    BrekGameCache _gameCache;
};

}  // namespace game
