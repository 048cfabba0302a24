#include "ui/popups/popup_message.h"

#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "ui/popups/system_popup.h"
#include "ui/sprites/sprite_manager.h"

namespace game {
namespace {

using BrekConstant::ButtonMessage;

constexpr float kRoomForIcon = 200;  // canvas units, left of the text

struct ButtonSet {
    ButtonMessage kind;
    std::string_view first;  // a text key; empty hides the button
    std::string_view second;
};

constexpr ButtonSet kButtonSets[] = {
    {ButtonMessage::Ok, "OK", ""},
    {ButtonMessage::Cancel, "", "CANCEL"},
    {ButtonMessage::OkCancel, "OK", "CANCEL"},
    {ButtonMessage::YesNo, "YES", "NO"},
};

void ShowButton(engine::Button& button, std::string_view key) {
    button.GetNode()->SetActive(!key.empty());
    if (!key.empty()) button.Get<engine::Label>()->SetKey(key);
}

}  // namespace

REGISTER_COMPONENT(BrekPopupMessage);

void BrekPopupMessage::OnCreate() {
    _btn01->onClick.Subscribe(this, [this] { Answer(true); });
    _btn02->onClick.Subscribe(this, [this] { Answer(false); });
}

void BrekPopupMessage::OnEnable() {
    PlayPopupSound();
    _guard.Unlock();
}

void BrekPopupMessage::OnSetProperties() {
    _guard.Unlock();  // this message may follow on the answer to another
    // Much of what is shown here comes from the back end, so none of it is read as markup.
    _title->SetPlainText(_properties.Title);
    _title->GetNode()->SetActive(!_properties.Title.empty());
    _message->SetPlainText(_properties.Message);
    _message->size = _properties.TextSize;

    _icon->GetNode()->SetActive(_properties.IsShowIcon);
    if (_properties.IsShowIcon) _icon->picture = SpriteManager::Instance()->GetUISprite(_properties.IconName);
    _message->padding.left = _properties.IsShowIcon ? kRoomForIcon : 0;
    ShowButtons();
}

void BrekPopupMessage::ShowButtons() {
    for (const ButtonSet& set : kButtonSets) {
        if (set.kind != _properties.BtnMessage) continue;
        ShowButton(*_btn01, set.first);
        ShowButton(*_btn02, set.second);
    }
    // The back key answers a question with its second button, and a notice with the one it has.
    _btn01->back = !_btn02->GetNode()->IsActiveSelf();
}

void BrekPopupMessage::Answer(bool confirmed) {
    if (_guard.IsLocked()) return;
    _guard.Lock();
    PlayButtonSound();
    Popup()->Hide();
    // A copy, because the callback may show another message.
    if (const Action callback = _properties.CallBack; confirmed && callback) callback();
}

}  // namespace game
