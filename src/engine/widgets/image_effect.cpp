/*
 * Overwrites the look of the drawables below its node and keeps their former values in a list for
 * undoing it. Drawables added after Apply stay as they are until it runs again.
 */
#include "engine/widgets/image_effect.h"

#include "engine/render/drawable.h"
#include "engine/scene/register.h"

namespace engine {

REGISTER_COMPONENT(ImageEffect);

void ImageEffect::SetMode(ImageEffectMode newMode, Color multiply) {
    Restore();
    mode = newMode;
    color = multiply;
    if (IsActiveAndEnabled()) Apply();
}

void ImageEffect::Apply() {
    // Without this, a second Apply would save already tinted colours as the originals and multiply
    // them again.
    Restore();
    if (mode == ImageEffectMode::None) return;
    for (Drawable* drawable : GetNode()->GetAllInChildren<Drawable>(true)) {
        _originals.push_back({drawable, drawable->color, drawable->grey});
        if (mode == ImageEffectMode::Grayscale)
            drawable->grey = true;
        else
            drawable->color = drawable->color * color;
    }
}

void ImageEffect::Restore() {
    for (const Original& original : _originals) {
        // The drawable may have been destroyed since its colour was saved.
        if (!original.drawable) continue;
        original.drawable->color = original.color;
        original.drawable->grey = original.grey;
    }
    _originals.clear();
}

}  // namespace engine
