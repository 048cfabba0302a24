// The collection: a tab each for the player's towers, their power-ups and the pests that they have met. This is the
// shell of one layout (templates GalleryPhone and GalleryTablet); each tab fills itself when its panel is shown.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace game {

class GalleryToggle;

class GalleryView : public engine::Component {
public:
    FIELDS(_toggles, _panels, _pnlLoading, _btnBack, _iconNotiTower, _iconNotiPowerUp);

    static GalleryView* Find();  // null in another scene, and before the gallery has first been shown

    void ForceOpenPowerUpTab();

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Routine OpenOnceLoaded();
    void OpenTab(const GalleryToggle* tab);  // null for none
    void ShowBadges();
    void OnClickedBack();

    std::vector<Ref<GalleryToggle>> _toggles;  // towers, power-ups, pests
    std::vector<Ref<Node>> _panels;            // likewise
    Ref<Node> _pnlLoading;
    Ref<engine::Button> _btnBack;
    Ref<Node> _iconNotiTower;
    Ref<Node> _iconNotiPowerUp;

    std::optional<engine::Job> _stillMenu;  // stops the animations of the menu underneath
};

}  // namespace game
