// After the first level's tutorial, the guide says once what the victory panel is for. A tap or some time sends it
// away.
#pragma once

#include "engine/scene/component.h"

namespace game {

class FirstVictoryHint : public engine::Component {
public:
    FIELDS(_sifuTransform);

    void ShowIfDue(int playedLevel);

private:
    void OnClickTutorialLevel();

    Ref<Node> _sifuTransform;
};

}  // namespace game
