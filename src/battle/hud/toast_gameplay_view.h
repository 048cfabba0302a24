// A short message over the battle: why a tower cannot go where it was dropped.
#pragma once

#include <string_view>

#include "core/units/tower_kind.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace game {

class ToastGameplayView : public engine::Component {
public:
    FIELDS(content, message);

    static ToastGameplayView* Instance();  // null outside a battle

    void ShowToast(std::string_view text, float seconds);  // of game time
    void ShowTowerDeployToastMessage(TowerKind kind);
    void HideToast();

    void OnCreate() override;

private:
    Ref<Node> content;
    Ref<engine::Label> message;
    engine::Job _timer;
};

}  // namespace game
