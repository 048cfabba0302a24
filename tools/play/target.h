// What a step points at:
//
//     Play   PopupMessage/Ok     a node's name or the end of its path; "(Clone)" may be left out
//     "Start"                    a visible text, in its double quotes
//     960,540                    a pixel of the window, from the top left
//     cell:3,2                   whatever a TargetKind with that prefix finds
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types.h"

namespace play {

struct Spot {
    engine::Node* node = nullptr;  // null for a bare place
    engine::Vec2 position{};       // screen space

    bool IsCovered() const;
    std::string DescribeCover() const;  // " by PATH"
    // False while the view or popup that it is in is still coming or already going.
    bool IsSettled() const;
};

// Everything on screen that the target names, in tree or drawing order.
std::vector<Spot> FindSpots(std::string_view target);

// The shown nodes that take a finger, covered or not, in tree order.
std::vector<engine::Node*> ShownControls();
// The shown nodes that take a finger, each at its centre, where a finger can reach it.
std::vector<Spot> ReachableControls();

// The texts that a node and its descendants show.
std::vector<std::string> TextsIn(const engine::Node& node);

// The active nodes that show a text or take a tap, with their texts and pixel rectangles.
std::string DescribeScreen();

// Declare one at namespace scope. `find` gets what follows the prefix, and gives a place in screen space.
struct TargetKind {
    TargetKind(std::string_view prefix, std::optional<engine::Vec2> (*find)(std::string_view rest));
};

std::optional<engine::Vec2> ParsePair(std::string_view text);  // "3,2"

}  // namespace play
