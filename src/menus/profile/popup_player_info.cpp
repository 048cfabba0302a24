// The player's profile: a nickname, which a guest may change, and an avatar to choose.
#include "backend/login/saved_login.h"
#include "base/log.h"
#include "base/progress_log.h"
#include "base/strings.h"
#include "core/config/config_manager.h"
#include "core/config/menu_tables.h"
#include "core/player/user_data.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/toggle.h"
#include "menus/bad_word_filter.h"
#include "menus/menu_common.h"
#include "menus/profile/profile_changes.h"
#include "telemetry/analytics_manager.h"
#include "ui/popups/system_popup.h"
#include "ui/sprites/sprite_manager.h"

namespace game {

// The nickname's field. What was typed counts only once it is submitted, and it takes one edit a showing: a later
// selection lets go of the field at once.
class InputHandler : public engine::Component {
public:
    FIELDS(inputField);

    // Raised with a submitted name that is neither empty nor the current one. Blank and offensive
    // names still get through; the popup sorts those out.
    Event<std::string> onNewNickName;

    void SetActiveInputField(bool active) { inputField->SetInteractable(active); }
    void ShowCurrent() { inputField->SetText(Menus::Player()->NickName()); }

    void OnCreate() override {
        inputField->onSubmit.Subscribe(this, &InputHandler::OnChangeNickName);
        inputField->onEndEdit.Subscribe(this, &InputHandler::OnEndEdit);
        inputField->onSelect.Subscribe(this, &InputHandler::OnSelect);
        inputField->onDeselect.Subscribe(this, [] { base::LogProgressAtErrorLevel("OnDeselect"); });
    }
    // Each enabling starts from the player's present name, so text left over from before is
    // dropped.
    void OnEnable() override { ShowCurrent(); }

private:
    static bool IsNew(const std::string& value) { return !value.empty() && value != Menus::Player()->NickName(); }

    void OnChangeNickName(std::string value) {
        if (!IsNew(value)) return ShowCurrent();
        // Set before the event, so that OnEndEdit leaves the new name in the field while the
        // request is under way.
        _isChanged = true;
        base::LogProgressAtErrorLevel("On Change NickName");
        onNewNickName.Raise(value);
    }

    void OnSelect() {
        // The first selection finds the flag false and keeps the focus; a later one finds it true
        // and loses it.
        if (std::exchange(_isSelect, true)) return engine::Selectable::ClearFocus();
        base::LogProgressAtErrorLevel("OnSelect Keyboard");
    }

    void OnEndEdit(std::string value) {
        // Leaving the field without a submission restores the name: with "Ann" as the current one,
        // a typed but unsubmitted "Bo" turns back into "Ann".
        if (!_isChanged || !IsNew(value)) ShowCurrent();
    }

    Ref<engine::TextField> inputField;
    bool _isSelect = false;
    bool _isChanged = false;
};

// One avatar to choose.
class ItemAvatar : public engine::Component {
public:
    FIELDS(imgAvatar, uiToggle);

    // Raised once the change has been accepted, not at the click. It carries the picture, so the
    // listener need not look it up.
    Event<engine::Picture> onChosen;

    void SetupData(const ConfigAvatarRecord& config) {
        // Kept as a copy, because the request is built from it at a later click.
        _config = config;
        GetNode()->SetName(config.imgName);
        imgAvatar->picture = SpriteManager::Instance()->GetUISprite(config.imgName);
    }

    // Marks the avatar the player already has. It sends the same request as a click does, but
    // firstTime keeps it from making a sound or being counted as an edit.
    void SetCurrentSelectedAvatar(bool firstTime) {
        uiToggle->SetIsOn(true);
        OnClickedChangeAvatar(firstTime);
    }

    void OnCreate() override {
        uiToggle->onClick.Subscribe(this, [this] { OnClickedChangeAvatar(false); });
    }

private:
    void OnClickedChangeAvatar(bool firstTime) {
        // The reply may come after the popup has closed, so the item is held by a Ref and tested.
        // The sound and the analytics do not need the item and run either way.
        ProfileChanges::RequestChangeAvatar(_config, [item = Ref(this), firstTime] {
            if (item) item->onChosen.Raise(item->imgAvatar->picture);
            if (firstTime) return;
            PlayButtonSound();
            BrekAnalyticsManager::Instance()->AnalyticWithCustomKey(Analytic::EDIT_AVATAR);
        });
    }

    Ref<engine::Image> imgAvatar;
    Ref<engine::Toggle> uiToggle;
    ConfigAvatarRecord _config;
};

class BrekPopupPlayerInfo : public SystemPopup {
public:
    FIELDS(imgAvatar, inputField, itemAvatar, icRename, btnClose, tsAvatarContent);

    void Start() override {
        CloseOnClick(btnClose);
        // For any other kind of login the pencil is hidden and the field cannot be edited.
        const bool mayRename = SavedLogin::Kind() == LoginType::GUEST;
        icRename->SetActive(mayRename);
        inputField->SetActiveInputField(mayRename);
        inputField->onNewNickName.Subscribe(this, &BrekPopupPlayerInfo::OnUpdateNickName);
        SetupAvatars();
    }

private:
    void SetupAvatars() {
        const std::string current = Menus::Player()->GetUserInfo().avatarName;
        // Shown from the saved name at once, without waiting for a reply; it is right even if no
        // row below matches.
        imgAvatar->picture = SpriteManager::Instance()->GetUISprite(current);
        for (const ConfigAvatarRecord& row : ConfigManager::Instance()->ConfigAvatar().GetAllData()) {
            auto* choice = engine::Instantiate<ItemAvatar>(itemAvatar, tsAvatarContent.Get());
            // The data and the subscription must be in place before SetCurrentSelectedAvatar
            // below: its request reads the row, and its success raises onChosen.
            choice->SetupData(row);
            choice->onChosen.Subscribe(this, [this](engine::Picture picture) { imgAvatar->picture = picture; });
            if (row.imgName != current) continue;
            base::LogProgressAtErrorLevel("Get avatar with name:{}", current);
            choice->SetCurrentSelectedAvatar(true);
        }
    }

    void OnUpdateNickName(const std::string& value) {
        // A name of spaces alone passes InputHandler's test for empty and is dropped here without
        // a message.
        if (base::IsBlank(value)) return;
        if (!BadWordFilter::Contains(value)) return ProfileChanges::RequestChangeNickName(value);
        // An offensive name is refused on the spot and no request is made. The field has to be
        // reset by hand, since InputHandler already counts the name as submitted.
        ProfileChanges::RefuseNickName();
        inputField->ShowCurrent();
    }

    Ref<engine::Image> imgAvatar;
    Ref<InputHandler> inputField;
    std::string itemAvatar;  // a template
    Ref<Node> icRename;
    Ref<engine::Button> btnClose;
    Ref<Node> tsAvatarContent;
};

REGISTER_COMPONENT(InputHandler);
REGISTER_COMPONENT(ItemAvatar);
REGISTER_COMPONENT(BrekPopupPlayerInfo);

}  // namespace game
