// Hands out the game's tables and its economy numbers (content/Configs). Each is read when it is first asked for.
//
//     ConfigManager::Instance()->ConfigShop().GetDataById(3);
//     SystemConfig().MaxEnergyCap;
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/config/system_config.h"
#include "core/singleton.h"

namespace game {

// The tables are only declared here, which is enough to return references to them. Code that uses
// a table must include the header named above its group.
class IConfigDataReader;
// level_tables.h
class ConfigLevelMapInfo;
class ConfigLevelMission;
class ConfigLevelMissionReward;
class ConfigLevelPos;
class ConfigLevelStatic;
// unit_tables.h
class ConfigEnemyInfo;
class ConfigPowerUpInfo;
class ConfigTowerInfo;
// menu_tables.h
class ConfigAvatar;
class ConfigCategory;
class ConfigDailyReward;
class ConfigFacts;
class ConfigLuckWheel;
class ConfigShop;
// notification_tables.h
class ConfigLocalNotification;
class ConfigRewardNotification;
class ConfigRewardNotificationText;
// config_events.h
class ConfigEvents;
// stingfall_tables.h
class ConfigItem;
class ConfigTutorial;
class ConfigUltimateShield;

class ConfigManager : public RunLongManager<ConfigManager> {
public:
    // Table names are appended directly, so the closing slash is needed: "Configs/" and
    // "ConfigShop" give "Configs/ConfigShop".
    static constexpr char CONF_PATH[] = "Configs/";

    ConfigManager();
    ~ConfigManager() override;
    void OnCreate() override;

    // Every caller gets the same object and may change it, so a change shows for all of them.
    SystemConfigAsset& System();
    // Built anew on each call; the first use of this or Powerups also loads the system config if
    // nothing has yet.
    CurrenciesAccessor Currencies() { return CurrenciesAccessor(System()); }
    PowerupsAccessor Powerups() { return PowerupsAccessor(System()); }

    game::ConfigLevelMapInfo& ConfigLevelMapInfo();
    game::ConfigLevelMission& ConfigLevelMission();
    game::ConfigLevelMissionReward& LevelMissionRewards();
    game::ConfigLevelPos& ConfigLevelPos();
    game::ConfigLevelStatic& LevelStatic();

    game::ConfigEnemyInfo& ConfigEnemyInfo();
    game::ConfigPowerUpInfo& ConfigPowerUpInfo();
    game::ConfigTowerInfo& ConfigTowerInfo();

    game::ConfigAvatar& ConfigAvatar();
    game::ConfigCategory& Categories();
    game::ConfigDailyReward& ConfigDailyReward();
    game::ConfigEvents& ConfigEvents();
    game::ConfigFacts& ConfigFacts();
    game::ConfigLuckWheel& ConfigLuckWheel();
    game::ConfigShop& ConfigShop();

    game::ConfigLocalNotification& ConfigLocalNotification();
    game::ConfigRewardNotification& ConfigRewardNotification();
    game::ConfigRewardNotificationText& ConfigRewardNotificationText();  // in the current language, else English

    game::ConfigItem& ConfigItem();
    game::ConfigTutorial& ConfigTutorial();
    game::ConfigUltimateShield& ConfigUltimateShield();

private:
    // The body is in the .cpp file, so only code there can use it. A new table needs a getter of
    // its own.
    template <class Table>
    Table& Load(const std::string& name);

    // The reminder texts are the exception, kept under a name that ends in the language. Entries
    // are not removed, so the references handed out last as long as the manager.
    std::map<std::string, std::unique_ptr<IConfigDataReader>> _tables;  // by file name
    // Null until System() is first called.
    std::unique_ptr<SystemConfigAsset> _system;
};

}  // namespace game
