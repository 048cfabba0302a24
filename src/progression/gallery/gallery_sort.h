// The row of buttons that narrows a list of the gallery to one damage type. Tapping the chosen type again shows all.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace game {

class BaseGallerySort : public engine::Component {
public:
    FIELDS(_buttons, _markers);

    Event<> onChanged;  // by a tap

    void ShowAll() { SetIconSort(kAll); }
    template <class DamageType>
    bool Admits(DamageType type) const {
        return _sortType == kAll || _sortType == static_cast<int>(type);
    }

    void OnCreate() override;

private:
    static constexpr int kAll = 0;

    void OnClickedSort(int sortType);
    void SetIconSort(int sortType);

    std::array<Ref<engine::Button>, 5> _buttons;  // all, then the damage types in their order
    std::array<Ref<Node>, 4> _markers;            // of the damage types
    int _sortType = kAll;
};

}  // namespace game
