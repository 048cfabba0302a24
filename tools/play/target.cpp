/*
 * Turns a step's target text into places on the canvas, and tells whether a finger could get at
 * them. FindSpots tries the forms in a fixed order: quoted text, pixel pair, registered prefix,
 * then node path. Paths, controls and the screen's description all go through VisitShown, so
 * nothing under a switched-off node turns up there. Finding a spot does not test it: a covered or
 * still moving one comes back too, and the caller asks IsCovered and IsSettled. Spots hold plain
 * node pointers, good only while those nodes live.
 */
#include "play/target.h"

#include "base/strings.h"
#include "core/tutorials/menu/tutorial_menu.h"
#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/container.h"
#include "engine/widgets/hit_test.h"
#include "engine/widgets/pointer.h"

namespace play {
namespace {

using engine::Node;
using engine::Vec2;

// Static inside the function, because TargetKind objects at namespace scope in other files may
// register before this file's own statics are built. The keys are views, so a prefix must outlive
// the map, as a literal does.
auto& Kinds() {
    static std::map<std::string_view, std::optional<Vec2> (*)(std::string_view)> kinds;
    return kinds;
}

bool IsNamed(const Node& node, std::string_view name) {
    std::string_view own = node.Name();
    // The name is compared before each cut, so "Box(Clone)(Clone)" answers to "Box" and also to
    // "Box(Clone)".
    constexpr std::string_view kClone = "(Clone)";
    while (own != name && own.ends_with(kClone)) own.remove_suffix(kClone.size());
    return own == name;
}

// Each name but the last may be that of any ancestor, so that a script need not spell out a layout.
bool Matches(const Node& node, std::span<const std::string> names) {
    if (!IsNamed(node, names.back())) return false;
    if (names.size() == 1) return true;
    // Levels between may be skipped: "Menu/Ok" matches Menu/Panel/Ok, since Menu is looked for at
    // each ancestor of Ok in turn.
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (Matches(*above, names.first(names.size() - 1))) return true;
    }
    return false;
}

// Judges the node's own state alone; VisitShown covers the ancestors by not going below a node
// that fails. A disabled CanvasGroup does not hide, whatever its alpha, but a disabled Canvas
// does.
bool IsSwitchedOn(const Node& node) {
    const auto* group = node.Get<engine::CanvasGroup>();
    const auto* canvas = node.Get<engine::Canvas>();
    return node.IsActive() && !(group && group->IsEnabled() && group->alpha <= 0) && !(canvas && !canvas->IsEnabled());
}

void VisitShown(const std::vector<Node*>& nodes, const std::function<void(Node&)>& visit) {
    for (Node* node : nodes) {
        if (!IsSwitchedOn(*node)) continue;
        visit(*node);
        VisitShown(node->Children(), visit);
    }
}

std::vector<Spot> FindNodes(std::string_view path) {
    const std::vector<std::string> names = base::Split(path, '/');
    std::vector<Spot> spots;
    VisitShown(engine::RootNodes(), [&](Node& node) {
        if (Matches(node, names)) spots.push_back({&node, engine::ScreenRect(node).Center()});
    });
    return spots;
}

std::vector<Spot> FindTexts(std::string_view text) {
    std::vector<Spot> spots;
    for (const engine::VisibleText& shown : engine::VisibleTexts()) {
        if (shown.text == text) spots.push_back({shown.node, shown.rect.Center()});
    }
    return spots;
}

}  // namespace

bool Spot::IsCovered() const {
    if (!engine::Rect{{}, engine::Screen::CanvasSize()}.Contains(position)) return true;
    // Inside the canvas a bare place never counts as covered, as there is no node that something
    // else could hide.
    if (!node || !engine::IsPointerOverUi(position) || engine::IsReachable(*node, position)) return false;
    // A menu lesson's words that any tap ends let a tap on a control below them through, as the game does.
    auto* menu = game::TutorialMenu::Instance();
    const Node* through = menu ? menu->ReachedThroughBlocker(position) : nullptr;
    return !(through && through->IsInside(node));
}

