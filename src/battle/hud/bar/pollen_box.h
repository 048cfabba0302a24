// The pollen counter in the top bar.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace game {

class PollenBox : public engine::Component {
public:
    FIELDS(_txtPollen, _pollenIcon, _txtPlusPollen);

    Node* Text() const;
    Node* Icon() const { return _pollenIcon.Get(); }
    // Floats the gain, and credits it a little later.
    void Gain(int amount, std::function<void(int)> onCredited);
    void ShowNotEnough();

    void OnCreate() override;

private:
    Ref<engine::Label> _txtPollen;
    Ref<Node> _pollenIcon;
    Ref<engine::Label> _txtPlusPollen;
    bool _isShowNoPollen = false;
};

}  // namespace game
