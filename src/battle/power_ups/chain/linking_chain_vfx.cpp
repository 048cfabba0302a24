/*
 * Keeps one line for each linked unit and stretches it from the head to that unit every frame.
 * UpdateChildren matches the lines to the chain's list, while LateUpdate drops links that have
 * ended and shifts the texture now and then for the rattle. Links are removed through DropLinksIf,
 * so that a link and its line go together.
 */
#include "battle/power_ups/chain/linking_chain_vfx.h"

#include <algorithm>
#include <array>

#include "base/random.h"
#include "battle/power_ups/chain/linking_chain_child.h"
#include "engine/render/line.h"
#include "engine/scene/templates.h"

namespace game {
namespace {

constexpr char kLineTemplate[] = "LinkingChainLine";
constexpr std::array kTextureOffsets{0.0f, 0.25f, 0.5f, 0.75f};
constexpr float kRattleSeconds = 0.05f;

}  // namespace

template <class Test>
void LinkingChainVFX::DropLinksIf(Test isOver) {
    std::erase_if(_links, [&](const Link& link) {
        // A link that has lost its line or its child is dropped without asking, so the test always
        // gets a child that exists.
        if (link.line && link.child && !isOver(*link.child)) return false;
        if (link.line) link.line->GetNode()->Destroy();
        return true;
    });
}

void LinkingChainVFX::UpdateChildren(const Children& children) {
    // An empty list changes no lines; LateUpdate drops those whose units are no longer alive.
    if (children.empty()) return;
    // The list is captured by value, since the chain may change its own before this runs.
    After(engine::RealDeltaTime(), [this, children] {
        HandleAddChild(children);
        HandleRemoveChild(children);
    });
}

void LinkingChainVFX::HandleAddChild(const Children& children) {
    for (const auto& child : children) {
        const auto isIts = [&](const Link& link) { return link.child.Get() == child.Get(); };
        if (!child || std::ranges::any_of(_links, isIts)) continue;
        _links.push_back({child, engine::Instantiate<engine::Line>(kLineTemplate, GetNode())});
    }
}

void LinkingChainVFX::HandleRemoveChild(const Children& children) {
    DropLinksIf([&](const LinkingChainChild& linked) {
        return std::ranges::none_of(children, [&](const auto& child) { return child.Get() == &linked; });
    });
}

void LinkingChainVFX::LateUpdate() {
    // Has to come first: the loop below reads the head, line and child unchecked, and what this
    // leaves has all three.
    DropLinksIf([this](const LinkingChainChild& child) { return !_head || !child.IsLinkAlive(); });
    for (const Link& link : _links) link.line->points = {_head->Position(), link.child->GetNode()->Position()};

    _countUpdate += engine::DeltaTime();
    // With frames of 0.02 seconds the count reaches 0.06 on the third, which rattles and starts
    // again from 0.
    if (_countUpdate > kRattleSeconds) Rattle();
}

void LinkingChainVFX::Rattle() {
    _countUpdate = 0;
    const float offset = base::CosmeticRandom().Pick(kTextureOffsets);
    for (const Link& link : _links) link.line->textureOffset = offset;
}

void LinkingChainVFX::OnDestroy() {
    DropLinksIf([](const LinkingChainChild&) { return true; });
}

}  // namespace game
