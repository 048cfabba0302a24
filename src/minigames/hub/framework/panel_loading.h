// A mini-game's loading curtain, in one of two looks: with the game's character, or plain.
#pragma once

#include "minigames/hub/framework/panel_host.h"

namespace game::minigame {

NAMED_ENUM(LoadingType, Character, KX);

class PanelLoading final : public MiniGamePanel {
public:
    struct Properties {
        LoadingType loadingType = LoadingType::Character;
        Action callBack;
    };

    Ref<Node> contentCharacter, contentKX;
    FIELDS(contentCharacter, contentKX);

    void OnProperties(const std::any& properties) override {
        if (const auto* given = std::any_cast<Properties>(&properties)) _properties = *given;
        contentCharacter->SetActive(_properties.loadingType == LoadingType::Character);
        contentKX->SetActive(_properties.loadingType == LoadingType::KX);
    }
    void OnDisable() override { _properties.callBack = {}; }

private:
    Properties _properties;
};

}  // namespace game::minigame
