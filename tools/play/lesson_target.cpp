// text:KEY is a label that shows the text of KEY in the game's language, so that one script serves every language.
//
// lesson:tap is where a lesson asks for a tap: the control or place that its finger points at, or the "tap to go on"
// of a text that is tapped away. lesson:from and lesson:to are the two ends of the drag that its finger shows (both
// the same place when it asks for a tap). A lesson that shows a drag has no lesson:tap.
#include "core/text/texts.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/tutorials/menu/tutorial_menu.h"
#include "engine/widgets/hit_test.h"
#include "play/target.h"

namespace play {
namespace {

std::optional<game::TutorialOverlay::Pointing> LessonPointing() {
    if (const auto* battle = game::TutorialV2Manager::Instance()) {
        if (auto pointing = battle->PointedAt()) return pointing;
    }
    if (const auto* menu = game::TutorialMenu::Instance()) {
        if (const auto at = menu->PointedAt()) return game::TutorialOverlay::Pointing{*at, {}};
    }
    return std::nullopt;
}

// A menu's text that any tap ends shows no finger, only its "tap to go on".
std::optional<engine::Vec2> TapToGoOn() {
    const auto* menu = game::TutorialMenu::Instance();
    if (!menu || !menu->IsTutorialActive()) return std::nullopt;
    const std::string text = game::Tr("TUTORIAL_TAP_TO_GO_ON");
    for (const engine::VisibleText& shown : engine::VisibleTexts()) {
        if (shown.text == text) return shown.rect.Center();
    }
    return std::nullopt;
}

const TargetKind kLesson("lesson:", [](std::string_view end) -> std::optional<engine::Vec2> {
    const auto pointing = LessonPointing();
    if (!pointing) return end == "tap" ? TapToGoOn() : std::nullopt;
    if (end == "tap") return pointing->dragFrom ? std::nullopt : std::optional(pointing->at);
    if (end == "from") return pointing->dragFrom.value_or(pointing->at);
    if (end == "to") return pointing->at;
    return std::nullopt;
});

const TargetKind kText("text:", [](std::string_view key) -> std::optional<engine::Vec2> {
    if (!game::HasText(key)) return std::nullopt;
    const std::string text = game::Tr(key);
    for (const engine::VisibleText& shown : engine::VisibleTexts()) {
        if (shown.text == text) return shown.rect.Center();
    }
    return std::nullopt;
});

}  // namespace
}  // namespace play
