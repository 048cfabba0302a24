// Once the login promotion's popup has closed, the main menu takes the screen back: the next face, a tutorial or the
// world map then gets its turn.
#include "engine/scene/frame.h"
#include "menus/main_menu/menu_tutorial_handoff.h"
#include "shop/promotions/login_promotion_presenter.h"

namespace game {
namespace {

void HandOver() {
    LoginPromotionPresenter::SetAfterPopupClosed(&MenuTutorialHandoff::RequestAfterPromotionPopupClosed);
}

const engine::StartUpHook kHandOver(engine::StartUp::SubsystemRegistration, "LoginPromotionHandoff", &HandOver);

}  // namespace
}  // namespace game
