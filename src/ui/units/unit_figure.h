// A unit on show, outside the fight: it idles, and every few seconds attacks the air or dances.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Rig;
}

namespace game {

class UnitFigure : public engine::Component {
public:
    FIELDS(_mainSkeleton, _backSkeleton);

    void Show(std::string_view rig, std::string_view backRig = {});
    void ClearData() { Show({}); }

    void OnEnable() override { Run(ShowOff()); }

protected:
    Ref<engine::Rig> _mainSkeleton;
    Ref<engine::Rig> _backSkeleton;  // optional

private:
    engine::Routine ShowOff();
};

}  // namespace game
