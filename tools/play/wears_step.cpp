// wears TARGET NAME: fails unless what is drawn there wears NAME: the skin of its rig, or its picture.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/rig/rig.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "play/script.h"
#include "play/target.h"

namespace play {
namespace {

// One match is enough: names are gathered from every spot the target finds, and the step passes if
// any of them is NAME. A node with both a rig and a picture adds both.
const Step kWears("wears", 2, [](Driver& driver, const Arguments& args) {
    if (!driver.IsRunning()) throw StepFailed("the game has not started");
    const std::vector<Spot> spots = FindSpots(args.Target(0));
    // A pixel or prefix target gives spots without a node, so it ends here as not showing, even
    // when something is drawn at that place.
    if (spots.empty() || !spots.front().node) throw StepFailed(args.Target(0) + " does not show");
    std::vector<std::string> worn;
    for (const Spot& spot : spots) {
        if (!spot.node) continue;
        if (const auto* rig = spot.node->Get<engine::Rig>()) worn.push_back(rig->Skin());
        if (const auto* image = spot.node->Get<engine::Image>(); image && image->picture) {
            worn.push_back(image->picture.Name());
        }
    }
    for (const std::string& name : worn) {
        if (name == args.Text(1)) return;
    }
    // Lists all the names found, or "nothing" when the nodes have neither rig nor picture.
    throw StepFailed(fmt::format("{} wears {}, not {}", args.Target(0),
                                 worn.empty() ? std::string("nothing") : fmt::format("{}", fmt::join(worn, ", ")),
                                 args.Text(1)));
});

}  // namespace
}  // namespace play
