// Hands out the screens' pictures by name, where the name comes from data and may be wrong. Every drawing of
// content/art is on its list, so one lookup serves icons, portraits and backdrops alike.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "engine/assets/picture.h"

namespace game {

class SpriteManager : public RunLongManager<SpriteManager> {
public:
    // Empty, with a log line, for a name that is not on the list.
    engine::Picture GetUISprite(std::string_view sprName);
    // The same without the log line, for a picture that need not exist.
    engine::Picture FindSprite(std::string_view sprName);
    engine::Picture GetUISpriteUnlockNewTower(std::string_view sprName) { return FindSprite(sprName); }

    void Start() override { ReadNames(); }

private:
    void ReadNames();

    std::set<std::string, std::less<>> _names;
};

}  // namespace game
