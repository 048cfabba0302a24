/*
 * Turns status effects into a row of icons, using two records. _listBuff holds the entries, timed
 * or indexed, and _icons holds the count, flags and icon node of each type. A new entry raises the
 * count, redraws the icon and marks the type as recent in the visibility policy; a removed entry
 * lowers the count again. Changes end in ApplyIconVisibility, which asks the policy which icons
 * may show and then sets their order.
 */
#include "battle/enemies/effects/icon_buff_controller.h"

#include <algorithm>

#include "base/log.h"
#include "battle/core/logic/feedback/buff_icon_visibility_policy.h"
#include "battle/core/logic/feedback/combat_popups.h"
#include "battle/enemies/effects/buff_icon_child.h"
#include "battle/enemies/effects/buff_icons.h"
#include "engine/render/canvas.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"

namespace game {

REGISTER_COMPONENT(BrekIconBuffController);

// Constructor and destructor are defined here because the header only declares
// BuffIconVisibilityPolicy, and the unique_ptr needs the full type to destroy it.
BrekIconBuffController::BrekIconBuffController() : _iconVisibility(std::make_unique<BuffIconVisibilityPolicy>()) {}
BrekIconBuffController::~BrekIconBuffController() = default;

void BrekIconBuffController::OnEnable() {
    ApplyIconOpacity();
    ApplyIconVisibility();
}

void BrekIconBuffController::Start() {
    // Only a starting point: ApplyIconVisibility may hide the group again when there is nothing to
    // show.
    _groupBuffIcon->SetActive(true);
    ApplyIconOpacity();
    ApplyIconVisibility();
}

void BrekIconBuffController::AddRefreshBuffIcon(EffectType buffType, float timeCountDown, bool addCount, bool isTower) {
    GetNode()->SetActive(true);
    if (!FindBuffIcon(buffType)) return;
    if (const auto entry = std::ranges::find(_listBuff, buffType, &Buff::BuffType); entry != _listBuff.end()) {
        // A known type gets a new countdown and moves up as recent, but its count does not rise.
        StartCountDown(*entry, timeCountDown);
        PromoteBuffIcon(buffType);
        return;
    }
    StartCountDown(_listBuff.emplace_back(Buff{.BuffType = buffType}), timeCountDown);
    AddBuffIcon(buffType, addCount, isTower);
}

// A delayed call rather than a routine, so that it runs on while the unit hides its row.
void BrekIconBuffController::StartCountDown(Buff& buff, float seconds) {
    // Without this the older call would still fire: an effect of 5 s renewed after 3 s would lose
    // its icon at 5 s instead of 8 s. The new call captures the type and not the entry, since
    // entries move when the vector grows.
    buff.countDown.Stop();
    buff.countDown = After(seconds, [this, type = buff.BuffType] { RemoveRefreshBuffIcon(type); }, engine::Clock::Game);
}

void BrekIconBuffController::AddIndependenceBuffIcon(EffectType buffType, int index, bool addCount, bool isTower) {
    GetNode()->SetActive(true);
    if (!FindBuffIcon(buffType)) return;
    // There is no search for an earlier entry, so giving the same type twice counts as two.
    _listBuff.push_back({.IndexBuff = index, .BuffType = buffType});
    AddBuffIcon(buffType, addCount, isTower);
}

// Stops the countdowns of the matching entries, erases them, then lowers the count once for each.
// One timed and two independent entries of a type make three calls to RemoveBuffIcon.
template <class Predicate>
void BrekIconBuffController::RemoveEntries(EffectType buffType, Predicate matches) {
    if (!FindBuffIcon(buffType)) return;
    for (const Buff& buff : _listBuff) {
        if (matches(buff)) buff.countDown.Stop();
    }
    for (auto removed = std::erase_if(_listBuff, matches); removed > 0; --removed) RemoveBuffIcon(buffType);
}

void BrekIconBuffController::RemoveRefreshBuffIcon(EffectType buffType) {
    RemoveEntries(buffType, [=](const Buff& buff) { return buff.BuffType == buffType; });
}

void BrekIconBuffController::RemoveIndependenceBuffIcon(EffectType buffType, int index) {
    RemoveEntries(buffType, [=](const Buff& buff) { return buff.IndexBuff == index; });
}

void BrekIconBuffController::AddBuffIcon(EffectType buffType, bool addCount, bool isTower) {
    ++_icons[buffType].count;
    UpdateUI(buffType, addCount, isTower);
    PromoteBuffIcon(buffType);
}

void BrekIconBuffController::RemoveBuffIcon(EffectType buffType) {
    // Keeps the count from falling below zero when a type is taken back more often than it was
    // given.
    if (IconCount(buffType) == 0) return;
    Icon& icon = _icons[buffType];
    if (--icon.count > 0) {
        // Redraws with the flags of the last add, so a stack of 3 becomes 2 in the same style.
        UpdateUI(buffType, icon.addCount, icon.isTower);
    } else {
        _iconVisibility->Remove(static_cast<int>(buffType));
    }
    ApplyIconVisibility();
}

void BrekIconBuffController::RemoveAllBuff() {
    // Stopped before they are forgotten, so that no old countdown later removes an icon given
    // anew.
    for (const Buff& buff : _listBuff) buff.countDown.Stop();
    _listBuff.clear();
}

void BrekIconBuffController::ResetAllBuff() {
    RemoveAllBuff();
    // Counts and flags start over, but the icon node is carried across so that the next use need
    // not make another.
    for (auto& [type, icon] : _icons) icon = {.child = icon.child};
    _iconVisibility->Clear();
    _groupBuffIcon->SetActive(true);
    ApplyIconOpacity();
    ApplyIconVisibility();
}

void BrekIconBuffController::OffAllBuffIcon() {
    _groupBuffIcon->SetActive(false);
}

int BrekIconBuffController::IconCount(EffectType buffType) const {
    // Looks up with find, since operator[] would add a record for a type that was merely asked
    // about.
    const auto found = _icons.find(buffType);
    return found == _icons.end() ? 0 : found->second.count;
}

bool BrekIconBuffController::IsIconVisible(EffectType buffType) const {
    const auto found = _icons.find(buffType);
    return found != _icons.end() && found->second.child && found->second.child->GetNode()->IsActiveSelf();
}

void BrekIconBuffController::UpdateUI(EffectType buffType, bool addCount, bool isTower) {
    const BuffIcon* config = FindBuffIcon(buffType);
    if (!config) return;
    Icon& icon = _icons[buffType];
    icon.addCount = addCount;
    icon.isTower = isTower;
    const std::string& picture = isTower ? config->SpIconBuffTower : config->SpIconBuffEnemy;
    // No icon node is made in this case, though AddBuffIcon has already raised the count.
    if (picture.empty()) {
        base::Log("_____don't have icon and Effect Type at the GroupBuff");
        return;
    }
    // Without addCount the number is 1 whatever the count, which leaves the bottle hidden.
    GetOrCreateIcon(buffType).ApplyState(picture, GetSpriteBottle(buffType), addCount ? icon.count : 1);
}

void BrekIconBuffController::PromoteBuffIcon(EffectType buffType) {
    // A type whose icon was never made must not take one of the limited places in the policy.
    if (!_icons[buffType].child) return;
    _iconVisibility->Touch(static_cast<int>(buffType));
    ApplyIconVisibility();
    OnBuffIconShown.Raise();
}

BrekBuffIconChild& BrekIconBuffController::GetOrCreateIcon(EffectType buffType) {
    // A reference into the map, so that the assignment below stores the new icon for later calls.
    Ref<BrekBuffIconChild>& child = _icons[buffType].child;
    if (!child) child = engine::Instantiate<BrekBuffIconChild>(_iconBuffChild, _groupBuffIcon.Get());
    return *child;
}

const std::string& BrekIconBuffController::GetSpriteBottle(EffectType effect) const {
    const bool isBlue =
        effect == EffectType::IncreaseSpeed || effect == EffectType::LinkEnemy || effect == EffectType::NoHeal;
    return isBlue ? _bottleBlue : _bottleOrange;
}

void BrekIconBuffController::ApplyIconOpacity() {
    if (!_groupBuffIcon) return;
    auto* group = _groupBuffIcon->Get<engine::CanvasGroup>();
    if (!group) group = _groupBuffIcon->Add<engine::CanvasGroup>();
    group->alpha = base::Clamp01(CombatPopupTuning::Active().CombatIconOpacity);
}

void BrekIconBuffController::ApplyIconVisibility() {
    _iconVisibility->MaxVisible = _maxVisibleBuffIcons;
    int shown = 0;
    for (const auto& [type, icon] : _icons) {  // by ascending type
        if (!icon.child) continue;
        const bool isVisible = _iconVisibility->IsVisible(static_cast<int>(type));
        icon.child->GetNode()->SetActive(isVisible);
        if (!isVisible) continue;
        // Under a limit the shown icons sit side by side in order of type, not of recency. With a
        // first index of 1, three shown icons get places 1, 2 and 3.
        if (_maxVisibleBuffIcons >= 1) icon.child->GetNode()->SetSiblingIndex(_firstIconSiblingIndex + shown);
        ++shown;
    }
    // The group is switched only when icons start at place 0. A higher first index leaves places
    // ahead of them, and the group's state is then left as it is.
    if (_firstIconSiblingIndex < 1) _groupBuffIcon->SetActive(shown > 0);
}

}  // namespace game
