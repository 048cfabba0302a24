// promotion LOOK: opens the login promotion's preview in a look (Bonus, Generic, Christmas, LunarNewYear), with the
// shop record's values or the preview's own, and prints what it shows. A developer's view of every look; no player
// can open it.
#include "base/named_enum.h"
#include "play/script.h"
#include "shop/logic/login_promotion_popup_rules.h"
#include "shop/promotions/login_promotion_preview.h"

namespace play {
namespace {

const Step kPromotion("promotion", 1, [](Driver& driver, const Arguments& args) {
    const std::optional<game::LoginPromotionLook> look = base::ParseEnum<game::LoginPromotionLook>(args.Text(0));
    if (!look) throw StepFailed(fmt::format("\"{}\" is not a look of the login pop-up", args.Text(0)));
    if (!driver.IsRunning()) throw StepFailed("the game has not started yet");
    if (!game::LoginPromotionPreviewBridge::Available()) {
        game::LoginPromotionPreviewBridge::SetProvider(&game::LoginPromotionPreviewer::Show);
    }
    const std::string answer = game::LoginPromotionPreviewBridge::Request(*look);
    fmt::print("{} at {}\n", answer, driver.currentStep);
    if (answer.starts_with("Preview failed") || answer == game::LoginPromotionPreviewBridge::NoSessionMessage) {
        throw StepFailed(answer);
    }
});

}  // namespace
}  // namespace play
