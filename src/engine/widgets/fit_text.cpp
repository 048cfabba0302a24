/*
 * Sizes the node to its label's text plus padding, within min and max. WantedSize does the sum for
 * both ListInputs and Apply.
 */
#include "engine/widgets/fit_text.h"

#include "engine/scene/register.h"
#include "engine/text/label.h"

namespace engine {

REGISTER_COMPONENT(FitText);

void FitText::ListInputs(std::vector<float>& inputs) {
    const Vec2 wanted = WantedSize();
    inputs.insert(inputs.end(), {wanted.x, wanted.y, GetNode()->Size().x, GetNode()->Size().y});
}

void FitText::Apply() {
    FitOwnSize(fit, WantedSize());
}

Vec2 FitText::WantedSize() const {
    Label* label = _label ? _label.Get() : GetNode()->GetInChildren<Label>();
    // With no label the node keeps its size.
    if (!label) return GetNode()->Size();

    const float width = fit == Fit::Height ? GetNode()->Size().x : max.x;
    // Padding is taken off before measuring and added back after: a width of 200 with 20 of
    // padding measures the text at 180.
    Vec2 size = glm::max(label->PreferredSize(std::max(width - padding.Total().x, 0.0f)) + padding.Total(), min);
    // Applied after min, so max wins if they conflict; 0 sets no limit.
    if (max.x > 0) size.x = std::min(size.x, max.x);
    if (max.y > 0) size.y = std::min(size.y, max.y);
    return size;
}

}  // namespace engine
