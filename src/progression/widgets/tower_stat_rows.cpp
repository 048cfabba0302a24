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

constexpr std::array<Stat, 3> kStats = {{{&BrekTower::hp, BoostedAttribute::SUPPORT},
                                         {&BrekTower::damagePoint, BoostedAttribute::ATTACK},
                                         {&BrekTower::defensePoint, BoostedAttribute::DEFENSE}}};
constexpr float kFlightSeconds = 0.2f;
constexpr float kFlightLength = 80;

}  // namespace

REGISTER_COMPONENT(TowerStatRows);

void TowerStatRows::OnCreate() {
    _gainRest = _gains[0]->GetNode()->AnchoredPosition();
}

void TowerStatRows::Show(const BrekTower& tower) {
    for (std::size_t i = 0; i < kStats.size(); ++i) {
        engine::KillTweens(_values[i]);
        _shown[i] = base::CeilToInt(tower.*kStats[i].value);
        _values[i]->SetNumber(_shown[i]);
        if (!engine::IsTweening(_gains[i])) _gains[i]->SetText("");
    }
}

void TowerStatRows::ShowLevelGains(const BrekTower& tower) {
    ResetGains();
    for (std::size_t i = 0; i < kStats.size(); ++i) _gains[i]->SetText(LevelGainText(tower.*kStats[i].value));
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
        const auto show = [this, i](int value) { _values[i]->SetNumber(_shown[i] = value); };
        engine::TweenInt(_values[i], _shown[i], base::CeilToInt(tower.*kStats[i].value), seconds, show)
            .SetEase(engine::Ease::Linear)
            .OnRealTime();
    }
    After(seconds, std::move(done));
}

void TowerStatRows::ResetGains() {
    for (const auto& gain : _gains) {
        engine::KillTweens(gain);
        gain->GetNode()->SetAnchoredPosition(_gainRest);
        gain->color.a = 1;
    }
}

}  // namespace game
