// The dialogs that nothing but their own buttons talks to. Their texts and layouts are in their templates.
#include "base/log.h"
#include "core/text/texts.h"
#include "engine/scene/frame.h"
#include "engine/scene/register.h"
#include "platform/browser_port.h"
#include "platform/ports.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/system_popup.h"

namespace game {
namespace {

constexpr char kPackageId[] = "com.verdimere.game";

class BrekPopupHelp : public NoticePopup {};

class BrekPopupRestorePurchase : public NoticePopup {};

// Its sliders are VolumeControls, and it opens and closes in silence.
class BrekPopupMusicSound : public SystemPopup {
public:
    FIELDS(_close);

    void OnCreate() override {
        _close->onClick.Subscribe(this, [this] { Close(); });
    }
    void OnEnable() override {}

private:
    Ref<engine::Button> _close;
};

// This version is too old to play: the only way on is the store. Where nothing opens the store's page, the player is
// told how to update it instead.
class BrekPopupOpenStore : public engine::Component {
public:
    FIELDS(_update);

    void OnCreate() override {
        _update->onClick.Subscribe(this, [this] {
            base::Log("{}", kPackageId);
            platform::Use<platform::BrowserPort>().Open(
                fmt::format("market://details?id={}", kPackageId), base::Owned(this, [](bool opened) {
                    if (opened) return;
                    BrekPopupManager::Instance()->ShowMessage(Tr("NOTICE"), Tr("APP_UPDATE_CANNOT_OPEN"));
                }));
        });
    }

private:
    Ref<engine::Button> _update;
};

class BrekPopupQuit : public ConfirmationPopup {
    void OnConfirm() override { engine::RequestQuit(); }
};

REGISTER_COMPONENT(BrekPopupHelp);
REGISTER_COMPONENT(BrekPopupRestorePurchase);
REGISTER_COMPONENT(BrekPopupMusicSound);
REGISTER_COMPONENT(BrekPopupOpenStore);
REGISTER_COMPONENT(BrekPopupQuit);

}  // namespace
}  // namespace game
