/*
 * Puts one predator in each lane and reports how many have not been triggered. PlantAll resets the
 * row and opens a single revive offer per lane; OfferRevive spends it by placing a button at that
 * lane's anchor. Plant appends to the list that both queries read, so a lost plant's entry stays
 * beside its replacement.
 */
#include "battle/core/map/predator_line.h"

#include <fmt/format.h>

#include "battle/core/map/game_map_info.h"
#include "battle/hud/popups/ads_revive_predator.h"
#include "battle/towers/predator/predator_controller.h"
#include "engine/scene/templates.h"

namespace game {
namespace {

constexpr Vec2 kReviveOffset{0.05f, 0.4f};
constexpr float kReviveScale = 0.5f;

// An empty ref counts as triggered, so a plant that is gone cannot keep the line intact.
bool IsUntriggered(const Ref<BrekPredatorController>& plant) {
    return plant && !plant->IsHitFirstEnemy();
}

}  // namespace

void PredatorLine::PlantAll(int lanes, int scale) {
    if (_anchors.empty()) return;
    // Set before the loop, since Plant uses it for size and name: lane 3 at scale 2 becomes
    // "Predator -2, 6".
    _scale = scale;
    _plants.clear();
    for (int lane = 0; lane < lanes; ++lane) {
        Plant(lane);
        _reviveOffered[lane] = false;
    }
}

void PredatorLine::Plant(int lane) {
    auto* plant = engine::Instantiate<BrekPredatorController>(_plantTemplate, _anchors.at(lane).Get());
    Node& node = *plant->GetNode();
    node.SetScale(node.Scale().x * static_cast<float>(_scale));
    node.SetLocalPosition({0, 0});
    node.SetName(fmt::format("Predator {}, {}", -_scale, lane * _scale));
    plant->Id = lane;
    plant->SetSortingLayer(lane);
    _plants.emplace_back(plant);
    BrekGameMapInfo::Instance()->AddPredator(lane);
}

void PredatorLine::OfferRevive(int lane) {
    const auto offered = _reviveOffered.find(lane);
    // A lane that PlantAll never set up has no entry and gets no offer. A missing template leaves
    // the offer unspent.
    if (offered == _reviveOffered.end() || offered->second || !engine::HasTemplate(_reviveTemplate)) return;
    offered->second = true;
    Node& button = *engine::Instantiate(_reviveTemplate, _anchors.at(lane).Get());
    button.SetScale(button.Scale().x * kReviveScale);
    button.SetLocalPosition(kReviveOffset);
    button.SetName(fmt::format("AdsReviverPredator {}, {}", -_scale, lane * _scale));
    button.Get<AdsRevivePredator>()->Id = lane;
    button.Get<AdsRevivePredator>()->SetSortingLayer(lane);
}

int PredatorLine::CountUntriggered() const {
    return static_cast<int>(std::ranges::count_if(_plants, IsUntriggered));
}

bool PredatorLine::IsIntact() const {
    return !_plants.empty() && std::ranges::all_of(_plants, IsUntriggered);
}

}  // namespace game
