// What shows above a pest while it is fought: the row with its health bar and icons, floating numbers, and the count
// of stacked hits.
#pragma once

#include "battle/core/logic/feedback/combat_popups.h"
#include "battle/enemies/unit/enemy_part.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class EnemyCombatUi : public EnemyPart {
public:
    FIELDS(_row, _healthFill, _stackLabel, _damageNumber);

    void OnCreate() override;

    void SetUp(float healthBarY);
    void Tick();
    void Reset();

    void ShowHealth();  // brings the row up for a while
    void ShowDeath();
    void ShowStack();

    // ---- Floating numbers, shown only behind their feature flag ----
    void QueueDamageNumber(float amount);
    void ShowHealNumber(float amount);
    void ShowCritical() { ShowWord(CombatPopupChannel::Critical, "Critical"); }
    void ShowMiss() { ShowWord(CombatPopupChannel::Evade, "Miss"); }
    const std::string& DamageNumberTemplate() const { return _damageNumber; }

private:
    void ShowWord(CombatPopupChannel channel, std::string word);
    void ShowDamageNumber(float amount);
    void Pop(std::string text, bool isCritical = false);

    Ref<Node> _row;
    Ref<engine::Image> _healthFill;
    Ref<engine::Label> _stackLabel;
    std::string _damageNumber;  // template

    CombatDamageNumberQueue _pendingNumbers;
    CombatPopupRateLimiter _popupLimiter;
    double _hideRowAt = 0;  // game time
    int _stack = 0;
    engine::Job _hideStack;
};

}  // namespace game
