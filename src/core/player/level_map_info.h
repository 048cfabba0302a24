// The levels of the world map with their missions and rewards, and how far the player has come.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/json.h"

namespace game {

// Currency name to amount. It travels as a JSON object, and keeps the order in which the rewards are shown.
struct RewardAmounts : std::vector<std::pair<std::string, int>> {
    using vector::vector;

    int& operator[](std::string_view currency);  // adds a missing currency at the end
};

struct LevelReward {
    std::string currencyType;  // upper case
    int rewards = 0;
    FIELDS(currencyType, rewards);
};

struct ScoreInfoData {
    int score = 0;
    bool allowCollect = false;
    FIELDS(score, allowCollect);
};

struct MissionDetail {
    int missionId = 0;
    std::string title;
    bool oneTimeReward = false;
    ScoreInfoData scoreInfo;
    std::vector<LevelReward> listRewards;  // built from `reward` by GetLevelInfoById
    RewardAmounts reward;
    bool taskToComplete = false;  // still open for its reward
    FIELDS(missionId, title, oneTimeReward, scoreInfo, listRewards, reward, taskToComplete);
};

struct LevelDetail {
    int levelId = 0;
    int defaultPollen = 0;
    int gamePlayCostByEnergy = 0;
    std::string unblockMiniGame;  // a BrekMiniGame name, "NONE" or empty
    std::vector<MissionDetail> missions;
    std::vector<std::string> towerCodes;
    std::vector<std::string> powerupCodes;
    bool bossLevel = false;
    FIELDS(levelId, defaultPollen, gamePlayCostByEnergy, unblockMiniGame, missions, towerCodes, powerupCodes,
           bossLevel);
};

using LevelList = std::vector<std::shared_ptr<LevelDetail>>;

struct BrekLevelMapInfo {
    int currentLevel = 0;
    int stage = 0;
    LevelList levelInfo;
    FIELDS(currentLevel, stage, levelInfo);

    void UpdateLevelMapInfo(LevelList levels) { levelInfo = std::move(levels); }
    // Replaces the level of the same id, or appends it. An empty map stays empty.
    void UpdateLevelDetail(std::shared_ptr<LevelDetail> levelDetail);

    LevelList& GetListLevelMapInfo() { return levelInfo; }
    int GetTheLastLevel() const { return static_cast<int>(levelInfo.size()); }
    // With its missions' reward lists rebuilt. Null, and logged, for an unknown level.
    std::shared_ptr<LevelDetail> GetLevelInfoById(int levelId);
};

}  // namespace game

DECLARE_JSON_CODEC(game::RewardAmounts);
