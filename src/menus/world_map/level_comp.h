// One level's stone on the world map: its number, whether it is locked, and a star for each extra mission done.
#pragma once

#include "base/fields.h"
#include "core/config/level_tables.h"
#include "engine/assets/picture.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class LevelComp : public engine::Component {
public:
    FIELDS(imgLevel, txtLevel, txtLevelLocked, btnLevel, imgMissionCompleted, _locked, _won, _current);

    int Level() const { return _data.Level; }
    bool IsBoss() const { return _data.LevelType == LevelType::Boss; }

    void SetupData(const PosComp& data, bool isLocked, const LevelDetail* levelDetail);
    void CheckMissionCompleted(const LevelDetail* levelDetail);
    void ActiveLevel();  // it is the one to play next
    void OnClickedLevel();

private:
    Ref<engine::Image> imgLevel;
    Ref<engine::Label> txtLevel;
    Ref<engine::Label> txtLevelLocked;
    Ref<engine::Button> btnLevel;
    std::vector<Ref<Node>> imgMissionCompleted;
    engine::Picture _locked;
    engine::Picture _won;
    engine::Picture _current;

    PosComp _data;
    bool _isLevelLocked = false;
};

}  // namespace game
