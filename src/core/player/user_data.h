// The signed-in player's profile: balances, progress, badges and settings. The balance operations here are the bare
// steps in memory; go through BrekDataManager, which also saves the change and tells the screens.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/records/account_records.h"
#include "backend/records/reward_records.h"
#include "core/player/mini_game_data.h"
#include "core/player/user_property.h"
#include "core/text/language.h"

namespace game {

// Updates come in two kinds: nectar, flower, genes, amber and energy take a change to add, while
// slots, flags, progress and whole records are overwritten with what is given. Some getters return
// copies and others references into the object, so check which before keeping or changing a
// result. The static language functions use no member and need no profile.
class BrekUserData {
public:
    // ---- Balances. The updates add a signed delta and clamp nothing. ----
    int Nectar() const { return _property.nectar; }
    int Flower() const { return _property.flower; }
    int Genes() const { return _property.genes; }
    int Amber() const { return _property.amber; }
    int Energy() const { return _property.energy; }
    // Has no update of its own; it changes only when UpdateProperty replaces the whole set.
    int TowerBooster() const { return _property.towerBooster; }
    // A delta of -30 turns 100 into 70 but also 10 into -20, so whoever spends must check the
    // balance first.
    void UpdateNectar(int delta) { Add(_property.nectar, delta); }
    void UpdateFlower(int delta) { Add(_property.flower, delta); }
    void UpdateGenes(int delta) { Add(_property.genes, delta); }
    void UpdateAmber(int delta) { Add(_property.amber, delta); }
    // Can take energy below 0; the cost of a played level goes through UpdateEnergyAfterPlayGame,
    // which cannot.
    void UpdateEnergy(int delta) { Add(_property.energy, delta); }
    void UpdateEnergyAfterPlayGame(int cost);  // stops at 0

    int TowerSlots() const { return _property.towerSlots; }
    int RentSlots() const { return _property.towerRentSlots; }
    // Sets the total, not a change: one more slot on top of 4 means passing 5.
    void UpdateTowerSlot(int count) { _property.towerSlots = count; }
    void UpdateRentSlot(int count) { _property.towerRentSlots = count; }

    bool IsRemovedAds() const { return _property.removeAds; }
    void SetRemovedAds(bool removed) { _property.removeAds = removed; }
    // Same effect as SetRemovedAds. The flag is part of _property, so UpdateProperty overwrites it
    // too.
    void UpateNoAds(bool removed) { SetRemovedAds(removed); }

    // UTC, "yyyy-MM-ddTHH:mm:ss.fffZ"; empty while energy is not refilling.
    const std::string& NextEnergyTime() const { return _property.nextEnergyTime; }
    // Stored without parsing or checking, so the caller must supply the format above.
    void UpdateNextEnergyTime(std::string text) { _property.nextEnergyTime = std::move(text); }

    // A copy: changes to it reach the profile only when it is passed to UpdateProperty.
    UserProperty GetProperty() const { return _property; }
    // Replaces every field, including slots, the ad flag and the refill time. To change a few,
    // start from GetProperty(), or the rest fall back to their defaults.
    void UpdateProperty(const UserProperty& property) { _property = property; }

    // ---- Progress ----
    int CurrentStage() const { return _currentStage; }  // the highest unlocked
    int CurrentLevel() const { return _currentLevel; }  // likewise
    // May lie below CurrentLevel() while an old level is replayed.
    int CurrentPlayLevel() const { return _currentPlayLevel; }
    // Accepts lower values as well, so progress can go back. Call it before
    // UpdateCurrentPlayLevel, which compares against the level set here.
    void UpdateCurrentProgress(int stage, int level);
    void UpdateCurrentPlayLevel(int level);  // and notes whether that is a replay

    const TutorialProgress& GetTutorialProgress() const { return _tutorialProgress; }
    void UpdateTutorialProgress(TutorialProgress progress) { _tutorialProgress = progress; }

    // ---- Profile ----
    UserInfo& GetUserInfo() { return _userInfo; }
    // Assigns into the same member, so a reference from GetUserInfo() stays valid and shows the
    // new contents.
    void UpdateUserInfo(UserInfo info) { _userInfo = std::move(info); }
    const std::string& UserCode() const { return _userCode; }
    void UpdateUserCode(std::string code) { _userCode = std::move(code); }
    const std::string& NickName() const { return _nickName; }
    void UpdateNickName(std::string name) { _nickName = std::move(name); }
    bool RatedApp() const { return _reatedApp; }
    void UpdateRatedAppData(bool rated) { _reatedApp = rated; }
    bool IsDoneGetSlotData() const { return _isDoneGetSlotData; }
    void UpdateDoneGetSlotData(bool done) { _isDoneGetSlotData = done; }

