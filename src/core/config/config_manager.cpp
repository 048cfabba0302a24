/*
 * Creates each table on first request and keeps it for later calls. The getters go through Load,
 * which uses the table's name both as the key in the shared map and as the file to read. The
 * reminder texts are the exception: they are put together from another table and the game's texts,
 * once per language. The economy numbers have a slot of their own, with defaults when their file
 * is missing.
 */
#include "core/config/config_manager.h"

#include "base/log.h"
#include "core/config/config_events.h"
#include "core/config/level_tables.h"
#include "core/config/menu_tables.h"
#include "core/config/notification_tables.h"
#include "core/config/stingfall_tables.h"
#include "core/config/unit_tables.h"
#include "core/text/texts.h"
#include "engine/assets/content.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(ConfigManager);

// Constructor and destructor are defined here because the header only declares IConfigDataReader,
// and destroying the map's unique_ptrs needs the complete type.
ConfigManager::ConfigManager() = default;
ConfigManager::~ConfigManager() = default;

void ConfigManager::OnCreate() {
    // The instance that registers is finished here; only a duplicate goes on to the warning.
    if (Register(Duplicate::DestroyComponent)) return;
    base::LogWarning(
        "[ConfigManager] QVT-5973: the duplicate store on '{}' in scene '{}' was destroyed; its object and other "
        "components stay, and the boot instance stays authoritative.",
        GetNode()->Name(), GetNode()->SceneName());
}

// The choice between file and defaults is made once. After that the same object is returned, so a
// file that turns up later is not read.
SystemConfigAsset& ConfigManager::System() {
    if (_system) return *_system;
    if (engine::FindContent("Configs", "SystemConfig")) {
        _system =
            std::make_unique<SystemConfigAsset>(engine::LoadContent<SystemConfigAsset>("Configs", "SystemConfig"));
    } else {
        base::LogWarning(
            "The system config asset was not found at Configs/SystemConfig; using built-in default values.");
        _system = std::make_unique<SystemConfigAsset>();
    }
    return *_system;
}

// The cast at the end is unchecked, so a name must always be asked for with the same Table type.
// The table enters the map before it is read: if reading fails, it stays there empty and later
// calls do not try again.
template <class Table>
Table& ConfigManager::Load(const std::string& name) {
    auto& table = _tables[name];
    if (!table) {
        table = std::make_unique<Table>();
        // The flag lets a file in the data folder take the place of the built-in table, so
        // "ConfigShop" is looked for as "Configs/ConfigShop" there first.
        table->LoadFromAssetPath(CONF_PATH + name, true);
    }
    return static_cast<Table&>(*table);
}

// The reminders' words are texts like any other (REMINDER_<id>_TITLE and _BODY), so they are there in every language.
game::ConfigRewardNotificationText& ConfigManager::ConfigRewardNotificationText() {
    const Language language = TextLanguage();
    // The language is part of the key, so changing it builds a second table and leaves references
    // to the first one valid.
    auto& table = _tables["ConfigRewardNotificationText_" + std::string(base::EnumName(language))];
    if (!table) {
        std::vector<ConfigRewardNotificationTextRecord> rows;
        // This call may add its own entry to _tables while `table` still refers to a slot there.
        // That works because inserting into a std::map does not move its other entries.
        for (const ConfigRewardNotificationRecord& variant : ConfigRewardNotification().Records()) {
            const std::string key = "REMINDER_" + std::to_string(variant.notificationId);
            // Only the title decides: a variant without one gets no row, while the body is not
            // checked. Variant 12 needs REMINDER_12_TITLE.
            if (HasText(key + "_TITLE"))
                rows.push_back({variant.notificationId, TrIn(language, key + "_TITLE"), TrIn(language, key + "_BODY")});
        }
        auto texts = std::make_unique<game::ConfigRewardNotificationText>();
        // Going through JSON fills the records and rebuilds the index in one call.
        texts->LoadFromJson(base::ToJsonText(rows));
        table = std::move(texts);
    }
    return static_cast<game::ConfigRewardNotificationText&>(*table);
}

// The return type needs its game:: prefix, since inside the class the plain name means the method.
game::ConfigLevelMapInfo& ConfigManager::ConfigLevelMapInfo() {
    return Load<game::ConfigLevelMapInfo>("ConfigLevelMapInfo");
}

game::ConfigLevelMission& ConfigManager::ConfigLevelMission() {
    return Load<game::ConfigLevelMission>("ConfigLevelMission");
}

game::ConfigLevelMissionReward& ConfigManager::LevelMissionRewards() {
    return Load<game::ConfigLevelMissionReward>("ConfigLevelMissionReward");
}

game::ConfigLevelPos& ConfigManager::ConfigLevelPos() {
    return Load<game::ConfigLevelPos>("ConfigLevelPos");
}

game::ConfigLevelStatic& ConfigManager::LevelStatic() {
    return Load<game::ConfigLevelStatic>("ConfigLevelStatic");
}

game::ConfigEnemyInfo& ConfigManager::ConfigEnemyInfo() {
    return Load<game::ConfigEnemyInfo>("ConfigEnemyInfo");
}

game::ConfigPowerUpInfo& ConfigManager::ConfigPowerUpInfo() {
    return Load<game::ConfigPowerUpInfo>("ConfigPowerUpInfo");
}

game::ConfigTowerInfo& ConfigManager::ConfigTowerInfo() {
    return Load<game::ConfigTowerInfo>("ConfigTowerInfo");
}

game::ConfigAvatar& ConfigManager::ConfigAvatar() {
    return Load<game::ConfigAvatar>("ConfigAvatar");
}

game::ConfigCategory& ConfigManager::Categories() {
    return Load<game::ConfigCategory>("ConfigCategory");
}

game::ConfigDailyReward& ConfigManager::ConfigDailyReward() {
    return Load<game::ConfigDailyReward>("ConfigDailyReward");
}

game::ConfigEvents& ConfigManager::ConfigEvents() {
    return Load<game::ConfigEvents>("ConfigEvents");
}

game::ConfigFacts& ConfigManager::ConfigFacts() {
    return Load<game::ConfigFacts>("ConfigFacts");
}

// The file is spelled ConfigLuckyWheel, unlike the class and the method. That string has to match
// the file, not the type.
game::ConfigLuckWheel& ConfigManager::ConfigLuckWheel() {
    return Load<game::ConfigLuckWheel>("ConfigLuckyWheel");
}

game::ConfigShop& ConfigManager::ConfigShop() {
    return Load<game::ConfigShop>("ConfigShop");
}

game::ConfigLocalNotification& ConfigManager::ConfigLocalNotification() {
    return Load<game::ConfigLocalNotification>("ConfigLocalNotification");
}

// The ids in this table choose which reminder texts are collected. A text table that is already
// built does not follow later changes here.
game::ConfigRewardNotification& ConfigManager::ConfigRewardNotification() {
    return Load<game::ConfigRewardNotification>("ConfigRewardNotification");
}

game::ConfigItem& ConfigManager::ConfigItem() {
    return Load<game::ConfigItem>("ConfigItem");
}

game::ConfigTutorial& ConfigManager::ConfigTutorial() {
    return Load<game::ConfigTutorial>("ConfigTutorial");
}

game::ConfigUltimateShield& ConfigManager::ConfigUltimateShield() {
    return Load<game::ConfigUltimateShield>("ConfigUltimateShield");
}

}  // namespace game
