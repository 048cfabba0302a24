// scene NAME: once the game runs, loads that scene in place of all, as nothing in the game would: the way into scenes
// that the game carries but never opens (Stingfall's own logo, login, menu and story).
#include "engine/scene/scenes.h"
#include "play/script.h"

namespace play {
namespace {

const Step kScene("scene", 1, [](Driver& driver, const Arguments& args) {
    if (!driver.IsRunning()) throw StepFailed("the game has not started yet");
    if (!engine::LoadSceneAsync(args.Text(0))) throw StepFailed(fmt::format("there is no scene \"{}\"", args.Text(0)));
    driver.Frames(1);
});

}  // namespace
}  // namespace play
