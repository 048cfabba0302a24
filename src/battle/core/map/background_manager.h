// The garden that a level is fought in: the backdrop and music of its stage, and a lawn that shows its blocked lanes.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Sprite;
}

namespace game {

struct BackGroundData;
struct BrekEnemyWaveList;

class BrekBackgroundManager : public engine::Component {
public:
    FIELDS(_backGroundData, _backGroundParent);

    void OnCreate() override { InitBackGround(); }

    void InitBackGround();  // only the first call does anything
    void SetBackgroundWithBlockedLane(const BrekEnemyWaveList* enemyWaveList);
    void SetBackground1() { ShowLawn(""); }
    std::string GetCurrentBGM() const { return _music; }

private:
    void ShowLawn(std::string_view variant);

    std::string _backGroundData;  // the asset's name
    Ref<Node> _backGroundParent;

    Ref<engine::Sprite> _lawn;
    std::string _plainLawn;  // its variants are named after it
    std::string _music;
    bool _initBg = false;
};

}  // namespace game
