/*
 * Shows what happens to a pest in a fight: its health row, a stack counter and the numbers and
 * words that pop up over it. Damage numbers wait in a queue that Tick empties at a set pace, while
 * words go through a limiter for each channel; both end in Pop. The row and the counter hide
 * themselves some time after their last use, and Reset clears the whole state.
 */
#include "battle/enemies/unit/enemy_combat_ui.h"

#include <fmt/format.h>

#include "battle/core/feedback/damage_number_utility.h"
#include "battle/core/logic/feedback/combat_popups.h"
#include "battle/enemies/effects/icon_buff_controller.h"
#include "core/player/data_manager.h"
#include "core/saved_values.h"
#include "core/units/enemy.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"

namespace game {
namespace {

constexpr float kRowSeconds = 2;
constexpr float kStackSeconds = 1;
constexpr int kHighestStack = 3;

// Without a data manager or its flags the answer is no, so nothing pops up before they are there.
bool ShowsNumbers() {
    const BrekDataManager* data = BrekDataManager::Instance();
    const auto flags = data ? data->GetFeatureFlags() : nullptr;
    return flags && flags->displayGamePlayEnemyAttackIndex;
}

float Now() {
    return static_cast<float>(engine::GameTime());
}

}  // namespace

REGISTER_COMPONENT(EnemyCombatUi);

void EnemyCombatUi::OnCreate() {
    Unit().BuffIcons()->OnBuffIconShown.Subscribe(this, [this] {
        // A new buff icon brings the health row up as well. The data is checked first because
        // ShowHealth reads it unguarded.
        if (Unit().Data() && Unit().IsAlive()) ShowHealth();
    });
}

void EnemyCombatUi::SetUp(float healthBarY) {
    _row->SetAnchoredPosition({0, healthBarY});
    _healthFill->fillAmount = 1;
}

void EnemyCombatUi::Tick() {
    if (_row->IsActiveSelf() && engine::GameTime() >= _hideRowAt) _row->SetActive(false);
    // At most one number is taken in a tick, so a burst of hits is spread out by the interval.
    if (const auto amount =
            _pendingNumbers.TryDequeue(Now(), CombatPopupTuning::Active().DamageNumberIntervalSeconds)) {
        ShowDamageNumber(*amount);
    }
}

void EnemyCombatUi::Reset() {
    // Built anew and not just emptied, so a changed capacity is picked up here.
    _pendingNumbers = CombatDamageNumberQueue(CombatPopupTuning::Active().PendingHitCapacity);
    _popupLimiter.Reset();
    _row->SetActive(false);
    _stack = 0;
    // A timer left running could hide the counter soon after it is next shown.
    _hideStack.Stop();
    _stackLabel->GetNode()->SetActive(false);
}

void EnemyCombatUi::ShowHealth() {
    // The share of health left: 30 of 120 fills a quarter of the bar.
    _healthFill->fillAmount = base::InverseLerp(0, Unit().HpDefault, Unit().Data()->hp);
    _row->SetActive(true);
    // Each call moves the hiding time on, so the row stays up while hits keep coming less than 2
    // seconds apart.
    _hideRowAt = engine::GameTime() + kRowSeconds;
}

void EnemyCombatUi::ShowDeath() {
    // Ticks may not come after death, so what is still queued is shown now as one number.
    if (const auto total = _pendingNumbers.DrainAll()) ShowDamageNumber(*total);
    _row->SetActive(false);
    Unit().BuffIcons()->OffAllBuffIcon();
}

void EnemyCombatUi::ShowStack() {
    // Calls show 1, 2, 3 and then 3 again. Hiding the label keeps the count; only Reset puts it
    // back to 0.
    _stack = std::min(_stack + 1, kHighestStack);
    _stackLabel->SetText(std::to_string(_stack));
    _stackLabel->GetNode()->SetActive(true);
    // Otherwise the timer of the previous stack would hide the label before its full second.
    _hideStack.Stop();
    _hideStack = After(kStackSeconds, [this] { _stackLabel->GetNode()->SetActive(false); }, engine::Clock::Game);
}

void EnemyCombatUi::QueueDamageNumber(float amount) {
    if (ShowsNumbers()) _pendingNumbers.Enqueue(amount);
}

void EnemyCombatUi::ShowHealNumber(float amount) {
    // Halves go to the even number: 2.5 shows as 2 and 3.5 as 4.
    if (ShowsNumbers()) Pop(fmt::format("+ {}", base::RoundHalfEven(amount)));
}

void EnemyCombatUi::ShowDamageNumber(float amount) {
    Pop(fmt::format("- {}", base::RoundHalfEven(amount)));
}

void EnemyCombatUi::ShowWord(CombatPopupChannel channel, std::string word) {
    // The setting is tested first, so a word that wouldn't be shown anyway doesn't use up its
    // channel's turn.
    if (!ShowsNumbers() || !_popupLimiter.TryEmit(channel, Now(), CombatPopupTuning::Active().IntervalFor(channel)))
        return;
    Pop(std::move(word), channel == CombatPopupChannel::Critical);
}

void EnemyCombatUi::Pop(std::string text, bool isCritical) {
    BrekDamageNumberUtility::SpawnPopup(_damageNumber, GetNode()->Position(), std::move(text), GetNode(), isCritical,
                                        BrekUtils::GetGameSpeed());
}

}  // namespace game
