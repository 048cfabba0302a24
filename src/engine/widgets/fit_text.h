// Sizes its node to a label's text: a paragraph that grows in a scroll view, a price as wide as its digits, a bubble
// around its words.
#pragma once

#include "engine/widgets/layout.h"

namespace engine {

class Label;

class FitText : public LayoutRule {
public:
    FIELDS(fit, padding, min, max, _label);

    Fit fit = Fit::Height;
    Padding padding;
    Vec2 min{};
    Vec2 max{};  // 0: no limit. At a limit the text wraps, then shrinks.

private:
    void ListInputs(std::vector<float>& inputs) override;
    void Apply() override;
    Vec2 WantedSize() const;

    Ref<Label> _label;  // by default the first at or under this node
};

}  // namespace engine
