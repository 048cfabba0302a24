/*
 * Shows and hides a mark node as the selectable beside it gains and loses the focus, on a TV only.
 */
#include "minigames/hoopgrub/shell/focus_sprite.h"

#include "core/util/platform_utils.h"
#include "engine/scene/register.h"
#include "engine/widgets/selectable.h"

namespace game::hoopgrub {

REGISTER_COMPONENT_AS(FocusSprite, HGFocusSprite);

void FocusSprite::OnCreate() {
    auto* selectable = Get<engine::Selectable>();
    // With any of the three missing there is nothing to follow, so no handler is subscribed.
    if (!PlatformUtils::IsTV() || !selectable || !mark) {
        SetEnabled(false);
        return;
    }
    const Ref<Node> shown = mark;
    selectable->onSelect.Subscribe(this, [shown] {
        if (shown) shown->SetActive(true);
    });
    selectable->onDeselect.Subscribe(this, [shown] {
        if (shown) shown->SetActive(false);
    });
}

}  // namespace game::hoopgrub