    // ---- Rewards ----
    game::WelcomeBackReward& WelcomeBackReward() { return _comeBackReward; }
    // The type needs its game:: prefix because the accessor of the same name hides it inside this
    // class.
    void UpdateWelcomeBackReward(const game::WelcomeBackReward& reward) { _comeBackReward = reward; }
    // Clears the date alone; the rest of the reward stays as it was.
    void ResetDateWelcomeBack() { _comeBackReward.date = 0; }
    // Changes made through this reference land in the profile directly, without an update call.
    game::DailyReward& DailyReward() { return _dailyRewardData; }
    void UpdateDailyReward(game::DailyReward reward) { _dailyRewardData = std::move(reward); }
    const std::vector<DailyRewardData>& DailyRewardConfig() const { return _dailyRewardConfig; }
    // Swaps the whole ladder, which invalidates element references and iterators taken earlier
    // from DailyRewardConfig().
    void UpdateDailyRewardConfig(std::vector<DailyRewardData> ladder) { _dailyRewardConfig = std::move(ladder); }
    std::shared_ptr<LuckyWheelInfoResponse> GetLuckWheelData() const { return _luckyWheelInfo; }  // null until fetched
    // Shares the caller's object instead of copying it, so later changes to it show here as well.
    // Passing null puts the profile back to the unfetched state.
    void UpdateLuckyWheelData(std::shared_ptr<LuckyWheelInfoResponse> info) { _luckyWheelInfo = std::move(info); }
    // Copies into a new object; whoever still holds the earlier pointer keeps the earlier data.
    void UpdateLuckyWheelData(const LuckyWheelInfoResponse& info);

    // ---- Badges of the main menu ----
    bool NotiAlchemist() const { return _alchemyCollectable; }
    bool NotiMission() const { return _missionClaimable; }
    // Sets both badges together, so a caller that knows only one must pass the other's current
    // value.
    void UpdateNoti(bool alchemyCollectable, bool missionClaimable);
    bool FreeSpin() const { return _freeSpin; }
    // Assigns and returns the same value, so the call can stand inside a condition.
    bool NotiFreeSpin(bool freeSpin) { return _freeSpin = freeSpin; }
    bool UnblockAlchemy() const { return _unblockAlchemy; }
    void UpdateUnlockAlchemy(bool unblocked) { _unblockAlchemy = unblocked; }

    // ---- Mini-games ----
    void UpdateMiniGameData(std::vector<MiniGame> list) { _miniGameData.UpdateMiniGameData(std::move(list)); }
    const std::vector<MiniGame>& GetMiniGameData() const { return _miniGameData.GetMiniGameData(); }
    int GetAvailablePlayTimesMiniGame(BrekMiniGame type) const {
        return _miniGameData.GetAvailablePlayTimesMiniGame(type);
    }
    bool IsMiniGameBlocked(BrekMiniGame type) const { return _miniGameData.IsMiniGameBlocked(type); }

    // ---- Language ----
    const UserSetting& GetUserSetting() const { return _userSetting; }
    // Also applies a language: the local store's when one is open, else the setting's.
    void UpdateUserSetting(UserSetting setting);

    static bool TryApplyLanguageFromSnapshot();  // false when no store is open
    static void ApplyLanguage(Language language);
    static Language MapServerLanguage(std::string_view name);  // English for a name it does not know
    static Language ResolveLanguageFromCode(std::string_view code);
    // For a blank code the device's language.
    static Language ResolveEffectiveLanguage(std::string_view languageCode, std::string_view systemLanguage);
    static std::string ResolveLoginLanguageCode(bool isAutoResume, std::string_view localCode,
                                                std::string_view serverCode);
    static bool ShouldPersistLoginLanguage(std::string_view chosenCode, std::string_view currentLocalCode);

private:
    // Wraps round instead of overflowing, so that any delta can be taken back.
    static void Add(int& balance, int delta) {
        // Unsigned sums wrap by definition, while signed overflow is undefined. With a 32-bit int,
        // 2147483647 plus 1 becomes -2147483648, and adding -1 gives 2147483647 again.
        balance = static_cast<int>(static_cast<unsigned>(balance) + static_cast<unsigned>(delta));
    }

    UserProperty _property;
    int _currentStage = 0;
    // Stays 0 until the first UpdateCurrentProgress; until then no level from 0 up counts as a
    // replay.
    int _currentLevel = 0;
    int _currentPlayLevel = 0;
    TutorialProgress _tutorialProgress;

    UserInfo _userInfo;
    // The setting as last received. Its language can differ from the one in use, because the local
    // store's code goes first.
    UserSetting _userSetting;
    // Kept apart from _userInfo, as is the nickname: UpdateUserInfo changes neither.
    std::string _userCode;
    std::string _nickName;
    bool _reatedApp = false;
    bool _isDoneGetSlotData = false;

    game::DailyReward _dailyRewardData;
    std::vector<DailyRewardData> _dailyRewardConfig;
    game::WelcomeBackReward _comeBackReward;
    std::shared_ptr<LuckyWheelInfoResponse> _luckyWheelInfo;
    BrekMiniGameData _miniGameData;

    bool _alchemyCollectable = false;
    bool _missionClaimable = false;
    // Not touched by UpdateNoti; NotiFreeSpin alone sets it.
    bool _freeSpin = false;
    bool _unblockAlchemy = false;
};

}  // namespace game
