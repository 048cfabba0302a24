// The cards of the gallery's tower tab: the predator plant, then the player's towers by role, strongest first.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace game {

class BaseGallerySort;
class BrekTower;
class GalleryPage;
class OwnedTowerComp;

class GalleryTowerList : public engine::Component {
public:
    FIELDS(_page, _sort);

    Event<std::shared_ptr<BrekTower>> ClickedComponent;

    void ResetView();  // fresh levels, badges and order, under the same filter

    void OnCreate() override;
    void OnEnable() override;

private:
    void OnClickedComponent(const OwnedTowerComp& card);

    Ref<GalleryPage> _page;
    Ref<BaseGallerySort> _sort;
    std::vector<Ref<OwnedTowerComp>> _cards;
    std::string _chosen;  // a tower's code
};

}  // namespace game
