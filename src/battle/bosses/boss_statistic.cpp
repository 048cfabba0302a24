/*
 * Loads the record for the boss's variant and keeps an unchanged original beside a working copy;
 * both are null until OnCreate has run.
 */
#include "battle/bosses/boss_statistic.h"

#include "battle/bosses/boss_data.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(BossStatistic);

template <class T>
void BossStatistic::Load() {
    const auto asset = _originalData.empty() ? std::make_shared<T>() : LoadAsset<T>(_originalData);
    _original = asset;
    // Copied as T, so that the fields of this one boss come along.
    _data = std::make_shared<T>(*asset);
}

void BossStatistic::OnCreate() {
    switch (_variant) {
        case Variant::Plain: return Load<BrekBoss>();
        case Variant::BeetleKing: return Load<BrekBossBeetleKing>();
        case Variant::HornetQueen: return Load<BrekBossHornetQueen>();
        case Variant::ScorpionKing: return Load<BrekBossScorpionKing>();
    }
}

void BossStatistic::UpdateHealth(float changeValue) {
    const float previous = _data->hp;
    // Stops at 0: with 30 health, a change of -50 leaves 0, and OnDie is then heard before
    // OnHealthChanged.
    _data->hp = std::max(previous + changeValue, 0.0f);
    if (_data->hp == 0) OnDie.Raise();
    OnHealthChanged.Raise(previous, _data->hp);
}

}  // namespace game
