// The veil that covers the screen while the game waits. It outlives a change of scene.
#pragma once

#include "ui/popups/popup_base.h"

namespace game {

struct PopupLoadingParam {
    Action OnShow;
    Action OnHide;
};

class BrekPopupLoading : public BrekPopupBase<PopupLoadingParam> {
public:
    using Param = PopupLoadingParam;

    void OnDisable() override;

private:
    void OnSetProperties() override;
};

}  // namespace game
