// What the cinematic list, the mini-game screen and the loading screen show. Pictures are given by name.
#pragma once

#include "core/audio/audio_name.h"
#include "core/player/level_map_info.h"
#include "core/player/mini_game_data.h"
#include "core/util/lists.h"

namespace game {

NAMED_ENUM(CinematicType, Opening, Boss1, Boss2, Boss3, Ending);

struct ConfigCinematicInfo {
    CinematicType cinematicType{};
    std::string cinematicName;
    std::string imgThumbnail;
    std::string imgButton;
    std::string imgButtonLock;
    std::string videoAddress;
    float durationSeconds = 0;
    float aspectRatio = 0;
    std::vector<AudioName> audioOnStart;
    FIELDS(cinematicType, cinematicName, imgThumbnail, imgButton, imgButtonLock, videoAddress, durationSeconds,
           aspectRatio, audioOnStart);
};

struct ConfigCinematic {
    std::vector<ConfigCinematicInfo> Configs;
    FIELDS(Configs);

    // Copies the whole list, whereas GetConfigByType points into Configs; that pointer is no
    // longer valid once the list is changed.
    std::vector<ConfigCinematicInfo> GetConfig() const { return Configs; }
    const ConfigCinematicInfo* GetConfigByType(CinematicType type) const {
        return FindBy(Configs, &ConfigCinematicInfo::cinematicType, type);
    }
};

struct ConfigMiniGames {
    struct Config {
        BrekMiniGame GameType{};
        std::string BackgroundLock;
        std::string BackgroundUnlock;
        std::string ImgLock;
        std::string Resource;
        int RequiredLevel = 0;
        int MaxTimesPlayed = 0;
        std::string BundleLabel;
        std::string SceneName;
        FIELDS(GameType, BackgroundLock, BackgroundUnlock, ImgLock, Resource, RequiredLevel, MaxTimesPlayed,
               BundleLabel, SceneName);
    };

    std::vector<Config> configs;
    FIELDS(configs);

    // Points at the stored entry, so it shows the RequiredLevel that
    // UpdateRequestLevelForMiniGames wrote. Copies taken earlier with GetConfigs do not.
    const Config* GetConfig(BrekMiniGame type) const { return FindBy(configs, &Config::GameType, type); }
    std::vector<Config> GetConfigs() const { return configs; }
    // Lets the level list decide when mini-games open. Each level that names a game writes its own
    // id over the RequiredLevel of that game's entries. If levels 5 and 12 come in that order and
    // name the same game, 12 stays, because the later one in the list wins. A game that no level
    // names keeps the number it was loaded with.
    void UpdateRequestLevelForMiniGames(const std::vector<std::shared_ptr<LevelDetail>>& levels) {
        for (const auto& level : levels) {
            // The null test must come first, since the list may hold empty pointers. "NONE" marks
            // a level that opens no game.
            if (!level || level->unblockMiniGame == "NONE") continue;
            for (Config& config : configs) {
                // The level holds the game as text, so the enum member's name must equal it
                // exactly, case included. There is no break: all entries of that game are updated.
                if (base::EnumName(config.GameType) == level->unblockMiniGame) config.RequiredLevel = level->levelId;
            }
        }
    }
};

struct ConfigDownloadPartInfo {
    // Paired by position: descs[i] belongs to titles[i].
    std::vector<std::string> titles;
    std::vector<std::string> descs;
    FIELDS(titles, descs);

    std::string GetDescByTitle(std::string_view title) const {
        // Starts from the shorter list's length, so the index fits both lists. With three titles
        // and two descriptions it tries 1, then 0, and the third title is never found. Going
        // backwards, the last of several equal titles wins. The test runs before the decrement,
        // which stops the unsigned index at zero.
        for (size_t i = std::min(titles.size(), descs.size()); i-- > 0;) {
            if (titles[i] == title) return descs[i];
        }
        return {};
    }
};

}  // namespace game
