// The defeat panel: it reports the lost battle, and after a short count-down offers the ways out and three ways to come
// back stronger.
#pragma once

#include "battle/prep_results/results/result_panel.h"
#include "engine/text/label.h"

namespace game {

class PopupResultDefeat : public ResultPanel {
public:
    FIELDS_WITH_BASE(ResultPanel, _tapToContinueText, _worldMapButton, _btnUpgradeTower, _btnUpgradePowerUp,
                     _btnBoostTower);

    PopupResultDefeat();

    void SendDefeatData(Action callback);  // once; the callback runs however the send ends
    void SetData();                        // before the panel is shown

    void Start() override;

private:
    void Send(const Action& callback);
    void OnTapToContinue() override { ShowButtons(); }
    void OnClickDefeatWorldMapButton();
    void GoToGallery(bool onPowerUpTab);
    void OnClickBoostTower();

    bool _isSendData = false;
    Ref<engine::Label> _tapToContinueText;
    Ref<engine::Button> _worldMapButton;
    Ref<engine::Button> _btnUpgradeTower;
    Ref<engine::Button> _btnUpgradePowerUp;
    Ref<engine::Button> _btnBoostTower;
};

}  // namespace game