std::string Spot::DescribeCover() const {
    const Node* cover = engine::HitTest(position);
    return cover ? " by " + cover->Path() : " by the edge of the screen";
}

// Looks at each container up to the root, not just the nearest, so a visible view inside a popup
// that is still coming is unsettled. A bare place is settled.
bool Spot::IsSettled() const {
    for (const Node* above = node; above; above = above->Parent()) {
        const auto* container = above->Get<engine::Container>();
        if (container && !container->IsVisible()) return false;
    }
    return true;
}

std::vector<Spot> FindSpots(std::string_view target) {
    // The length test keeps a lone quote mark, which both starts and ends with one, from making
    // size() - 2 wrap round.
    if (target.size() >= 2 && target.starts_with('"') && target.ends_with('"')) {
        return FindTexts(target.substr(1, target.size() - 2));
    }
    if (const auto pixel = ParsePair(target)) return {{nullptr, engine::Screen::WindowToCanvas(*pixel)}};
    // The first matching prefix in key order decides, and when its finder gives nothing the text
    // is not tried as a node path. A prefix that begins another sorts before it and would take its
    // targets.
    for (const auto& [prefix, find] : Kinds()) {
        if (!target.starts_with(prefix)) continue;
        const std::optional<Vec2> place = find(target.substr(prefix.size()));
        return place ? std::vector<Spot>{{nullptr, *place}} : std::vector<Spot>{};
    }
    return FindNodes(target);
}

std::vector<Node*> ShownControls() {
    std::vector<Node*> controls;
    VisitShown(engine::RootNodes(), [&](Node& node) {
        if (node.Get<engine::PointerListener>()) controls.push_back(&node);
    });
    return controls;
}

std::vector<Spot> ReachableControls() {
    std::vector<Spot> spots;
    for (Node* node : ShownControls()) {
        // Only the centre is tried: a control whose centre is covered is left out even if an edge
        // of it is free.
        const Spot spot{node, engine::ScreenRect(*node).Center()};
        if (!spot.IsCovered()) spots.push_back(spot);
    }
    return spots;
}

std::vector<std::string> TextsIn(const Node& node) {
    std::vector<std::string> texts;
    for (const engine::VisibleText& shown : engine::VisibleTexts()) {
        if (shown.node->IsInside(&node)) texts.push_back(shown.text);
    }
    return texts;
}

std::string DescribeScreen() {
    const std::vector<engine::VisibleText> texts = engine::VisibleTexts();
    std::string lines;
    VisitShown(engine::RootNodes(), [&](Node& node) {
        const auto text = std::ranges::find(texts, &node, &engine::VisibleText::node);
        const bool hasText = text != texts.end();
        if (!hasText && !node.Get<engine::PointerListener>() && !node.Get<engine::Container>()) return;

        // Given in window pixels, the unit that a pixel target takes, so a place read here can be
        // used in a script.
        const engine::Rect pixels = engine::Screen::CanvasToWindowTransform().Apply(engine::ScreenRect(node));
        lines += fmt::format("{}  {:.0f},{:.0f} {:.0f}x{:.0f}{}\n", node.Path(), pixels.min.x, pixels.min.y,
                             pixels.Size().x, pixels.Size().y, hasText ? "  \"" + text->text + '"' : "");
    });
    return lines;
}

TargetKind::TargetKind(std::string_view prefix, std::optional<Vec2> (*find)(std::string_view)) {
    // A second kind with the same prefix replaces the first.
    Kinds()[prefix] = find;
}

std::optional<Vec2> ParsePair(std::string_view text) {
    const std::vector<std::string> pieces = base::Split(text, ',');
    if (pieces.size() != 2) return std::nullopt;
    const auto x = base::ParseFloat(pieces[0]);
    const auto y = base::ParseFloat(pieces[1]);
    return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

}  // namespace play
