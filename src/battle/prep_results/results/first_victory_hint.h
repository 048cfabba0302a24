// After the first level's tutorial, the guide says once what the victory panel is for, beside the win, clear of its
// prompt. It takes no finger: the tap that moves the panel on, or some time, sends it away, and it goes as the panel
// moves on to the rewards, whose buttons it would cover.
#pragma once

#include "engine/scene/component.h"

namespace game {

class FirstVictoryHint : public engine::Component {
public:
    FIELDS(_sifuTransform);

    void ShowIfDue(int playedLevel);
    void OnClickTutorialLevel();  // closes it

private:
    Ref<Node> _sifuTransform;
};

}  // namespace game
