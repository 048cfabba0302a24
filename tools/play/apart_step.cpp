// apart TARGET TARGET: fails unless the two show and what is drawn of each, all it holds with it (a lesson's words with
// their guide's portrait and tail, a popup's panel), stands clear of the other: a lesson must not cover what it talks
// about. A target that is a place (lesson:tap, X,Y) is the lesson's finger pressing there.
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/tutorials/menu/tutorial_menu.h"
#include "engine/render/canvas.h"
#include "engine/render/drawable.h"
#include "engine/rig/rig.h"
#include "play/script.h"
#include "play/target.h"

namespace play {
namespace {

using engine::Node;
using engine::Rect;

void Include(std::optional<Rect>& into, const Rect& rect) {
    if (rect.Size().x <= 0 || rect.Size().y <= 0) return;
    if (!into) into = rect;
    into->min = glm::min(into->min, rect.min);
    into->max = glm::max(into->max, rect.max);
}

void IncludeDrawn(std::optional<Rect>& into, const Node& node) {
    if (!node.IsActive()) return;
    const auto* drawable = node.Get<engine::Drawable>();
    if (drawable && drawable->color.a > 0) Include(into, engine::ScreenRect(node));
    if (auto* rig = node.Get<engine::Rig>()) Include(into, rig->WorldBounds());  // a figure, as it is drawn at rest
    for (const Node* child : node.Children()) IncludeDrawn(into, *child);
}

// The finger of the lesson that shows, battle or menu, drawn at that place.
std::optional<Rect> FingerAt(engine::Vec2 place) {
    const Node* finger = nullptr;
    if (const auto* lessons = game::TutorialV2Manager::Instance()) finger = lessons->FingerNode();
    if ((!finger || !finger->IsActive()) && game::TutorialMenu::Instance())
        finger = game::TutorialMenu::Instance()->PointerTransform();
    if (!finger || !finger->IsActive()) return Rect{place, place};
    std::optional<Rect> drawn;
    IncludeDrawn(drawn, *finger);
    // The glove hangs down and right from its tip, which is the place; the rest of its picture is bare.
    if (drawn) *drawn = Rect{{place.x, drawn->min.y}, {drawn->max.x, place.y}};
    return drawn;
}

std::optional<Rect> Extent(std::string_view target) {
    const std::vector<Spot> spots = FindSpots(target);
    if (spots.empty()) return std::nullopt;
    if (!spots.front().node) return FingerAt(spots.front().position);
    std::optional<Rect> drawn;
    IncludeDrawn(drawn, *spots.front().node);
    return drawn;
}

const Step kApart("apart", 2, [](Driver& driver, const Arguments& args) {
    driver.Frames(1);
    const auto first = Extent(args.Target(0));
    const auto second = Extent(args.Target(1));
    for (const auto& [rect, target] : {std::pair{first, args.Target(0)}, std::pair{second, args.Target(1)}}) {
        if (!rect) throw StepFailed(fmt::format("{} does not show", target));
    }
    if (first->Overlaps(*second)) {
        throw StepFailed(fmt::format("{} ({:.0f},{:.0f} to {:.0f},{:.0f}) covers {} ({:.0f},{:.0f} to {:.0f},{:.0f})",
                                     args.Target(0), first->min.x, first->min.y, first->max.x, first->max.y,
                                     args.Target(1), second->min.x, second->min.y, second->max.x, second->max.y));
    }
});

}  // namespace
}  // namespace play
