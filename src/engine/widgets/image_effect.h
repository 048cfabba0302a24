// Greys out or tints a whole piece of a screen at once (an item the player cannot use, a locked entry): every
// drawable on its node and below loses its colour, or has it multiplied by `color`. Switching the mode back to None,
// or disabling the effect, gives each drawable back the colour it had.
#pragma once

#include <vector>

#include "base/named_enum.h"
#include "engine/scene/component.h"

namespace engine {

class Drawable;

NAMED_ENUM(ImageEffectMode, None, Grayscale, Multiply);

class ImageEffect final : public Component {
public:
    ImageEffectMode mode = ImageEffectMode::None;
    Color color;  // for Multiply
    FIELDS(mode, color);

    void SetMode(ImageEffectMode newMode, Color multiply = {});

    void OnEnable() override { Apply(); }
    void OnDisable() override { Restore(); }

private:
    struct Original {
        Ref<Drawable> drawable;
        Color color;
        bool grey = false;
    };

    void Apply();
    void Restore();

    std::vector<Original> _originals;
};

}  // namespace engine
