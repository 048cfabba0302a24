/*
 * Holds the player's models and passes changes on to the screens. A balance change is written to
 * the user record first, then raised as a typed event with the new balance, and last sent as a
 * named signal, so listeners find the record up to date. OrNew puts an empty model in place of a
 * null one. Tutorial progress is kept by the game cache and copied into the user record after each
 * change.
 */
#include "core/player/data_manager.h"

#include "backend/records/player_records.h"
#include "base/math.h"
#include "core/config/system_config.h"
#include "core/player/alchemist_pot_data.h"
#include "core/player/held_rewards.h"
#include "core/player/leaderboard_data.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"

namespace game {
namespace {

// Lives outside the manager, so the static accessors need no instance; InitData still resets it
// with the rest.
struct SceneNotes {
    bool isShowLoading = false;
    bool isBackFromSelectLevel = false;
    bool isReplayOldLevel = false;
};

// A model that is given is shared with the caller, not copied: later changes through the caller's
// pointer show here too.
template <class T>
std::shared_ptr<T> OrNew(std::shared_ptr<T> model) {
    return model ? std::move(model) : std::make_shared<T>();
}

void Signal(const char* name) {
    engine::SendSignal(PlayerInfoSignal::kCategory, name);
}

}  // namespace

using PlayerInfoSignal::kEnergyCoolDown;
using PlayerInfoSignal::kProperties;

REGISTER_COMPONENT(BrekDataManager);

// The models are made at once, so that what is created in the same frame finds them.
void BrekDataManager::OnCreate() {
    // When Register returns false nothing is built here: the model pointers stay null, and the
    // methods below dereference them unchecked.
    if (Register()) InitData();
}

void BrekDataManager::InitData() {
    SetGameData(nullptr);
    // Assigned directly, because SetUserData would also bind the game cache, which is replaced
    // only further down, to this blank record.
    _userData = std::make_shared<BrekUserData>();
    SetTowerData(nullptr);
    // Has to follow SetTowerData, or the tower would go into the model being replaced, which on
    // the first run is null.
    _towerData->AddNormalTowerData(TowerData::NewPredatorPlant());
    SetPowerUpData(nullptr);
    // SetLevelMapInfo would raise OnUpdateLevelMapInfo, and a reset must stay silent.
    _levelMapInfo = std::make_shared<BrekLevelMapInfo>();
    SetAlchemistPotData(nullptr);
    SetMissionData(nullptr);
    SetUpgradeTowerData(nullptr);
    _upgradeTowerData->UpdateData(BrekUpgradeTowerData::BuildBaselinePriceUpgrade());
    _brekEnemyData = std::make_shared<BrekEnemyData>();
    _shopData = {};
    SetPowerUpSkillTreeData({});
    _slotTowerData = std::make_shared<BrekSlotTowerData>();
    _featureFlags = {};
    _globalStatus = {};
    UpdateMissionMiniGameData(nullptr);
    _leaderboard = std::make_shared<BrekLeaderboardData>();
    _gameCache = {};
    // The two flags not named here go back to false.
    base::Global<SceneNotes>() = {.isShowLoading = true};
}

bool BrekDataManager::IsShowLoading() {
    return base::Global<SceneNotes>().isShowLoading;
}

void BrekDataManager::SetIsShowLoading(bool show) {
    base::Global<SceneNotes>().isShowLoading = show;
}

bool BrekDataManager::IsBackFromSelectLevel() {
    return base::Global<SceneNotes>().isBackFromSelectLevel;
}

void BrekDataManager::SetIsBackFromSelectLevel(bool back) {
    base::Global<SceneNotes>().isBackFromSelectLevel = back;
}

bool BrekDataManager::IsReplayOldLevel() {
    return base::Global<SceneNotes>().isReplayOldLevel;
}

void BrekDataManager::SetIsReplayOldLevel(bool replay) {
    base::Global<SceneNotes>().isReplayOldLevel = replay;
}

void BrekDataManager::UpdateNectar(int delta) {
    _userData->UpdateNectar(delta);
    OnNectarChanged.Raise(_userData->Nectar());
    Signal(kProperties);
}

void BrekDataManager::UpdateFlower(int delta) {
    _userData->UpdateFlower(delta);
    OnFlowerChanged.Raise(_userData->Flower());
    Signal(kProperties);
}

void BrekDataManager::UpdateGenes(int delta) {
    _userData->UpdateGenes(delta);
    OnGenesChanged.Raise(_userData->Genes());
    Signal(kProperties);
}

void BrekDataManager::UpdateAmber(int delta) {
    _userData->UpdateAmber(delta);
    OnAmberChanged.Raise(_userData->Amber());
    Signal(kProperties);
}

void BrekDataManager::UpdateEnergy(int delta) {
    _userData->UpdateEnergy(delta);
    // Must come before kEnergyCoolDown: on that signal the cool-down manager reads the next energy
    // time again, and one left over at a full balance would start a needless count.
    ClearEnergyCooldownIfFull();
    OnEnergyChanged.Raise(_userData->Energy());
    Signal(kProperties);
    Signal(kEnergyCoolDown);
}

void BrekDataManager::UpdateRemoveAds(bool on) {
    _userData->SetRemovedAds(on);
    Signal(kProperties);
}

void BrekDataManager::ClearEnergyCooldownIfFull() {
    // With a cap of 30, a balance of 30 or 35 clears the time and 29 keeps it. No signal is sent
    // from here; UpdateEnergy and UpdateProperty send theirs afterwards.
    if (_userData->Energy() < GetMaxEnergyCap() || _userData->NextEnergyTime().empty()) return;
    _userData->UpdateNextEnergyTime("");
}

int BrekDataManager::GetMaxEnergyCap() {
    return SystemConfig().MaxEnergyCap;
}

void BrekDataManager::UpdateProperty(const std::optional<UserProperty>& property) {
    if (!property) return;
    HeldRewards::Forget();
    _userData->UpdateProperty(*property);
    ClearEnergyCooldownIfFull();
    AnnounceBalances();
    Signal(kEnergyCoolDown);
}

void BrekDataManager::AddStoredCreditToMemory(int flower, int nectar, int genes, int amber, int energy,
                                              bool removeAds) {
    UserProperty property = _userData->GetProperty();
    // The credit is widened to 64 bits so that the sum cannot overflow before it is clamped:
    // 2,147,483,000 + 1,000 reaches ClampToInt as 2,147,484,000 instead of wrapping round.
    const auto add = [](int& balance, std::int64_t credit) { balance = base::ClampToInt(balance + credit); };
    add(property.flower, flower);
    add(property.nectar, nectar);
    add(property.genes, genes);
    add(property.amber, amber);
    add(property.energy, energy);
    _userData->UpdateProperty(property);
    // False means that the credit holds no ad removal, not that one is withdrawn.
    if (removeAds) _userData->SetRemovedAds(true);
    // The credit carries no tower boosters, so only the five currency events are raised, not the
    // sixth that AnnounceBalances adds.
    RaiseCurrencyEvents();
    Signal(kProperties);
    Signal(kEnergyCoolDown);
}

void BrekDataManager::AnnounceBalances() {
    RaiseCurrencyEvents();
    OnTowerBoosterChanged.Raise(_userData->TowerBooster());
    Signal(kProperties);
}

void BrekDataManager::RaiseCurrencyEvents() {
    OnNectarChanged.Raise(_userData->Nectar());
    OnFlowerChanged.Raise(_userData->Flower());
    OnGenesChanged.Raise(_userData->Genes());
    OnAmberChanged.Raise(_userData->Amber());
    OnEnergyChanged.Raise(_userData->Energy());
}

void BrekDataManager::SetUserData(std::shared_ptr<BrekUserData> data) {
    _userData = OrNew(data);
    // Must follow the swap: it takes the user code from the new record and writes the cached
    // tutorial progress into it.
    BindGameCacheToCurrentUser();
    _userData->UpdateCurrentProgress(0, 1);
}

void BrekDataManager::SetGameData(std::shared_ptr<BrekGameData> data) {
    _gameData = OrNew(data);
}

void BrekDataManager::SetTowerData(std::shared_ptr<BrekTowerData> data) {
    _towerData = OrNew(data);
}

void BrekDataManager::SetUpgradeTowerData(std::shared_ptr<BrekUpgradeTowerData> data) {
    _upgradeTowerData = OrNew(data);
}

void BrekDataManager::SetPowerUpData(std::shared_ptr<BrekPowerUpData> data) {
    _powerUpData = OrNew(data);
}

void BrekDataManager::SetAlchemistPotData(std::shared_ptr<BrekAlchemistPotData> data) {
    _alchemistPotData = OrNew(data);
}

void BrekDataManager::SetMissionData(std::shared_ptr<BrekMissionData> data) {
    _missionData = OrNew(data);
}

void BrekDataManager::SetPowerUpSkillTreeData(const PowerUpSkillTreeList& infos) {
    // A new model is made each time, so whoever kept the old pointer goes on seeing the old tree.
    _powerUpSkillTreeData = std::make_shared<BrekPowerUpSkillTreeData>();
    _powerUpSkillTreeData->Update(infos);
}

void BrekDataManager::SetLevelMapInfo(std::shared_ptr<BrekLevelMapInfo> info) {
    _levelMapInfo = OrNew(info);
    OnUpdateLevelMapInfo.Raise();
}

void BrekDataManager::UpdateSlotData(const BrekGamePlayDataConfig& config) {
    _slotTowerData->UpdateData(config);
}

void BrekDataManager::UpdateLeaderboardInfo(std::shared_ptr<LeaderboardInfo> info) {
    // The leaderboard model stays and only its info is replaced; a null info is passed on as it
    // is, without OrNew.
    _leaderboard->SetLeaderboardData(std::move(info));
}

// All three recomputations come before either event, so a listener that reads the models finds
// none of them half refreshed.
void BrekDataManager::RefreshUpgradeNoti() {
    _towerData->UpdateValueUpgradeTowerLevel();
    _towerData->UpdateValueUpgradeTowerSkillTree();
    _powerUpSkillTreeData->UpdateValueUpgradePowerUpSkillTree();
    OnUpdateNotiItemGenesChange.Raise();
    OnUpdateNotiItemFlowerChange.Raise();
}

void BrekDataManager::UpdateMissionNotify(MissionType type, bool claimable) {
    if (MissionGroup* group = _missionData->GroupOf(type)) group->claimable = claimable;
}

// A type without a group, or an id not in its group, changes nothing and is not reported.
void BrekDataManager::UpdateMissionData(MissionType type, MissionDailyAchievementStatus status, int missionId) {
    MissionGroup* group = _missionData->GroupOf(type);
    if (!group) return;
    const auto mission = std::ranges::find(group->missions, missionId, &MissionData::missionId);
    if (mission == group->missions.end()) return;
    // Text and enum are two forms of one status and must change together, or readers of one would
    // disagree with readers of the other.
    mission->status = base::EnumName(status);
    mission->statusEnum = status;
}

std::shared_ptr<BrekUserMissionRewardPortal> BrekDataManager::GetMissionMiniGameData() const {
    const auto& portal = _userMissionRewardPortal;
    // The portal itself can be dereferenced unchecked because UpdateMissionMiniGameData stores it
    // through OrNew; only its three members may be unset.
    return portal->MINI_STINGFALL && portal->MINI_HOOPGRUB && portal->MINI_CYCLOPUFF ? portal : nullptr;
}

void BrekDataManager::UpdateMissionMiniGameData(std::shared_ptr<BrekUserMissionRewardPortal> portal) {
    _userMissionRewardPortal = OrNew(portal);
}

std::shared_ptr<FeatureFlags> BrekDataManager::GetFeatureFlags() const {
    auto flags = _featureFlags.GetFeatureFlags();
    // Applied at every read, so flags that are set later get it as well.
    if (flags) flags->enableLeaderboard = true;  // whatever the back end says
    return flags;
}

void BrekDataManager::BindGameCacheToCurrentUser() {
    // The record's own code wins, and the one in its user info serves only when that is empty. The
    // cache is given the code before its progress is read on the next line.
    _gameCache.SetUserCode(_userData->UserCode().empty() ? _userData->GetUserInfo().userCode : _userData->UserCode());
    _userData->UpdateTutorialProgress(_gameCache.GetTutorialProgress());
}

TutorialProgress BrekDataManager::SaveTutorialProgress(TutorialProgressType kind, int index, bool allowRegression) {
    // What the cache answers, not the index passed in, goes into the record and back to the
    // caller, so use the result rather than assume the index was taken.
    _userData->UpdateTutorialProgress(_gameCache.SaveTutorialProgress(kind, index, allowRegression));
    return _userData->GetTutorialProgress();
}

void BrekDataManager::ResetTutorialProgress(TutorialProgressType kind) {
    _userData->UpdateTutorialProgress(_gameCache.ResetTutorialProgress(kind));
}

void BrekDataManager::RefreshTutorialProgressFromGameCache() {
    _gameCache.LoadTutorialProgress();
    _userData->UpdateTutorialProgress(_gameCache.GetTutorialProgress());
}

void BrekDataManager::ClearCurrentUserGameCache() {
    _gameCache.ClearCurrentUserCache();
    // Without this the record would keep the progress it had before the clear.
    _userData->UpdateTutorialProgress(_gameCache.GetTutorialProgress());
}

}  // namespace game
