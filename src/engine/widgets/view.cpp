/*
 * Shows the view at once if it is enabled while still hidden.
 */
#include "engine/widgets/view.h"

#include "engine/scene/register.h"

namespace engine {

REGISTER_COMPONENT(View);

void View::OnEnable() {
    if (IsHidden()) InstantShow();
}

}  // namespace engine
