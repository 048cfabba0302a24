// scene NAME: loads a scene of content/scenes/ in place of the one that runs, as the game's own scene changes do: the
//   way to Hoopgrub's shell ("MainMenuScene", "HGLogoScene"), which nothing in the game opens.
// panel ID: shows the panel or window of that id in the running mini-game's scene, as that game's own code would.
// hgprofile bundle|refund|all KIND|nectar N: what a purchase, its refund or an ad's reward would do to the Hoopgrub
//   profile of the running scene (nothing in the game sells yet): the bundle, every item of a kind, nectar.
#include "base/named_enum.h"
#include "engine/scene/scenes.h"
#include "minigames/hoopgrub/shell/profile_manager.h"
#include "minigames/hub/framework/panel_host.h"
#include "play/script.h"

namespace play {
namespace {

const Step kScene("scene", 1, [](Driver& driver, const Arguments& args) {
    driver.Frames();  // the game is running from here on
    engine::LoadScene(args.Text(0));
    driver.Frames();
});

const Step kPanel("panel", 1, [](Driver& driver, const Arguments& args) {
    driver.Frames();
    auto* host = game::minigame::UIManager::Instance();
    if (!host) throw StepFailed("no mini-game's panels are showing");
    if (!host->ShowPanel(args.Text(0))) throw StepFailed("the mini-game has no panel " + args.Text(0));
    driver.Frames();
});

const Step kProfile("hgprofile", 2, [](Driver& driver, const Arguments& args) {
    driver.Frames();
    auto* profile = game::hoopgrub::ProfileManager::Instance();
    if (!profile) throw StepFailed("the running scene has no Hoopgrub profile");
    const std::string what = args.Text(0);
    if (what == "bundle") return profile->UpdateUseBundleItem();
    if (what == "refund") return profile->refundIAP();
    if (what == "nectar") return profile->UpdateNectar(static_cast<int>(args.Number(1)));
    if (what == "all") {
        const auto kind = base::ParseEnum<game::HoopgrubItemType>(args.Text(1), true);
        if (!kind) throw StepFailed("a kind is OutFit, Ball, Background or Music");
        return profile->UpdateBuyAllItemByItemType(*kind);
    }
    throw StepFailed("hgprofile takes bundle, refund, all KIND or nectar N");
});

}  // namespace
}  // namespace play
