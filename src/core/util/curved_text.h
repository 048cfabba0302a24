// Bends its label's line along an arc, with the same length of arc for every character. Marks ride on their letter.
#pragma once

#include <tuple>

#include "engine/scene/component.h"

namespace game {

class CurvedText : public engine::Component {
public:
    float curve = 30;                // more bends more; above 0 it arches, below 0 it sags
    float spacing = 30;              // of arc, for each character
    float flatnessThreshold = 4000;  // the radius at a curve of 1
    float angularOffset = 0;         // moves the line along the arc
    bool spacingFollowsFontSize = false;
    FIELDS(curve, spacing, flatnessThreshold, angularOffset, spacingFollowsFontSize);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    using Settings = std::tuple<float, float, float, float, bool>;

    Settings Current() const { return {curve, spacing, flatnessThreshold, angularOffset, spacingFollowsFontSize}; }
    void Bend();

    Settings _bentFor;
};

}  // namespace game
