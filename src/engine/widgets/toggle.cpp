/*
 * Keeps an on/off state, shows it through nodes and enforces the group's rule. Every change goes
 * through Set, which on switching on also switches off the other members. The group remembers
 * whoever joined, and Members drops those that now belong elsewhere, so leaving takes no call.
 */
#include "engine/widgets/toggle.h"

#include <algorithm>

#include "engine/scene/register.h"

namespace engine {

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

ToggleGroup* Toggle::Group() const {
    return _group ? _group.Get() : GetNode()->GetInParents<ToggleGroup>();
}

void Toggle::SetGroup(ToggleGroup* group) {
    _group = group;
    if (group) group->Join(*this);
}

void Toggle::OnCreate() {
    Selectable::OnCreate();
    if (ToggleGroup* group = Group()) group->Join(*this);
}

void Toggle::OnEnable() {
    // The toggle may have come under another group since it was created; joining twice does no
    // harm.
    if (ToggleGroup* group = Group()) group->Join(*this);
    ShowState();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!CanBeUsed()) return;
    const Ref<Toggle> self = this;
    const ToggleGroup* group = Group();
    PlayClickFeedback();
    // In a group, tapping the toggle that is on changes nothing unless allowSwitchOff is set.
    if (!_isOn || !group || group->allowSwitchOff) SetIsOn(!_isOn);
    if (self) onClick.Raise();
}

void Toggle::Set(bool on, bool notify) {
    if (_isOn == on) return;
    _isOn = on;
    if (ToggleGroup* group = on ? Group() : nullptr) {
        group->Join(*this);
        // Members returns a copy, so handlers may join toggles during the loop. The others report
        // first: with A on, switching B on raises A's false, then B's true.
        for (const Ref<Toggle>& other : group->Members()) {
            if (other && other.Get() != this) other->Set(false, notify);
        }
    }
    ShowState();
    if (notify) onValueChanged.Raise(on);
}

void Toggle::ShowState() {
    if (_on) _on->SetActive(_isOn);
    if (_off) _off->SetActive(!_isOn);
    if (_page) _page->SetActive(_isOn);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& toggle : Members()) {
        if (toggle->IsOn()) return toggle.Get();
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    for (const Ref<Toggle>& toggle : Members()) {
        if (toggle) toggle->SetIsOn(false);
    }
}

void ToggleGroup::Join(Toggle& toggle) {
    // Removing the toggle before adding it keeps it listed once, and clears out destroyed ones.
    std::erase_if(_joined, [&](const Ref<Toggle>& member) { return !member || member.Get() == &toggle; });
    _joined.emplace_back(&toggle);
}

std::vector<Ref<Toggle>> ToggleGroup::Members() const {
    std::vector<Ref<Toggle>> members = _joined;
    std::erase_if(members, [this](const Ref<Toggle>& toggle) { return !toggle || toggle->Group() != this; });
    return members;
}

}  // namespace engine
