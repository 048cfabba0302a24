// What the player can see and touch on the screens. Positions are in screen space.
#pragma once

#include <string>
#include <vector>

#include "engine/types.h"

namespace engine {

// The topmost node that takes a finger there: an image, a control or a blocker. Null over the bare world.
Node* HitTest(Vec2 position);
inline bool IsPointerOverUi(Vec2 position) {
    return HitTest(position) != nullptr;
}

// The node whose listeners a tap there would reach; null when nothing would hear it.
Node* TapReceiver(Vec2 position);
// True when a tap at that point is not kept from the node: it lands on the node, on something inside it, or on the
// control or panel that the node is a part of.
bool IsReachable(const Node& node, Vec2 position);

// True when something at or under the node is drawn, and not faded or scrolled out of sight.
bool IsShown(const Node& node);

struct VisibleText {
    Node* node = nullptr;
    std::string text;  // as it reads, without tags
    Rect rect;
};

// Every label that is drawn and not faded or scrolled out of sight, back to front.
std::vector<VisibleText> VisibleTexts();

}  // namespace engine
