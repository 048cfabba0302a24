/*
 * Checks picture names against the list of the art content before making a Picture of them. Both
 * lookups go through FindSprite, which reads the list on first use if Start has not done so yet;
 * GetUISprite adds the log lines.
 */
#include "ui/sprites/sprite_manager.h"

#include "base/log.h"
#include "core/util/startup_timing.h"
#include "engine/assets/content.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(SpriteManager);

engine::Picture SpriteManager::GetUISprite(std::string_view sprName) {
    if (sprName.empty()) {
        base::LogWarning("[SpriteManager] GetUISprite called with null/empty sprName — returning null");
        return {};
    }
    const engine::Picture picture = FindSprite(sprName);
    if (!picture) base::LogError("Not containing sprite with name {} in sprite.txt", sprName);
    return picture;
}

engine::Picture SpriteManager::FindSprite(std::string_view sprName) {
    ReadNames();
    return _names.contains(sprName) ? engine::Picture(sprName) : engine::Picture();
}

void SpriteManager::ReadNames() {
    // A list with names in it is never read again, so art added later would not be found.
    if (!_names.empty()) return;
    const StartupTiming::Stopwatch stopwatch("sprites");
    for (std::string& name : engine::ListContent("art")) _names.insert(std::move(name));
}

}  // namespace game
