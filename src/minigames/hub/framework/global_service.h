// The one service locator of a mini-game's scene: the game's controllers, pool and spawners find each other through
// it. When it wakes it registers every active BaseService on its node and below, by exact type (a later one of a
// type replaces an earlier one); services that appear afterwards are not found. A portrait game (Cyclopuff) locks the
// screen to portrait while its scene lives and gives the main game its landscape back when the scene goes.
#pragma once

#include <map>
#include <string>
#include <typeindex>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace game::minigame {

class BaseService : public engine::Component {};

class GlobalService final : public engine::Component {
public:
    bool portrait = false;
    std::string portraitScene;  // the game's scene, where a return to the app locks portrait again
    std::string letterbox;      // the drawing in the bars beside the portrait view, in a landscape window
    FIELDS(portrait, portraitScene, letterbox);

    static GlobalService* Instance();

    template <class T>
    T* GetService() const {
        const auto found = _services.find(typeid(T));
        if (found == _services.end()) {
            ReportMissing(typeid(T));
            return nullptr;
        }
        return static_cast<T*>(found->second);
    }

    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    static void ReportMissing(const std::type_info& type);
    void LockPortraitInItsScene();

    std::map<std::type_index, BaseService*> _services;
};

}  // namespace game::minigame
