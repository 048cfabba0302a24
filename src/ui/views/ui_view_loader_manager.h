// Finds, shows and hides the views of a scene by id. After a view is hidden, the main menu is told that it may be
// in sight again.
#pragma once

#include <optional>
#include <vector>

#include "core/constants.h"
#include "core/singleton.h"
#include "engine/widgets/view.h"

namespace game {

class BrekUIViewLoaderManager : public Singleton<BrekUIViewLoaderManager> {
public:
    using Id = BrekConstant::UIView;

    FIELDS(views);

    // An id matches the first of these whose name contains it: list "GamePlay" before "GamePlayTopUI".
    std::vector<Ref<engine::View>> views;
    Ref<engine::View> CurrentView;  // the last one shown through here

    engine::View* GetView(Id id) const;  // null when the scene has none such
    bool IsUIViewActive(Id id) const;    // fully shown
    bool IsUIViewOnScreen(Id id) const;  // or on its way in

    // The callbacks run at once, not after the animation.
    void ShowView(Id id, bool isInstantShow = false, const Action& callback = {});
    void HideView(Id id, bool isInstantHide = false, const Action& callback = {});
    void HideCurrentView(bool isInstantHide = false);
    void HideAllViewExcept(Id id, bool isInstantHide = false);

    void NotifyMainMenuMayBeVisible(std::optional<Id> hidden = {});
};

}  // namespace game
