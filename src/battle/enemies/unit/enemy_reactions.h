// What status effects do to a pest, when they arrive, are refreshed and expire.
#pragma once

#include "battle/enemies/unit/enemy_part.h"

namespace game {

class BrekUnitDOTController;

class EnemyReactions : public EnemyPart {
public:
    FIELDS(_dotController);

    void OnCreate() override;

    // Percentages are taken of the kind's own numbers, so that they do not compound.
    void SetBaseValues(const BrekEnemy& data);
    void ReturnVfx();
    void Reset();

private:
    void OnReceived(const EffectPtr& effect);
    void OnRefreshed(const EffectPtr& effect);
    void OnExpired(const EffectPtr& effect);
    void ChangeStats(const CharacterEffect& effect, bool applies);
    void Hold(const CharacterEffect& effect);
    void Release(EffectType ended);
    void HealIfHurt(const Heal& heal);

    Ref<BrekUnitDOTController> _dotController;

    float _baseAttackInterval = 0;
    float _baseDamage = 0;
    bool _isResetting = false;
    Ref<Node> _dotVfx;
    Ref<Node> _stunVfx;
    Ref<Node> _shareVfx;
};

}  // namespace game
