// The two confirmations that end a session on this device: logging out, and deleting the account.
#include "boot/account/account_exit.h"
#include "engine/scene/register.h"
#include "ui/popups/system_popup.h"

namespace game {
namespace {

class BrekPopupLogout : public ConfirmationPopup {
    void OnConfirm() override {
        Close();
        AccountExit::LogOut();
    }
};

class BrekPopupDelete : public ConfirmationPopup {
    void OnConfirm() override {
        Close();
        AccountExit::DeleteAccount();
    }
};

REGISTER_COMPONENT(BrekPopupLogout);
REGISTER_COMPONENT(BrekPopupDelete);

}  // namespace
}  // namespace game
