/*
 * Dresses two rigs in the skins at one shared index and moves the index on, until the shorter of
 * the two lists runs out.
 */
#include "minigames/hoopgrub/shell/test_change_skin.h"

#include "engine/scene/register.h"

namespace game::hoopgrub {

REGISTER_COMPONENT_AS(TestChangeSkin, HGTestChangeSkin);

void TestChangeSkin::ChangeSkin() {
    const auto index = static_cast<size_t>(i);
    if (index >= characterSkins.size() || index >= ballSkins.size()) return;
    for (const auto& [view, skin] :
         {std::pair{character.Get(), characterSkins[index]}, {ball.Get(), ballSkins[index]}}) {
        // Either rig may be unset; the other is still dressed and the index still moves on.
        if (!view) continue;
        view->SetSkin(skin);
        view->Play(animation, true);
    }
    ++i;
}

}  // namespace game::hoopgrub
