// What the popups that sell something share: the sound as they open, and a Close button.
#pragma once

#include "engine/widgets/button.h"
#include "ui/popups/popup_base.h"
#include "ui/popups/system_popup.h"

namespace game {

template <class Param>
class PurchasePopup : public BrekPopupBase<Param> {
public:
    FIELDS(_close);

    Node* GetCloseButtonPosition() const { return _close->GetNode(); }

    void OnCreate() override {
        _close->onClick.Subscribe(this, [this] { OnClickedClose(); });
    }
    void OnEnable() override { PlayPopupSound(); }

protected:
    virtual void OnClickedClose() {
        PlayButtonSound();
        this->Popup()->Hide();
    }

private:
    Ref<engine::Button> _close;
};

}  // namespace game
