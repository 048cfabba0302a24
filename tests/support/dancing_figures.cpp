/*
 * Lays out figures in rows of twenty from the lower left, each with an endless dance and sway.
 */
#include "support/dancing_figures.h"

#include <stdexcept>

#include "engine/rig/rig.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace support {

void PlantDancingFigures(int count) {
    std::vector<std::string> rigs = engine::RigData::List();
    std::erase_if(rigs, [](const std::string& name) { return !engine::RigData::Load(name).FindClip("Dance"); });
    // Also keeps the modulo by the number of rigs below from dividing by zero.
    if (rigs.empty()) throw std::runtime_error("no rig has a Dance clip");
    for (int i = 0; i < count; ++i) {
        engine::Node* node = engine::Node::Create("Figure");
        // Figure 25 is in column 5 of row 1, at (-4.5, -3.9).
        node->SetPosition({i % 20 * 0.9f - 9, i / 20 * 0.6f - 4.5f});
        auto* rig = node->Add<engine::Rig>();
        rig->SetRig(rigs[i % rigs.size()]);
        rig->Play("Dance", true);
        engine::TweenMoveX(node, node->Position().x + 0.5f, 1).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

}  // namespace support
