// The tables that describe towers, power-ups and pests to the player.
#pragma once

#include "core/config/config_data_reader.h"
#include "core/player/power_up_skill_tree_data.h"
#include "core/util/lists.h"

namespace game {

// SkillTrees::Step relies on these three member names.
NAMED_ENUM(TowerSkillStatsType, ATTACK, SUPPORT, DEFENSE);

// One step of a branch; Step finds it by level, not by its position in the list.
struct SkillTree {
    int level = 0;
    std::string skillName;
    std::string desc;
    FIELDS(level, skillName, desc);
};

// The three branches, parsed from a line's JSON cells.
struct SkillTrees {
    // The trees are not in the FIELDS of the records that inherit them. They stay empty until
    // Parse fills them from the text cells.
    std::vector<SkillTree> AttackTree;
    std::vector<SkillTree> DefenseTree;
    std::vector<SkillTree> SupportTree;

    // A template because the JSON cells attack, defense and support belong to the derived record,
    // which this base can't see. Each tree is assigned, not appended to, so parsing a row again
    // does not duplicate steps.
    template <class Record>
    static void Parse(Record& row) {
        row.AttackTree = ParseJsonCell<std::vector<SkillTree>>(row.attack);
        row.DefenseTree = ParseJsonCell<std::vector<SkillTree>>(row.defense);
        row.SupportTree = ParseJsonCell<std::vector<SkillTree>>(row.support);
    }

    // Works for any enum with ATTACK, DEFENSE and SUPPORT members, which lets towers and power-ups
    // share it despite their different branch types. Another branch value, or a level the tree
    // lacks, gives null.
    template <class Branch>
    const SkillTree* Step(Branch branch, int level) const {
        if (branch == Branch::ATTACK) return FindBy(AttackTree, &SkillTree::level, level);
        if (branch == Branch::DEFENSE) return FindBy(DefenseTree, &SkillTree::level, level);
        return branch == Branch::SUPPORT ? FindBy(SupportTree, &SkillTree::level, level) : nullptr;
    }
};

struct ConfigTowerInfoRecord : SkillTrees {
    int id = 0;
    std::string towerCode;
    std::string passive;
    std::string ultimate;
    std::string desc;
    // The raw JSON of a branch; AttackTree is its parsed form. Changing this text has no effect on
    // the tree until Parse runs again.
    std::string attack;
    std::string defense;
    std::string support;
    std::string towerName;
    FIELDS(id, towerCode, passive, ultimate, desc, attack, defense, support, towerName);
};

class ConfigTowerInfo : public ConfigDataReader<ConfigTowerInfoRecord> {
public:
    // Also the moment when the trees are built. Without the loop the rows would still be found by
    // code, but Step would find no skills. Parsing writes only to the trees, so the towerCode
    // index built just before stays correct.
    void RebuildIndex() override {
        RebuildIndexByField("towerCode");
        for (auto& row : _records) SkillTrees::Parse(row);
    }
    const ConfigTowerInfoRecord* GetTowerInfoByCode(const std::string& towerCode) const {
        return GetRecordByIndex("towerCode", towerCode);
    }
    // Null covers both an unknown tower and a branch without that level, so callers can't tell the
    // two apart.
    const SkillTree* GetTowerSkillTreeDesc(const std::string& code, TowerSkillStatsType branch, int level) const {
        const auto* row = GetRecordByIndex("towerCode", code);
        return row ? row->Step(branch, level) : nullptr;
    }
};

// Holds the same three branch cells as a tower record, under the names that Parse expects;
// renaming one breaks the shared template.
struct ConfigPowerUpInfoRecord : SkillTrees {
    int id = 0;
    std::string powerupCode;
    std::string desc;
    std::string defense;
    std::string attack;
    std::string support;
    std::string powerupName;
    FIELDS(id, powerupCode, desc, defense, attack, support, powerupName);
};

class ConfigPowerUpInfo : public ConfigDataReader<ConfigPowerUpInfoRecord> {
public:
    // Indexes by code and then parses the branches, as ConfigTowerInfo does.
    void RebuildIndex() override {
        RebuildIndexByField("powerupCode");
        for (auto& row : _records) SkillTrees::Parse(row);
    }
    const ConfigPowerUpInfoRecord* GetConfigDataByCode(const std::string& powerupCode) const {
        return GetRecordByIndex("powerupCode", powerupCode);
    }
    // Takes UpgradePowerUpType where the tower table takes TowerSkillStatsType; Step accepts both.
    // The result points into the row's tree, which the next RebuildIndex replaces.
    const SkillTree* GetPowerUpSkillTreeDesc(const std::string& code, UpgradePowerUpType branch, int level) const {
        const auto* row = GetRecordByIndex("powerupCode", code);
        return row ? row->Step(branch, level) : nullptr;
    }
};

struct ConfigEnemyInfoRecord {
    int id = 0;
    std::string enemyCode;
    std::string desc;
    std::string enemyName;
    int unblockLevel = 0;
    FIELDS(id, enemyCode, desc, enemyName, unblockLevel);
};

class ConfigEnemyInfo : public ConfigDataReader<ConfigEnemyInfoRecord> {
public:
    // Pests are indexed by enemyCode alone, so the numeric id can't be used for a lookup here.
    void RebuildIndex() override { RebuildIndexByField("enemyCode"); }
    const ConfigEnemyInfoRecord* GetEnemyInfoByCode(const std::string& enemyCode) const {
        return GetRecordByIndex("enemyCode", enemyCode);
    }
};

}  // namespace game
