// A tool for looking at the thrower's and the ball's skins one after the other: each call dresses both in the next
// skin of their lists and plays the throw. Once a list has run out, further calls leave them as they are.
#pragma once

#include <string>
#include <vector>

#include "engine/rig/rig.h"

namespace game::hoopgrub {

class TestChangeSkin final : public engine::Component {
public:
    Ref<engine::Rig> character, ball;
    std::vector<std::string> characterSkins{"Hawaii", "Basic", "Zombie"};
    std::vector<std::string> ballSkins{"Flower", "Korvix", "Snow"};
    std::string animation = "Throwing score";
    FIELDS(character, ball, characterSkins, ballSkins, animation);

    void ChangeSkin();
    int Index() const { return i; }

private:
    int i = 0;
};

}  // namespace game::hoopgrub
