// The tables of the levels: their places on the map, their costs and their missions.
#pragma once

#include "core/config/config_data_reader.h"
#include "core/player/level_map_info.h"
#include "core/util/lists.h"

namespace game {

NAMED_ENUM(LevelType, Normal, MiniGame, Boss);

// One element of the JSON array in a levelPos cell.
struct PosComp {
    int Level = 0;
    float X = 0;
    float Y = 0;
    // The prefix is needed because the member has the same name as its type.
    game::LevelType LevelType{};
    FIELDS(Level, X, Y, LevelType);
};

// The shape of the JSON in a levelInfo cell. GetLevelsDetail hands out only the list and drops the
// other two values.
struct LevelMap {
    int currentLevel = 0;
    int stage = 0;
    std::vector<std::shared_ptr<LevelDetail>> levelInfo{};
    FIELDS(currentLevel, stage, levelInfo);
};

// The stage is text, so it has to be looked up with a string; an integer key would find nothing.
struct ConfigLevelPosRecord {
    std::string stage;
    std::string levelPos;
    FIELDS(stage, levelPos);
};

class ConfigLevelPos : public ConfigDataReader<ConfigLevelPosRecord> {
public:
    void RebuildIndex() override { RebuildIndexByField("stage"); }
    // The cell is parsed on each call, so keep the result when it is needed often. An unknown
    // stage and a cell that does not parse both give an empty list, and the caller cannot tell
    // them apart.
    std::vector<PosComp> GetListLevelPosByStage(const std::string& stage) const {
        const auto* row = GetRecordByIndex("stage", stage);
        return row ? ParseJsonCell<std::vector<PosComp>>(row->levelPos) : std::vector<PosComp>();
    }
};

struct ConfigLevelMissionRecord {
    int id = 0;
    std::string title;
    FIELDS(id, title);
};

class ConfigLevelMission : public ConfigDataReader<ConfigLevelMissionRecord> {
public:
    void RebuildIndex() override { RebuildIndexByField("id"); }
    // Null for an unknown id, so test the result before use. If two rows share an id, the earlier
    // one wins.
    const ConfigLevelMissionRecord* GetConfigById(int id) const { return GetRecordByIndex("id", id); }
};

struct ConfigLevelMapInfoRecord {
    int id = 0;
    std::string levelInfo;
    FIELDS(id, levelInfo);
};

class ConfigLevelMapInfo : public ConfigDataReader<ConfigLevelMapInfoRecord> {
public:
    void RebuildIndex() override { RebuildIndexByField("id"); }
    // New records on every call.
    std::vector<std::shared_ptr<LevelDetail>> GetLevelsDetail() const {
        // The whole level list is taken from the row with id 0; other rows are not looked at.
        // Without that row, or with JSON that does not parse, the list is empty.
        const auto* row = GetRecordByIndex("id", 0);
        return ParseJsonCell<LevelMap>(row ? row->levelInfo : "").levelInfo;
    }
};

struct ConfigLevelStaticRecord {
    int level_id = 0;
    int default_pollen = 0;
    int game_play_cost_by_energy = 0;
    std::string unblock_mini_game;
    bool is_boss = false;
    std::string tower_codes;
    std::string powerup_codes;
    FIELDS(level_id, default_pollen, game_play_cost_by_energy, unblock_mini_game, is_boss, tower_codes, powerup_codes);
};

class ConfigLevelStatic : public ConfigDataReader<ConfigLevelStaticRecord> {
public:
    void RebuildIndex() override { RebuildIndexByField("level_id"); }
    // Null when the level has no row. The pointer leads into the table's own records, so do not
    // keep it across another load.
    const ConfigLevelStaticRecord* GetByLevelId(int levelId) const { return GetRecordByIndex("level_id", levelId); }
    const std::vector<ConfigLevelStaticRecord>& GetAll() const { return _records; }
};

// A level can have several rows, one for each mission, so level_id alone does not identify a row.
struct ConfigLevelMissionRewardRecord {
    int level_id = 0;
    int mission_id = 0;
    bool is_one_time_reward = false;
    int reward_flower = 0;
    int reward_nectar = 0;
    int reward_genes = 0;
    int reward_energy = 0;
    int reward_amber = 0;
    int reward_score = 0;
    FIELDS(level_id, mission_id, is_one_time_reward, reward_flower, reward_nectar, reward_genes, reward_energy,
           reward_amber, reward_score);
};

class ConfigLevelMissionReward : public ConfigDataReader<ConfigLevelMissionRewardRecord> {
public:
    void RebuildIndex() override { RebuildIndexByField("level_id"); }
    const std::vector<ConfigLevelMissionRewardRecord>& GetAll() const { return _records; }
    // Returns copies of all rows for the level, in table order. With rows for level 4 mission 1,
    // level 5 mission 1 and level 4 mission 2, asking for 4 gives the first and the third.
    // GetRecordByIndex would give only the first.
    std::vector<ConfigLevelMissionRewardRecord> GetByLevelId(int levelId) const {
        return GetRecordsByIndex("level_id", levelId);
    }
};

}  // namespace game
