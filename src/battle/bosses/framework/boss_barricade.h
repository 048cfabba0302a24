// Something that a boss puts up in its lane and leaves to itself: it takes the towers' shots until it breaks, and
// meanwhile lets out a pest now and then.
#pragma once

#include <string>

#include "battle/bosses/base_boss_entity.h"

namespace game {

class BossBarricade : public engine::Component, public BossSideTarget {
public:
    static constexpr float MIX_DURATION = 0.2f;
    static constexpr float INTERVAL = 20;  // game seconds that it stays shut

    FIELDS(_maxHealth, _vfxDestroyed, _sfxOpen);

    // Where `boss` puts one up.
    static Vec2 PlaceAheadOf(const BaseBossEntity& boss);

    void OnCreate() override;
    void TakeDamage(float damage) override;
    bool IsAlive() const override { return _currentHealth > 0; }

protected:
    virtual engine::Routine Stand() = 0;  // its whole life

    void PlayAnimation(std::string_view clip, bool loop, float mixDuration = MIX_DURATION);  // on all of its rigs
    engine::Wait PlayOnce(std::string_view clip, float mixDuration = MIX_DURATION);

    std::string _sfxOpen;

private:
    float _maxHealth = 0;
    std::string _vfxDestroyed;

    float _currentHealth = 0;
};

}  // namespace game
