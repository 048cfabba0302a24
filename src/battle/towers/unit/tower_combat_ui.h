// The health bar over a tower, which shows for a moment whenever something happens to it, and the numbers and words
// that float up from it.
#pragma once

#include <optional>
#include <string>

#include "battle/core/logic/feedback/combat_popups.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace game {

class BrekTowerController;

class TowerCombatUi : public engine::Component {
public:
    static constexpr float HealthBarHideDuration = 2;  // game seconds
    static constexpr float TakeDamageStateDuration = 3;

    FIELDS(_healthBarRowRect, _healthBar, _redHealthBar, _damageNumberPrefab, _healthPercent);

    void Bind(BrekTowerController& tower);
    void SetHealthBar(float unboostedHealth);
    void Tick();
    void Reset();

    void ShowHeal(float amount);
    void QueueDamageNumber(float amount);
    void ShowHit();
    void ShowCritical() { ShowText("Critical", CombatPopupChannel::Critical); }
    void ShowDodge() { ShowText("Dodge", CombatPopupChannel::Evade); }
    void FlushDamageNumbers();  // as one
    void RefreshBars();
    void HideRow();

    bool WasHitLately() const { return _takeDamageStateEndsAt.has_value(); }
    const std::string& DamageNumberPrefab() const { return _damageNumberPrefab; }

private:
    void ShowRow();
    void ShowNumber(char sign, float amount);
    void ShowText(std::string text, CombatPopupChannel channel);
    void SpawnPopup(std::string text, bool isCritical);

    Ref<Node> _healthBarRowRect;  // the bars and the status icons
    Ref<engine::Image> _healthBar;
    Ref<engine::Image> _redHealthBar;
    std::string _damageNumberPrefab;
    int _healthPercent = 30;  // at or under which the bar is red

    Ref<BrekTowerController> _tower;
    float _lowHealth = 0;
    std::optional<double> _healthBarHideAt;  // game time
    std::optional<double> _takeDamageStateEndsAt;
    CombatPopupRateLimiter _popupRateLimiter;
    CombatDamageNumberQueue _damageNumberQueue{CombatDamageNumberQueue::DefaultCapacity};
};

}  // namespace game
