// Components that place or size nodes by rule: rows, columns, grids, boxes that fit their text. They run at the end of
// each frame, and act only when something that they depend on has changed, so a tween may move a child meanwhile.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/text/padding.h"

namespace engine {

// Applies every rule in that tree now, for code that must measure the result.
void RebuildLayout(Node& root);

// Which sides of its own node a rule sets to suit the contents.
NAMED_ENUM(Fit, None, Width, Height, Both);

class LayoutRule : public Component {
public:
    // True when it had anything to do.
    bool ApplyIfNeeded();

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Appends every number that the outcome depends on.
    virtual void ListInputs(std::vector<float>& inputs) = 0;
    virtual void Apply() = 0;

    void FitOwnSize(Fit fit, Vec2 wanted) const;

private:
    std::vector<float> _appliedInputs;
};

// What a child asks of the row, column or grid that it is in.
class LayoutItem : public Component {
public:
    FIELDS(ignore, grow);

    bool ignore = false;  // leave it where it is
    float grow = 0;       // its weight in sharing out the room that the others leave
};

}  // namespace engine
