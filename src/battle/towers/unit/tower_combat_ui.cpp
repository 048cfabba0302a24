/*
 * Drives a tower's health bar and the numbers and words that rise from it. Bind must come first,
 * since the bar reads health and state through the tower. Showing the row sets the time at which
 * Tick has it turned off, and a later event pushes that time back. Damage numbers wait in a queue
 * that Tick empties at the tuned pace, while heals are shown at once and words pass a rate
 * limiter.
 */
#include "battle/towers/unit/tower_combat_ui.h"

#include "battle/core/feedback/damage_number_utility.h"
#include "battle/core/logic/feedback/combat_popups.h"
#include "battle/enemies/effects/icon_buff_controller.h"
#include "battle/towers/tower_controller.h"
#include "battle/towers/unit/tower_look.h"
#include "core/player/data_manager.h"
#include "core/saved_values.h"
#include "engine/scene/register.h"
#include "engine/widgets/image.h"

namespace game {

REGISTER_COMPONENT(TowerCombatUi);

namespace {

bool ShowsPopups() {
    const BrekDataManager* player = BrekDataManager::Instance();
    const auto flags = player ? player->GetFeatureFlags() : nullptr;
    return flags && flags->displayGamePlayTowerAttackIndex;
}

float Now() {
    return static_cast<float>(engine::GameTime());
}

}  // namespace

void TowerCombatUi::Bind(BrekTowerController& tower) {
    _tower = &tower;
    // The row also holds the status icons, so a new icon has to bring it up.
    tower.BuffIcons()->OnBuffIconShown.Subscribe(this, &TowerCombatUi::ShowRow);
}

void TowerCombatUi::SetHealthBar(float unboostedHealth) {
    // The colour threshold is a whole number: with 30 percent, 215 health gives 64.5, which rounds
    // to the even 64, and the bar is red from 64 down.
    _lowHealth = static_cast<float>(base::RoundHalfEven(unboostedHealth * static_cast<float>(_healthPercent) / 100));
    _healthBarRowRect->SetLocalPosition({0, _tower->Data()->healthBarPositionY});
    RefreshBars();
}

void TowerCombatUi::Reset() {
    HideRow();
    _takeDamageStateEndsAt.reset();
    _popupRateLimiter.Reset();
    // A new queue drops numbers left from the tower's last use and takes the capacity now in the
    // tuning.
    _damageNumberQueue = CombatDamageNumberQueue(CombatPopupTuning::Active().PendingHitCapacity);
}

void TowerCombatUi::Tick() {
    const double now = engine::GameTime();
    // WasHitLately only tests whether this time is set, so the hit state lasts until it is cleared
    // here or in Reset.
    if (_takeDamageStateEndsAt && now >= *_takeDamageStateEndsAt) _takeDamageStateEndsAt.reset();
    if (_healthBarHideAt && now >= *_healthBarHideAt) _tower->TurnOffHealthBar();
    const float interval = CombatPopupTuning::Active().DamageNumberIntervalSeconds;
    if (const auto amount = _damageNumberQueue.TryDequeue(Now(), interval)) ShowNumber('-', *amount);
}

// ---- The bar ----

void TowerCombatUi::RefreshBars() {
    const float health = _tower->Data()->hp;
    // A maximum of zero gives an empty bar instead of a division by zero, and health above the
    // maximum gives a full one.
    const float share = _tower->HpDefault > 0 ? base::Clamp01(health / _tower->HpDefault) : 0;
    _healthBar->fillAmount = share;
    _redHealthBar->fillAmount = share;
    _healthBar->GetNode()->SetActive(health > _lowHealth);
    _redHealthBar->GetNode()->SetActive(health <= _lowHealth);
}

void TowerCombatUi::ShowRow() {
    if (!_tower->IsAlive() || _tower->IsDeadExactly()) return;
    _healthBarRowRect->SetActive(true);
    _healthBarHideAt = engine::GameTime() + HealthBarHideDuration;
    RefreshBars();
}

void TowerCombatUi::HideRow() {
    _healthBarRowRect->SetActive(false);
    _healthBarHideAt.reset();
}

void TowerCombatUi::ShowHeal(float amount) {
    ShowNumber('+', amount);
    ShowRow();
}

void TowerCombatUi::ShowHit() {
    if (!_tower->IsAlive() || _tower->IsDeadExactly()) return;
    ShowRow();
    _takeDamageStateEndsAt = engine::GameTime() + TakeDamageStateDuration;
    _tower->Look().Flash();
}

// ---- Floating numbers and words ----

void TowerCombatUi::QueueDamageNumber(float amount) {
    if (ShowsPopups()) _damageNumberQueue.Enqueue(amount);
}

void TowerCombatUi::FlushDamageNumbers() {
    if (const auto total = _damageNumberQueue.DrainAll()) ShowNumber('-', *total);
}

void TowerCombatUi::ShowNumber(char sign, float amount) {
    SpawnPopup(fmt::format("{} {}", sign, base::RoundHalfEven(amount)), false);
}

void TowerCombatUi::ShowText(std::string text, CombatPopupChannel channel) {
    if (!_popupRateLimiter.TryEmit(channel, Now(), CombatPopupTuning::Active().IntervalFor(channel))) return;
    SpawnPopup(std::move(text), channel == CombatPopupChannel::Critical);
}

void TowerCombatUi::SpawnPopup(std::string text, bool isCritical) {
    // Checked here as well as in QueueDamageNumber, because heals and words do not pass through
    // the queue.
    if (!ShowsPopups()) return;
    BrekDamageNumberUtility::SpawnPopup(_damageNumberPrefab, GetNode()->Position(), std::move(text), GetNode(),
                                        isCritical, BrekUtils::GetGameSpeed());
}

}  // namespace game
