// The last stop before a battle: a level's missions, their rewards and its cost in energy. Play only opens the battle
// scene; the loadout pays.
#pragma once

#include "ui/popups/popup_base.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class LevelMissionDetails;

struct PopupLevelProperties {
    int Level = 0;
    bool IsLevelLocked = false;
};

class BrekPopupLevelDetail : public BrekPopupBase<PopupLevelProperties> {
public:
    FIELDS(BtnPlay, BtnClose, TxtEnergyCost, ContentMission, GoOverlay, BtnTutorial, _txtTitle, _btnPlayInActive,
           _missionRows);

    // The menu tutorials point at these, and drive the last two.
    Ref<engine::Button> BtnPlay;
    Ref<engine::Button> BtnClose;
    Ref<engine::Label> TxtEnergyCost;
    Ref<Node> ContentMission;  // the missions after the first
    Ref<engine::Image> GoOverlay;
    Ref<engine::Button> BtnTutorial;

    void OnClickedPlay();
    void OnClickedClose();
    void OnClickedBackToMainMenu();

    void OnCreate() override;
    void OnEnable() override;

private:
    void OnSetProperties() override;

    Ref<engine::Label> _txtTitle;
    Ref<Node> _btnPlayInActive;
    std::vector<Ref<LevelMissionDetails>> _missionRows;
    int _energyForLevel = 0;
};

}  // namespace game
