// Makes the dots at the end of its node's label count up, over and over: "Loading.", "Loading..", "Loading...".
#pragma once

#include "engine/scene/component.h"

namespace game {

class LoadingTextDotsAnimator : public engine::Component {
public:
    FIELDS(interval, minDots, maxDots);

    float interval = 0.2f;  // real seconds
    int minDots = 1;
    int maxDots = 3;

    void OnEnable() override;
    void Update() override;

private:
    void Apply();

    float _timer = 0;
    int _dotCount = 0;
};

}  // namespace game
