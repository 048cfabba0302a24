// A control that is on or off: a switch, a tick box, a tab. Of the toggles in a group at most one is on.
#pragma once

#include <vector>

#include "engine/widgets/selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable {
public:
    FIELDS_WITH_BASE(Selectable, _isOn, _on, _off, _page, _group);

    Event<bool> onValueChanged;  // also for a change made from code
    Event<> onClick;             // every tap, whether or not it changed anything

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    // The one it was given, or else the nearest above it.
    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

    void OnCreate() override;
    void OnEnable() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Set(bool on, bool notify);
    void ShowState();

    bool _isOn = false;
    Ref<Node> _on;    // shown while it is on
    Ref<Node> _off;   // shown while it is off
    Ref<Node> _page;  // a tab's page, shown while it is on
    Ref<ToggleGroup> _group;
};

class ToggleGroup : public Component {
public:
    FIELDS(allowSwitchOff);

    bool allowSwitchOff = false;  // whether a tap may switch off the one that is on

    Toggle* ActiveToggle() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;

    void Join(Toggle& toggle);
    std::vector<Ref<Toggle>> Members() const;

    std::vector<Ref<Toggle>> _joined;  // some may have left since
};

}  // namespace engine
