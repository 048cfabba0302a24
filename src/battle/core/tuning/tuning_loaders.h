// The designers' tuning of difficulty, elites and combat popups (content/Configs). Every battle start copies each file
// over the active tuning of its rules; what a file leaves out, and all of a missing file, keeps its built-in value.
#pragma once

#include <memory>

namespace game {

struct CombatPopupConfig;
struct DdaConfig;
struct EliteConfig;

// Each Load answers null for a missing file.
namespace DdaConfigLoader {
inline constexpr char ConfigPath[] = "Configs/DdaConfig";
std::shared_ptr<DdaConfig> Load();
bool Loaded();
}  // namespace DdaConfigLoader

namespace EliteConfigLoader {
inline constexpr char ConfigPath[] = "Configs/EliteConfig";
std::shared_ptr<EliteConfig> Load();
std::shared_ptr<EliteConfig> Current();  // for its spawnSfx and eliteBadgeSprite: see tuning_assets.h
bool Loaded();
}  // namespace EliteConfigLoader

namespace CombatPopupConfigLoader {
inline constexpr char ConfigPath[] = "Configs/CombatPopupConfig";
std::shared_ptr<CombatPopupConfig> Load();
std::shared_ptr<CombatPopupConfig> Current();
bool Loaded();
}  // namespace CombatPopupConfigLoader

}  // namespace game
