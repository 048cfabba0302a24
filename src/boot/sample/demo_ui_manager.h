// Shows and hides the sample's views and popups by name.
#pragma once

#include <vector>

#include "boot/sample/sliding_view.h"
#include "core/singleton.h"

namespace game {

class BrekDemoUIManager : public SingletonOrder<BrekDemoUIManager> {
public:
    FIELDS(views, currentView, popups);

    std::vector<Ref<BrekUIView>> views;
    Constant::ViewName currentView{};
    std::vector<Ref<BrekPopupView>> popups;

    // The first view of that name.
    void ShowView(Constant::ViewName name);
    void HideView(Constant::ViewName name);
    void HideCurrentView() { HideView(currentView); }
    void HideAllViewExcept(Constant::ViewName name);

    // Every popup of that name.
    void ShowPopup(Constant::PopupName name);
    void HidePopup(Constant::PopupName name);

private:
    BrekUIView* Find(Constant::ViewName name) const;
};

}  // namespace game
