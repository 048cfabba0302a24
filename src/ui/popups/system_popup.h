// What the small dialogs share: the sound as they open, and buttons that click and close.
#pragma once

#include "engine/widgets/button.h"

namespace engine {
class Label;
}

namespace game {

void PlayPopupSound();
void PlayButtonSound();
// An empty text leaves the label as its template has it, in the language of the game.
void ReplaceText(engine::Label& label, std::string_view text);

class SystemPopup : public engine::Component {
public:
    void OnEnable() override { PlayPopupSound(); }

protected:
    void Close();
    // The button sound, then the action.
    void OnClick(const Ref<engine::Button>& button, Action action);
    void CloseOnClick(const Ref<engine::Button>& button);
};

// A dialog that only informs, and has one button to close it.
class NoticePopup : public SystemPopup {
public:
    FIELDS(_close);

    void OnCreate() override { CloseOnClick(_close); }

private:
    Ref<engine::Button> _close;
};

// A question with two answers. Cancel closes it.
class ConfirmationPopup : public SystemPopup {
public:
    FIELDS(_confirm, _cancel);

    void OnCreate() override;

protected:
    virtual void OnConfirm() = 0;

private:
    Ref<engine::Button> _confirm;
    Ref<engine::Button> _cancel;
};

}  // namespace game
