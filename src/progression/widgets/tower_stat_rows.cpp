/*
 * Writes three stat figures and the gain beside each, and animates both. Show sets the figures at
 * once and CountUp runs them to new ones, with _shown carrying the number last drawn from one to
 * the other. ShowLevelGains and ShowBoostGains put the gain labels back at rest before filling
 * them, because FlyGains leaves them moved and faded. OnCreate has to run before these three, as
 * it measures the rest position and width they use.
 */
#include "progression/widgets/tower_stat_rows.h"

#include "core/player/tower_data.h"
#include "core/units/tower.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "progression/logic/stat_text.h"

namespace game {
namespace {

using BrekConstant::BoostedAttribute;

struct Stat {
    float BrekTower::* value;
    BoostedAttribute boostedBy;
};

// The index ties everything together: entry i feeds _values[i], _gains[i] and _shown[i], so a
// change of order here must match the order of the labels.
constexpr std::array<Stat, 3> kStats = {{{&BrekTower::hp, BoostedAttribute::SUPPORT},
                                         {&BrekTower::damagePoint, BoostedAttribute::ATTACK},
                                         {&BrekTower::defensePoint, BoostedAttribute::DEFENSE}}};
constexpr float kFlightSeconds = 0.2f;
constexpr float kFlightLength = 80;
constexpr float kGainGap = 8;  // between a stat's last digit and its gain

}  // namespace

REGISTER_COMPONENT(TowerStatRows);

void TowerStatRows::OnCreate() {
    // Measured on the first gain alone and applied to all three, so the gains must share one
    // layout within their tiles.
    _gainRest = _gains[0]->GetNode()->AnchoredPosition();
    _gainWidth = _gains[0]->GetNode()->Size().x;
}

void TowerStatRows::Show(const BrekTower& tower) {
    for (std::size_t i = 0; i < kStats.size(); ++i) {
        engine::KillTweens(_values[i]);
        _shown[i] = base::CeilToInt(tower.*kStats[i].value);
        _values[i]->SetNumber(_shown[i]);
        // A gain still in flight keeps its text, or it would vanish midway when the figures are
        // refreshed.
        if (!engine::IsTweening(_gains[i])) _gains[i]->SetText("");
    }
}

// A gain stands in the room that its stat's digits leave, and shrinks into it: a long stat never runs into it.
void TowerStatRows::ShowLevelGains(const BrekTower& tower) {
    ResetGains();
    for (std::size_t i = 0; i < kStats.size(); ++i) {
        _gains[i]->SetText(LevelGainText(tower.*kStats[i].value));
        Node& gain = *_gains[i]->GetNode();
        // From the tile's left edge: the gain keeps its right edge, and its left one clears the digits.
        const float tile = _values[i]->GetNode()->Parent()->Size().x;
        // With a tile of 200, a rest x of -40, a pivot of 0.5 and a full width of 60, right is 200
        // - 40 + 30 = 190. Digits ending at 150 leave 190 - 150 - 8 = 32, and x becomes 190 - 200
        // - 16 = -26, which keeps the right edge at 190.
        const float right = tile + _gainRest.x + (1 - gain.Pivot().x) * _gainWidth;
        const float digitsEnd = _values[i]->PreferredSize().x - _values[i]->padding.right;
        const float width = std::clamp(right - digitsEnd - kGainGap, 0.0f, _gainWidth);
        gain.SetSize({width, gain.Size().y});
        gain.SetAnchoredPosition({right - tile - (1 - gain.Pivot().x) * width, _gainRest.y});
    }
}

void TowerStatRows::ShowBoostGains(const BrekTower& tower, const TowerData* record) {
    ResetGains();
    for (std::size_t i = 0; i < kStats.size(); ++i) {
        const bool gains = !record || record->IsContainedBoostType(kStats[i].boostedBy);
        _gains[i]->SetText(gains ? BoostGainText(tower.*kStats[i].value, tower.boostCoefficient) : "");
    }
}

void TowerStatRows::FlyGains(float delaySeconds) {
    for (const auto& gain : _gains) {
        engine::Sequence(gain)
            .AppendInterval(delaySeconds)
            .Append(engine::TweenAnchoredMoveX(gain->GetNode(), _gainRest.x - kFlightLength, kFlightSeconds))
            .Join(engine::TweenFade(gain, 0, kFlightSeconds))
            .OnRealTime();
    }
}

void TowerStatRows::CountUp(const BrekTower& tower, float seconds, Action done) {
    for (std::size_t i = 0; i < kStats.size(); ++i) {
        engine::KillTweens(_values[i]);
        // Each step is stored as well as drawn, so a count cut short by another starts again from
        // the number on screen.
        const auto show = [this, i](int value) { _values[i]->SetNumber(_shown[i] = value); };
        engine::TweenInt(_values[i], _shown[i], base::CeilToInt(tower.*kStats[i].value), seconds, show)
            .SetEase(engine::Ease::Linear)
            .OnRealTime();
    }
    After(seconds, std::move(done));
}

void TowerStatRows::ResetGains() {
    for (const auto& gain : _gains) {
        // Tweens go first: one still running would move or fade the label again after the reset.
        engine::KillTweens(gain);
        gain->GetNode()->SetAnchoredPosition(_gainRest);
        gain->GetNode()->SetSize({_gainWidth, gain->GetNode()->Size().y});
        gain->color.a = 1;
    }
}

}  // namespace game
