// A card in a list of towers or power-ups: it gives under the finger, and can be marked as the one being looked at and
// as one that is taken along.
#pragma once

#include "engine/scene/templates.h"
#include "ui/motion/select_tower_polish_animator.h"

namespace engine {
class Button;
}

namespace game {

class UnitCard : public engine::Component {
public:
    FIELDS(_btn, _imgAvatar, _goHighlight, _goMarkSelected);

    void ToggleHighlight(bool value) { _goHighlight->SetActive(value); }
    void ToggleSelected(bool value) { _goMarkSelected->SetActive(value); }
    bool IsEquipped() const { return _goMarkSelected->IsActiveSelf(); }
    engine::Image& Avatar() const { return *_imgAvatar; }

    void OnCreate() override;
    void OnDisable() override;

protected:
    virtual void OnClicked() = 0;

    Ref<engine::Button> _btn;

private:
    void Scale(BrekSelectTowerPolishAnimator::ScaleStep step);

    Ref<engine::Image> _imgAvatar;
    Ref<Node> _goHighlight;
    Ref<Node> _goMarkSelected;
    BrekSelectTowerPolishAnimator::Part _scale;
    bool _isPointerInside = false;
};

// Shows that many children of a list, making more from the template where it has too few, and hides the rest.
template <class Widget>
std::vector<Ref<Widget>> ShowWidgets(Node& list, std::string_view templateName, std::size_t count) {
    while (list.Children().size() < count) engine::Instantiate(templateName, &list);
    std::vector<Ref<Widget>> shown;
    for (Node* child : list.Children()) {
        child->SetActive(shown.size() < count);
        if (child->IsActiveSelf()) shown.push_back(child->Get<Widget>());
    }
    return shown;
}

}  // namespace game
