// The world map: a trail of a hundred levels through four stages, with a marker on the one to play next. It is a view
// of the main menu's scene, and has a scene of its own for the way back from a battle.
#pragma once

#include <map>

#include "base/fields.h"
#include "engine/scene/component.h"
#include "engine/types.h"
#include "menus/slot_config_loader.h"

namespace engine {
class Button;
}

namespace game {

class LevelComp;
class MapScroller;

class SelectLevelView : public engine::Component {
public:
    static constexpr char kCloseMessage[] = "CloseSelectLevel";

    FIELDS(_scroller, tsContentLevel, levelNormal, levelBoss, levelNormals, levelBosses, _backBtn, _btnGoToCurrentLevel,
           goVFXNormalLevel, goVFXBossLevel, heavyObjects, heavyObjectStableFrameThresholdMs,
           heavyObjectMaxStableFrameWait, _leaderboardBtn, goNotiLeaderboard, goSnow);

    LevelComp* GetLevelCompByIndex(int index) const;  // level index + 1's stone; null when there is none
    void OnUpdateLevelMapInfo() { ActiveCurrentLevel(); }
    void OnClickGoToCurrentLevel();
    void OnClickBackToMainMenu();
    void OnClickedLeaderboard();
    void OnAdditionalLogicOnClose();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    void WireButtons();
    void BuildLevels();
    LevelComp* FocusLevel() const;
    void ActiveCurrentLevel();
    void RestartMarker();
    engine::Routine ShowMarker();
    engine::Routine ShowHeavyObjects();
    engine::Routine SettledFrame();

    Ref<MapScroller> _scroller;
    std::vector<Ref<Node>> tsContentLevel;  // one for each stage
    std::string levelNormal;                // templates
    std::string levelBoss;
    std::vector<Ref<LevelComp>> levelNormals;  // already placed, and used first
    std::vector<Ref<LevelComp>> levelBosses;
    Ref<engine::Button> _backBtn;
    Ref<engine::Button> _btnGoToCurrentLevel;
    Ref<Node> goVFXNormalLevel;
    Ref<Node> goVFXBossLevel;
    std::vector<Ref<Node>> heavyObjects;  // these wait until the frames have settled
    float heavyObjectStableFrameThresholdMs = 28;
    int heavyObjectMaxStableFrameWait = 30;
    Ref<engine::Button> _leaderboardBtn;
    Ref<Node> goNotiLeaderboard;
    Ref<Node> goSnow;

    std::map<int, Ref<LevelComp>> _cachedLevelById;
    Ref<LevelComp> _activeLevel;
    engine::Job _marker;
    SlotConfigLoader _slots{"SelectLevelView/GetSlotTowerInfo/"};
};

}  // namespace game
