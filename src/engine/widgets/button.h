// A control that is tapped:  _play->onClick.Subscribe(this, &Menu::OnPlay);
#pragma once

#include <string>

#include "engine/widgets/selectable.h"

namespace engine {

class Button : public Selectable {
public:
    FIELDS_WITH_BASE(Selectable, closes, back, signal);

    // What a click does without any code, after the handlers.
    bool closes = false;  // hides the popup or view that it is in
    std::string signal;   // "Category/Name"
    bool back = false;    // the back key presses it while nothing covers it

    Event<> onClick;

    // As if tapped; nothing while it cannot be used.
    void Click();

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace engine
